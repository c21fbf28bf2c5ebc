#include "desktop/game_recorder.h"

#include <algorithm>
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
                         std::uint64_t seed, const HintFlags& hints, long tick) {
  recording_.reset();
  // A line end in the name would end the header's line: such a world is not recorded.
  if (world.find_first_of("\r\n") != std::string::npos) return;
  recording_ = Recording{};
  recording_->world = std::move(world);
  recording_->worldHash = worldHash;
  recording_->restored = restored;
  recording_->seed = seed;
  recording_->hints = hints;
  lastKeys_.clear();
  usedUp_.clear();
  begun_ = recordedTo_ = tick;
  gameStart_.reset();
  if (restored) gameStart_ = tick;
  stopNote_.clear();
}

void GameRecorder::CatchUp(long tick) {
  if (!recording_ || !stopNote_.empty() || tick <= recordedTo_) return;
  recording_->AddHold({}, tick - recordedTo_);
  recordedTo_ = tick;
  lastKeys_.clear();
  usedUp_.clear();
}

void GameRecorder::KeysPolled(const std::array<bool, 256>& keys, long tick) {
  if (!recording_ || !stopNote_.empty()) return;
  // After ticks that read nothing a replay has let go of every key.
  if (tick - 1 > recordedTo_) usedUp_.clear();
  CatchUp(tick - 1);
  const std::vector<int> held = HeldKeys(keys);
  std::vector<int> again;
  for (int code : held)
    if (std::find(usedUp_.begin(), usedUp_.end(), code) != usedUp_.end()) again.push_back(code);
  recording_->AddHold(held, 1, again);
  recordedTo_ = tick;
  lastKeys_ = held;
  usedUp_.clear();
}

void GameRecorder::TickEnded(const std::array<bool, 256>& keys, long tick) {
  if (tick != recordedTo_) return;
  usedUp_.clear();
  for (int code : lastKeys_) {
    const bool down =
        code == kKeyLeftShift ? keys[kKeyLeftShift] || keys[kKeyRightShift] : keys[code];
    if (!down) usedUp_.push_back(code);
  }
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

void GameRecorder::Rewound(long tick, const std::array<bool, 256>& keys) {
  if (!recording_ || !stopNote_.empty() || tick >= recordedTo_) return;
  recording_->CutTicks(recordedTo_ - std::max(tick, begun_));
  recordedTo_ = std::max(tick, begun_);
  const KeyStep& last = recording_->steps.back();
  lastKeys_ = !recording_->steps.empty() && last.kind == KeyStep::Kind::Hold ? last.keys
                                                                             : std::vector<int>{};
  TickEnded(keys, recordedTo_);
}

void GameRecorder::RestartFromState(std::vector<std::uint8_t> state, long tick) {
  if (!recording_) return;
  Recording restarted;
  restarted.world = recording_->world;
  restarted.worldHash = recording_->worldHash;
  restarted.restored = recording_->restored;
  restarted.seed = recording_->seed;
  restarted.hints = recording_->hints;
  restarted.state = std::move(state);
  recording_ = std::move(restarted);
  lastKeys_.clear();
  usedUp_.clear();
  begun_ = recordedTo_ = tick;
  // The state is of a game in play: the recording is that game from its first tick.
  gameStart_ = tick;
  stopNote_.clear();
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
  // After the header (its seed line, and the hints and state lines of later versions),
  // before the steps.
  std::size_t at = text.find('\n', text.find("\nseed ") + 1) + 1;
  if (text.compare(at, 6, "hints ") == 0) at = text.find('\n', at) + 1;
  if (text.compare(at, 6, "state ") == 0) at = text.find('\n', at) + 1;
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
