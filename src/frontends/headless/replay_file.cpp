#include "headless/replay_file.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>

#include "headless/base64.h"
#include "play/world_hash.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

constexpr std::string_view kMagic = "tessaly-replay";

std::string KeyName(int code) {
  if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code - 'A' + 'a'));
  static constexpr std::pair<int, const char*> kNames[] = {
      {kKeyLeft, "left"},   {kKeyRight, "right"},   {kKeyUp, "up"},           {kKeyDown, "down"},
      {kKeyEnter, "enter"}, {kKeyEscape, "escape"}, {kKeyLeftShift, "shift"}, {kKeyNumpad0, "kp0"}};
  for (const auto& [known, name] : kNames)
    if (known == code) return name;
  return {};
}

bool Holds(const std::vector<int>& keys, int code) {
  return std::find(keys.begin(), keys.end(), code) != keys.end();
}

std::string KeysText(const std::vector<int>& keys, const std::vector<int>& again) {
  std::string text;
  for (int code : keys) {
    const std::string name = KeyName(code);
    if (name.empty()) continue;  // a key no tick reads is not worth keeping
    if (!text.empty()) text += '+';
    if (Holds(again, code)) text += '!';
    text += name;
  }
  return text.empty() ? "-" : text;
}

// The hints in the order of their record, by these names.
constexpr std::pair<bool HintFlags::*, const char*> kHintNames[] = {
    {&HintFlags::ammo, "ammo"},         {&HintFlags::torch, "torch"},
    {&HintFlags::gem, "gem"},           {&HintFlags::fakeWall, "fakewall"},
    {&HintFlags::darkRoom, "darkroom"}, {&HintFlags::noAmmo, "noammo"}};

std::string HintsText(const HintFlags& hints) {
  std::string text;
  for (const auto& [flag, name] : kHintNames) {
    if (!(hints.*flag)) continue;
    if (!text.empty()) text += '+';
    text += name;
  }
  return text.empty() ? "-" : text;
}

bool ReadHints(std::string_view text, HintFlags& hints) {
  if (text == "-") return true;
  while (!text.empty()) {
    const auto plus = text.find('+');
    const std::string_view name = text.substr(0, plus);
    bool known = false;
    for (const auto& [flag, hintName] : kHintNames)
      if (name == hintName) hints.*flag = known = true;
    if (!known) return false;
    if (plus == std::string_view::npos) break;
    text = text.substr(plus + 1);
    if (text.empty()) return false;
  }
  return true;
}

