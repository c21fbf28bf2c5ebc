// The page's seams: the headless platform's records (so a key script ends in the state
// the headless runner reports), with the page shown, heard and asked on top of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless.h"

namespace tessaly::web {

class WebPlatform : public HeadlessPlatform {
 public:
  // While a key script plays, the page is not asked anything: the script answers the
  // file dialogs, and boxes are only recorded and shown once it has ended.
  bool scripted = false;
  // The name a saved game is offered under for download.
  std::string saveName = "game.sav";

  void Present(const Frame& frame, const Palette& palette) override;
  void MessageBox(std::string_view title, std::string_view text) override;
  std::string OpenFile(std::string_view title, std::string_view filter) override;
  std::string SaveFile(std::string_view title, std::string_view filter) override;
  void SetEnabled(MenuItem item, bool enabled) override;
  void SetVisible(MenuItem item, bool visible) override;
  void SetChecked(MenuItem item, bool checked) override;
  void ShowCheatConsole() override;
  void Sleep(int milliseconds) override;
  void ProcessPendingEvents() override;
  // A page's files live in memory: there is no disk to wait for.
  Status SyncToDisk(const std::string&) override { return {}; }
  bool PlayPosition(int order) override;

  // The milliseconds the last pass asked to wait before the next one.
  int nextInterval = 10;
  // The path a Save Game wrote, to be handed to the browser; empty when none is due.
  std::string pendingDownload;
  // What the page asked for while the pass was away, run in the next pass's event step.
  std::vector<std::function<void()>> queued;
  // Queued commands ran in the last pass's event step.
  bool commandsRan = false;
  const Palette* palette = nullptr;
};

// The text a box shows, as UTF-8: the game's texts are in the PC code page.
std::string PageText(std::string_view text);

}  // namespace tessaly::web
