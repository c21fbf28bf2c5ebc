#include "checker/program_walk.h"

#include <optional>

#include "script/command_arguments.h"
#include "text/case_fold.h"
#include "text/program_lines.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// What runs of a line from `offset` into its argument text on, read as the interpreter
// reads a continuation: a leading "then" passed over, a "#" put in front of a command.
// Empty when nothing runs.
std::string ContinuationAt(std::string_view rest, std::size_t offset) {
  if (offset >= rest.size()) return {};
  std::string_view runs = rest.substr(offset);
  while (StartsWithIgnoringCase(runs, "then")) {
    // A "then" at the very end hands on the next line, which is read as a line anyway.
    if (runs.size() < 5) return {};
    runs.remove_prefix(5);
  }
  if (runs.empty()) return {};
  std::string text = StartsWithLineKind(runs) ? "" : "#";
  text += runs;
  return text;
}

// What the statement hands on to run after it on the same line; empty for nothing.
std::string HandedOn(const std::string& text) {
  if (text.empty()) return {};
  if (text.front() == '/' || text.front() == '?') {
    // A step token ends at the next token, which runs next.
    const auto next = text.find_first_of("?/#", 1);
    return next == std::string::npos ? std::string() : text.substr(next);
  }
  if (text.front() != '#' || text.find(' ') == std::string::npos) return {};
  const std::string_view word = CommandWordAsWritten(text);
  const std::string_view rest = CommandRest(text);
  if (EqualIgnoringCase(word, "if")) {
    const ConditionReading condition = ReadCondition(rest);
    // An empty condition runs the words meant as the condition: that is the fault to report,
    // not the words as commands.
    const bool empty = condition.keyword == ConditionKeyword::kFlag && condition.flagWord.empty();
    return condition.complete && !empty ? ContinuationAt(rest, condition.rest) : std::string();
  }
  if (EqualIgnoringCase(word, "take")) return ContinuationAt(rest, ReadTakeWords(rest).elseWord);
  return {};
}

}  // namespace

std::vector<ProgramLine> LinesOf(std::string_view code) {
  std::vector<ProgramLine> lines;
  std::size_t start = 0;
  for (int number = 0; start < code.size(); ++number) {
    std::size_t end = code.find('\r', start);
    if (end == std::string_view::npos) end = code.size();
    lines.push_back({code.substr(start, end - start), number});
    start = end + 1;
  }
  return lines;
}

void ForEachStatement(std::string_view code, const std::function<void(const Statement&)>& visit) {
  for (const ProgramLine& line : LinesOf(code)) {
    Statement statement{std::string(line.text), line.number, false};
    // Each statement hands on less of the line than it holds, so this ends.
    while (!statement.text.empty()) {
      visit(statement);
      statement.text = HandedOn(statement.text);
      statement.continuation = true;
    }
  }
}

ConditionReading ReadCondition(std::string_view text) {
  ConditionReading r;
  ConditionWords words(text);
  // A word with no blank after it reads as empty and leaves nothing to run.
  auto take = [&]() -> std::optional<std::string_view> {
    if (!words.NextWordEnds()) {
      r.complete = false;
      return std::nullopt;
    }
    return words.Take();
  };
  auto word = take();
  if (!word) return r;
  r.keyword = ConditionKeywordOf(*word);
  if (r.keyword == ConditionKeyword::kNot) {
    r.negated = true;
    word = take();
    if (!word) return r;
    r.keyword = ConditionKeywordOf(*word);
  }
  switch (r.keyword) {
    case ConditionKeyword::kContact:
      if (!r.negated) words.TakeThen();
      break;
    case ConditionKeyword::kAny: {
      const auto first = take();
      if (!first) return r;
      // Only a word that is no element but a colour lets the next word name the element.
      if (LookUpElement(*first) >= 0 || LookUpColour(*first) < 0) {
        r.elementWord = *first;
        break;
      }
      r.colourWord = *first;
      const auto element = take();
      if (!element) return r;
      r.elementWord = *element;
      break;
    }
    case ConditionKeyword::kBlocked:
      if (!take()) return r;
      break;
    case ConditionKeyword::kFlag:
      r.flagWord = *word;
      break;
    case ConditionKeyword::kAlligned:
    case ConditionKeyword::kNot:
      break;
  }
  r.rest = words.Used();
  if (r.rest >= text.size()) r.complete = false;
  return r;
}

}  // namespace tessaly
