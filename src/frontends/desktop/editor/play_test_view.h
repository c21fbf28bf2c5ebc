// A game of its own made from the world as the editor holds it, played inside the editor
// window. Nothing it does reaches the world being edited; Escape ends it.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/key_bindings.h"
#include "format/result.h"
#include "state/platform_seams.h"

namespace tessaly {

struct Game;
struct Options;
class CheatWindow;
class LoopDriver;
class ScreenView;

class PlayTestView : public QWidget {
 public:
  // The play-test sounds through `music` when the program's own game has a working device
  // (`soundWorks`), and never opens it a second time.
  PlayTestView(Folders& folders, ModuleMusic& music, QWidget* parent = nullptr);
  ~PlayTestView() override;

  // Starts a game of the world file `bytes` at once, past its title; refused, with the
  // reason, when the world does not load.
  Status Start(std::vector<std::uint8_t> bytes, const std::string& name, const Options& options,
               bool soundWorks);
  bool Running() const { return game_ != nullptr; }
  // The player's keys, as the program's own game reads them.
  void SetBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  // Ends the game, if one runs.
  void Stop();

  Game* game() { return game_.get(); }
  // The cheat console of the test game, once it has been opened.
  CheatWindow* cheatWindow() { return cheat_; }
  LoopDriver* driver() { return driver_.get(); }
  ScreenView& screen() { return *screen_; }
  // The game ended: Escape, or Q and Escape on its title. Runs after the game is gone.
  std::function<void()> onFinished;

 private:
  void HandleKey(QKeyEvent& event, bool down);
  void FinishSoon();

  Folders& folders_;
  ModuleMusic& music_;
  ScreenView* screen_;
  std::unique_ptr<ModuleMusic> borrowed_;
  std::unique_ptr<LoopDriver> driver_;
  std::unique_ptr<Game> game_;
  CheatWindow* cheat_ = nullptr;
  KeyBindings bindings_;
};

}  // namespace tessaly
