/*
 * Turns script text into packed steps, one line at a time, stopping at the first line that fails.
 * ParseKeyScript cuts the text into lines and hands each one that isn't blank to ParseLine, which
 * picks a parser by the first word. The parsers share one convention: they fill the step passed in
 * and return nullopt, or return the reason the line is refused. ReadRecording reads the body of a
 * recording through the same path.
 */
#include "headless/key_script.h"

#include <charconv>

#include "state/keyboard.h"

namespace tessaly {

namespace {

// Carriage returns count as blanks here, so lines ending in "\r\n" parse like the others.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits off the first word; the rest is trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
  const auto end = line.find_first_of(" \t");
  if (end == std::string_view::npos) return {line, {}};
  return {line.substr(0, end), Trim(line.substr(end))};
}

// Appends to both lists, so the step must come in fresh. "left+!a" gives `keys` kKeyLeft and 65,
// and `again` just 65. An empty name, as after the plus in "left+", is refused as an unknown key.
std::optional<std::string> ParseKeys(std::string_view names, std::vector<int>& keys,
                                     std::vector<int>& again) {
  if (names == "-") return std::nullopt;
  std::size_t start = 0;
  for (;;) {
    const auto plus = names.find('+', start);
    auto name = names.substr(start, plus == std::string_view::npos ? names.npos : plus - start);
    const bool pressedAgain = !name.empty() && name[0] == '!';
    if (pressedAgain) name.remove_prefix(1);
    const auto code = KeyCodeOfName(name);
    if (!code) return "unknown key \"" + std::string(name) + "\"";
    keys.push_back(*code);
    if (pressedAgain) again.push_back(*code);
    if (plus == std::string_view::npos) return std::nullopt;
    start = plus + 1;
  }
}

std::optional<std::string> ParseHold(std::string_view word, std::string_view rest, KeyStep& step) {
  long count = 0;
  const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), count);
  // A count of more digits than a number holds is a count all the same, and too large.
  const bool tooLarge = problem == std::errc::result_out_of_range;
  // The end check refuses "12x", where the number stops before the word does. A number too long
  // for `count` still has its digits consumed, so it passes on to the range message below.
  if ((problem != std::errc() && !tooLarge) || end != word.data() + word.size())
    return "expected a tick count, \"answer\", \"cheat\", \"rewind\", \"state-save\" or "
           "\"state-load\", found \"" +
           std::string(word) + "\"";
  if (tooLarge || count < 1 || count > kMostTicksPerStep)
    return "tick count " + std::string(word) + " out of range (1 to " +
           std::to_string(kMostTicksPerStep) + ")";
  if (rest.empty()) return "missing keys after the tick count (use - for none)";
  // Caught before ParseKeys, so that "left + a" gets this reason and not one about an unknown key.
  if (rest.find_first_of(" \t") != std::string_view::npos)
    return "keys are joined with +, not blanks";
  step.kind = KeyStep::Kind::Hold;
  step.count = count;
  return ParseKeys(rest, step.keys, step.again);
}

std::optional<std::string> ParseRewind(std::string_view rest, KeyStep& step) {
  long count = 0;
  const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
  if (rest.empty() || problem != std::errc() || end != rest.data() + rest.size() || count < 1 ||
      count > kMostTicksPerStep)
    return "rewind needs a tick count (1 to " + std::to_string(kMostTicksPerStep) + ")";
  step.kind = KeyStep::Kind::Rewind;
  step.count = count;
  return std::nullopt;
}

std::optional<std::string> ParseStateStep(std::string_view word, std::string_view rest,
                                          KeyStep& step) {
  if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos)
    return std::string(word) + " needs a slot name (one word)";
  // ParseLine sends just the two state words here, so whatever isn't "state-save" is a load.
  step.kind = word == "state-save" ? KeyStep::Kind::StateSave : KeyStep::Kind::StateLoad;
  step.text = std::string(rest);
  return std::nullopt;
}

// Parses one line that is neither blank nor a comment.
std::optional<std::string> ParseLine(std::string_view line, KeyStep& step) {
  const auto [word, rest] = FirstWord(line);
  if (word == "rewind") return ParseRewind(rest, step);
  if (word == "state-save" || word == "state-load") return ParseStateStep(word, rest, step);
  if (word == "answer" || word == "cheat") {
    // A cheat may have empty text; an answer may not.
    if (word == "answer" && rest.empty()) return "answer needs a path";
    step.kind = word == "answer" ? KeyStep::Kind::Answer : KeyStep::Kind::Cheat;
    step.text = std::string(rest);
    return std::nullopt;
  }
  return ParseHold(word, rest, step);
}

}  // namespace

// Capital letters are refused: "c" gives 67, "C" gives nullopt. The names must match those KeyName
// writes in replay_file.cpp, or recordings would not read back.
std::optional<int> KeyCodeOfName(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
  if (name == "left") return kKeyLeft;
  if (name == "right") return kKeyRight;
  if (name == "up") return kKeyUp;
  if (name == "down") return kKeyDown;
  if (name == "enter") return kKeyEnter;
  if (name == "escape") return kKeyEscape;
  if (name == "shift") return kKeyLeftShift;
  if (name == "kp0") return kKeyNumpad0;
  return std::nullopt;
}

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    // Cutting the comment before trimming leaves a line that holds nothing else empty.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    KeyStep step;
    step.line = number;
    if (auto problem = ParseLine(line, step)) {
      // The steps before the bad line stay in the script, so callers must look at `error` first.
      script.error = KeyScriptError{number, std::move(*problem)};
      return script;
    }
    script.steps.push_back(step);
  }
  script.steps.ShrinkToFit();
  return script;
}

}  // namespace tessaly
