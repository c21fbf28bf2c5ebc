#include "shell/game_recorder.h"

#include <charconv>
#include <vector>

#include "state/keyboard.h"

namespace tessaly {

namespace {

constexpr std::string_view kGameStartNote = "# game from tick ";

std::vector<int> HeldKeys(const std::array<bool, 256>& keys) {
  std::vector<int> held;
  bool shift = false;
  for (int code = 1; code < 256; ++code) {
    if (!keys[code]) continue;
    // The game reads either Shift the same way; the recording names one.
    if (code == kKeyLeftShift || code == kKeyRightShift) {
      if (!shift) held.push_back(kKeyLeftShift);
      shift = true;
      continue;
    }
    held.push_back(code);
  }
  return held;
}

}  // namespace

void GameRecorder::Begin(std::string world, std::uint64_t worldHash, bool restored,
                         std::uint64_t seed, long tick) {
  recording_ = Recording{};
  recording_->world = std::move(world);
  recording_->worldHash = worldHash;
  recording_->restored = restored;
  recording_->seed = seed;
  begun_ = recordedTo_ = tick;
  gameStart_.reset();
  if (restored) gameStart_ = tick;
  stopNote_.clear();
}

void GameRecorder::CatchUp(long tick) {
  if (!recording_ || !stopNote_.empty() || tick <= recordedTo_) return;
  recording_->AddHold({}, tick - recordedTo_);
  recordedTo_ = tick;
}

void GameRecorder::KeysPolled(const std::array<bool, 256>& keys, long tick) {
  if (!recording_ || !stopNote_.empty()) return;
  CatchUp(tick - 1);
  recording_->AddHold(HeldKeys(keys), 1);
  recordedTo_ = tick;
}

void GameRecorder::CheatTyped(const std::string& text, long tick) {
  if (!recording_ || !stopNote_.empty()) return;
  CatchUp(tick);
  // "#" starts a comment in a recording, so the text could not be played back as typed.
  // The recording ends before it: what it holds still plays exactly.
  if (text.find('#') != std::string::npos || text.find('\n') != std::string::npos) {
    stopNote_ = "# recording stopped here: a cheat holding \"#\" cannot be recorded";
    return;
  }
  recording_->AddText(KeyStep::Kind::Cheat, text);
}

void GameRecorder::GameStarted(long tick) {
  if (recording_ && !gameStart_ && stopNote_.empty()) gameStart_ = tick;
}

std::optional<std::string> GameRecorder::End(long tick) {
  std::optional<std::string> text = TakeGame(tick);
  recording_.reset();
  return text;
}

std::optional<std::string> GameRecorder::TakeGame(long tick) {
  CatchUp(tick);
  if (!recording_ || !gameStart_) return std::nullopt;
  std::string text = RecordingText(*recording_);
  // After the four header lines, before the steps.
  std::size_t at = 0;
  for (int line = 0; line < 4; ++line) at = text.find('\n', at) + 1;
  text.insert(at, std::string(kGameStartNote) + std::to_string(*gameStart_ - begun_) + '\n');
  if (!stopNote_.empty()) text.insert(text.rfind("end "), stopNote_ + '\n');
  gameStart_.reset();
  return text;
}

std::optional<long> GameStartOf(std::string_view recordingText) {
  const auto at = recordingText.find(kGameStartNote);
  if (at == std::string_view::npos) return std::nullopt;
  const char* first = recordingText.data() + at + kGameStartNote.size();
  long tick = 0;
  const auto [end, problem] =
      std::from_chars(first, recordingText.data() + recordingText.size(), tick);
  if (problem != std::errc() || end == first) return std::nullopt;
  return tick;
}

}  // namespace tessaly
