// The game's dialogs while a replay may play: a file dialog that a replayed tick opens is
// answered as cancelled, as the recorded game had nothing to answer, instead of asking the
// player watching.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/platform_seams.h"

namespace tessaly {

class ReplayDialogs : public Dialogs {
 public:
  ReplayDialogs(Dialogs& shown, std::function<bool()> replaying)
      : shown_(shown), replaying_(std::move(replaying)) {}
  void MessageBox(std::string_view title, std::string_view text) override {
    shown_.MessageBox(title, text);
  }
  std::string OpenFile(std::string_view title, std::string_view filter) override {
    return replaying_() ? std::string() : shown_.OpenFile(title, filter);
  }
  std::string SaveFile(std::string_view title, std::string_view filter) override {
    return replaying_() ? std::string() : shown_.SaveFile(title, filter);
  }

 private:
  Dialogs& shown_;
  std::function<bool()> replaying_;
};

}  // namespace tessaly
