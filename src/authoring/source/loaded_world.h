// A world file read through the game's own reader, every board of it decoded: what a
// source is written from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/platform_seams.h"

namespace tessaly::authoring {

// The reader's one message box, kept as the reason a world cannot be loaded; every other
// seam of the game is a quiet one.
class KeptMessage : public Dialogs {
 public:
  void MessageBox(std::string_view title, std::string_view text) override {
    static_cast<void>(title);
    message = text;
  }
  std::string OpenFile(std::string_view, std::string_view) override { return {}; }
  std::string SaveFile(std::string_view, std::string_view) override { return {}; }
  std::string message;
};

struct LoadedWorld {
  // The game's seams point here, so it lives as long as the game.
  std::unique_ptr<KeptMessage> dialogs = std::make_unique<KeptMessage>();
  std::unique_ptr<Game> game;
  WorldHeader stored;  // the header as the file holds it (the reader counts the boards anew)
  int boards = 0;      // the boards whose records lie in the file
};

// Nothing, and the reason in `error`, when the file is not a world.
std::unique_ptr<LoadedWorld> LoadWorldFile(const std::string& path, std::string& error);
// The same from the file's bytes; `name` stands for the file in messages.
std::unique_ptr<LoadedWorld> LoadWorldBytes(std::vector<std::uint8_t> bytes,
                                            const std::string& name, std::string& error);

}  // namespace tessaly::authoring