// Version 2 holds the hints and keys pressed anew; without them a recording is version 1.
int VersionNeeded(const Recording& recording) {
  if (!recording.state.empty()) return 3;
  if (HintsText(recording.hints) != "-") return 2;
  for (const KeyStep& step : recording.steps)
    for (int code : step.again)
      if (Holds(step.keys, code) && !KeyName(code).empty()) return 2;
  return 1;
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& number, int base = 10) {
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Why `text` is no whole number that `number` can hold, for a message: it is no number at
// all, or one of more digits than fit.
template <typename Number>
std::optional<std::string> NumberProblem(std::string_view text, Number& number) {
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool outOfRange = problem == std::errc::result_out_of_range;
  if (text.empty() || end != text.data() + text.size() || (problem != std::errc() && !outOfRange))
    return "\"" + std::string(text) + "\" is not a whole number";
  if (outOfRange) return std::string(text) + (text[0] == '-' ? " is too small" : " is too large");
  return std::nullopt;
}

// Splits the next line off `text`, without its carriage return.
std::string_view NextLine(std::string_view& text) {
  const auto end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Reads "WORD VALUE" into `value`; false when the line does not start with `word`.
bool ReadField(std::string_view line, std::string_view word, std::string_view& value) {
  if (line.size() <= word.size() || line.substr(0, word.size()) != word || line[word.size()] != ' ')
    return false;
  value = line.substr(word.size() + 1);
  return true;
}

std::optional<std::string> ReadHeader(std::string_view& text, Recording& recording, int& version) {
  std::string_view value;
  if (!ReadField(NextLine(text), kMagic, value)) return "line 1: not a recording";
  if (!ReadNumber(value, version) || version < 1 || version > kReplayVersion)
    return "line 1: version " + std::string(value) + " is not known (this program reads 1 to " +
           std::to_string(kReplayVersion) + ")";
  if (!ReadField(NextLine(text), "world", value) || value.size() < 18 || value[16] != ' ' ||
      !ReadNumber(value.substr(0, 16), recording.worldHash, 16))
    return "line 2: expected \"world HASH PATH\"";
  recording.world = std::string(value.substr(17));
  // A line end inside the name could not be written back as the same line.
  if (recording.world.find('\r') != std::string::npos)
    return "line 2: the world's name holds a carriage return";
  if (!ReadField(NextLine(text), "restored", value) || (value != "yes" && value != "no"))
    return "line 3: expected \"restored yes\" or \"restored no\"";
  recording.restored = value == "yes";
  if (!ReadField(NextLine(text), "seed", value)) return "line 4: expected \"seed N\"";
  if (auto problem = NumberProblem(value, recording.seed)) return "line 4: the seed " + *problem;
  if (version >= 2 &&
      (!ReadField(NextLine(text), "hints", value) || !ReadHints(value, recording.hints)))
    return "line 5: expected \"hints -\" or hint names joined by +";
  if (version >= 3) {
    std::optional<std::vector<std::uint8_t>> state;
    if (ReadField(NextLine(text), "state", value)) state = Base64Bytes(value);
    if (!state || state->empty()) return "line 6: expected \"state\" and the state's bytes";
    recording.state = std::move(*state);
  }
  return std::nullopt;
}

int HeaderLines(int version) {
  return version >= 3 ? 6 : version >= 2 ? 5 : 4;
}

// The body ends with "end TICKS", so that a recording cut short is told from a whole one.
// Splits that line off `body` and reads its count into `ticks`; the body's first line is
// line `firstLine` of the recording.
std::optional<std::string> SplitEnd(std::string_view& body, int firstLine, std::int64_t& ticks) {
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
  const auto start = body.rfind('\n') + 1;  // npos + 1 is 0
  std::string_view value;
  if (!ReadField(body.substr(start), "end", value))
    return std::string("the recording is cut short (it has no \"end\" line)");
  if (auto problem = NumberProblem(value, ticks)) {
    const auto line = firstLine + std::count(body.begin(), body.begin() + start, '\n');
    return "line " + std::to_string(line) + ": the end line's tick count " + *problem;
  }
  body = body.substr(0, start);
  return std::nullopt;
}

}  // namespace

void Recording::AddHold(const std::vector<int>& keys, long ticks, const std::vector<int>& again) {
  if (ticks <= 0) return;
  KeyStep step{KeyStep::Kind::Hold, 0, {}, {}, 0};
  for (int code : keys) {
    if (KeyName(code).empty()) continue;  // a key no tick reads is not worth keeping
    step.keys.push_back(code);
    if (Holds(again, code)) step.again.push_back(code);
  }
  // A key pressed anew is pressed as its step starts, so its ticks start a step of their own.
  const KeyStep& last = steps.back();
  if (!steps.empty() && step.again.empty() && last.kind == KeyStep::Kind::Hold &&
      last.again.empty() && last.keys == step.keys) {
    const long added = std::min(ticks, kMostTicksPerStep - last.count);
    steps.LengthenLast(added);
    ticks -= added;
  }
  while (ticks > 0) {
    step.count = std::min(ticks, kMostTicksPerStep);
    steps.push_back(step);
    ticks -= step.count;
    step.again.clear();  // held on from the step before
  }
}

void Recording::AddText(KeyStep::Kind kind, const std::string& text) {
  steps.push_back(KeyStep{kind, 0, {}, text, 0});
}

void Recording::CutTicks(long ticks) {
  if (ticks <= 0) return;
  std::int64_t left = std::max<std::int64_t>(Ticks() - ticks, 0);
  KeySteps kept;
  for (KeyStep step : steps) {
    if (step.kind == KeyStep::Kind::Hold) {
      if (left == 0) break;
      step.count = static_cast<long>(std::min<std::int64_t>(step.count, left));
      left -= step.count;
    } else if (left == 0) {
      // What came after the last tick kept (a cheat typed) was rewound with it.
      break;
    }
    kept.push_back(step);
  }
  steps = std::move(kept);
}

std::uint64_t HashOfBytes(std::string_view bytes) {
  return HashOfWorldBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string RecordingText(const Recording& recording) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(recording.worldHash));
  const int version = VersionNeeded(recording);
  std::string text = std::string(kMagic) + ' ' + std::to_string(version) + '\n';
  text += "world " + std::string(hash) + ' ' + recording.world + '\n';
  text += std::string("restored ") + (recording.restored ? "yes" : "no") + '\n';
  text += "seed " + std::to_string(recording.seed) + '\n';
  if (version >= 2) text += "hints " + HintsText(recording.hints) + '\n';
  if (version >= 3) text += "state " + Base64Text(recording.state) + '\n';
  for (const KeyStep& step : recording.steps) {
    switch (step.kind) {
      case KeyStep::Kind::Hold:
        text += std::to_string(step.count) + ' ' + KeysText(step.keys, step.again) + '\n';
        break;
      case KeyStep::Kind::Answer:
        text += "answer " + step.text + '\n';
        break;
      case KeyStep::Kind::Cheat:
        text += "cheat " + step.text + '\n';
        break;
      // A recording holds the game as it was finally played: what was rewound is cut from
      // it, and a state put back begins a recording of its own.
      case KeyStep::Kind::Rewind:
      case KeyStep::Kind::StateSave:
      case KeyStep::Kind::StateLoad:
        assert(false && "a recording holds no rewinds or states");
        break;
    }
  }
  text += "end " + std::to_string(recording.Ticks()) + '\n';
  return text;
}

RecordingRead ReadRecording(std::string_view text) {
  Recording recording;
  int version = 0;
  if (auto problem = ReadHeader(text, recording, version)) return Failure{std::move(*problem)};
  std::int64_t ticks = 0;
  if (auto problem = SplitEnd(text, HeaderLines(version) + 1, ticks))
    return Failure{std::move(*problem)};
  KeyScript script = ParseKeyScript(text);
  if (script.error)
    return Failure{"line " + std::to_string(script.error->line + HeaderLines(version)) + ": " +
                   script.error->reason};
  recording.steps = std::move(script.steps);
  for (const KeyStep& step : recording.steps)
    if (step.kind >= KeyStep::Kind::Rewind)
      return Failure{"line " + std::to_string(step.line + HeaderLines(version)) +
                     ": a recording holds the game as it was played, without rewinds or states"};
  if (recording.Ticks() != ticks)
    return Failure{"the recording holds " + std::to_string(recording.Ticks()) +
                   " ticks, its end line says " + std::to_string(ticks)};
  return recording;
}

}  // namespace tessaly
