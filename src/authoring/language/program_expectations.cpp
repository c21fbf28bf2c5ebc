/*
 * Works out which kinds of word a program line can take at a character and where that word starts.
 * ExpectedAt chooses by the line's first character; for a "#" statement, CommandAt splits off the
 * command and the finished words before the cursor. AfterCommand, AfterCondition and Continuation
 * then consume those words and call one another for nested commands. The result is a set of bits
 * that completion and hover both read.
 */
#include "language/program_expectations.h"

#include <vector>

#include "text/case_fold.h"
#include "text/text_reading.h"

namespace tessaly::language {
namespace {

// Words come back in lower case, so the comparisons below need no case folding. Runs of blanks
// make no empty words.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    if (blank > at) words.push_back(LowerAscii(text.substr(at, blank - at)));
    at = blank + 1;
  }
  return words;
}

// Words that modify a direction: one more word has to follow before the direction is complete.
bool IsTurn(const std::string& word) {
  return word == "opp" || word == "cw" || word == "ccw" || word == "rndp";
}

// A statement's first word may be a command, a label of the program itself or the name of an
// object.
constexpr unsigned kMessage = kCommands | kOwnLabels | kObjectNames;

// What the word after `words` reads as, when `command` began the statement.
unsigned AfterCommand(const std::string& command, std::vector<std::string> words);

// What runs once a condition, a take or a try has read its words: a command without "#".
unsigned Continuation(std::vector<std::string> words) {
  // An optional "then" is skipped. For "#if blocked n then go " the condition takes "blocked" and
  // "n", and "go" is left as the command, so a direction is expected.
  if (!words.empty() && words.front() == "then") words.erase(words.begin());
  if (words.empty()) return kMessage;
  const std::string command = words.front();
  words.erase(words.begin());
  return AfterCommand(command, std::move(words));
}

unsigned AfterCondition(std::vector<std::string> words) {
  std::size_t at = 0;
  if (at < words.size() && words[at] == "not") ++at;
  // Any word that is no condition tests a flag.
  if (at == words.size()) return kConditions | kFlags;
  const std::string& keyword = words[at++];
  const std::vector<std::string> rest(words.begin() + static_cast<long>(at), words.end());
  if (keyword == "blocked") {
    if (rest.empty()) return kDirections;
    return Continuation({rest.begin() + 1, rest.end()});
  }
  if (keyword == "any") {
    if (rest.empty()) return kColours | kElements;
    // A word that is both an element and a colour counts as the element. After "any red" an
    // element must still follow; after "any lion" the condition is complete and a command may
    // start.
    const bool colourFirst = LookUpElement(rest[0]) < 0 && LookUpColour(rest[0]) >= 0;
    if (colourFirst && rest.size() == 1) return kElements;
    return Continuation({rest.begin() + (colourFirst ? 2 : 1), rest.end()});
  }
  return Continuation(rest);
}

unsigned AfterCommand(const std::string& command, std::vector<std::string> words) {
  if (command == "if") return AfterCondition(std::move(words));
  if (command == "go" || command == "walk" || command == "shoot" || command == "throwstar")
    return kDirections;
  // Turns are dropped first, then one direction. "#try opp n " leaves nothing after "n", so a new
  // statement may begin.
  if (command == "try") {
    while (!words.empty() && IsTurn(words.front())) words.erase(words.begin());
    return words.empty() ? kDirections : Continuation({words.begin() + 1, words.end()});
  }
  if (command == "put") {
    for (const std::string& word : words)
      if (!IsTurn(word)) return kColours | kElements;
    return kDirections;
  }
  if (command == "become" || command == "change") return kColours | kElements;
  if (command == "give") return words.empty() ? kCounters : kNothing;
  if (command == "take") {
    // A take reads a counter and an amount, and only then a command: "#take gems " expects nothing
    // from the lists, "#take gems 5 " a statement.
    if (words.size() < 2) return words.empty() ? kCounters : kNothing;
    return Continuation({words.begin() + 2, words.end()});
  }
  if (command == "send") return kOwnLabels | kObjectNames;
  if (command == "zap" || command == "restore") return kOwnLabels;
  if (command == "bind") return kBindNames;
  if (command == "set" || command == "clear") return words.empty() ? kFlags : kNothing;
  return kNothing;
}

// A statement starting with "#": its first word, or its arguments.
Expectation CommandAt(std::string_view line, std::size_t start, std::size_t character,
                      std::size_t wordStart) {
  const std::string_view statement = line.substr(start, character - start);
  const std::size_t blank = statement.find(' ');
  if (blank == std::string_view::npos) {
    const std::string_view word = statement.substr(1);
    const std::size_t colon = word.find(':');
    // The label starts after the "#", the name and the colon: in "#guard:ta" the colon is at 5
    // within the word, so the start is 0 + 2 + 5 = 7.
    if (colon != std::string_view::npos)
      return {kNamedLabels, start + 2 + colon, std::string(word.substr(0, colon))};
    return {kMessage, start + 1, {}};
  }
  const std::string command = LowerAscii(statement.substr(1, blank - 1));
  // The arguments stop at wordStart, so the word still being typed is not counted as finished.
  const std::string_view args = line.substr(start + blank + 1, wordStart - (start + blank + 1));
  Expectation expectation{AfterCommand(command, WordsOf(args)), wordStart, {}};
  // "#send guard:ta": the labels of the objects named before the colon.
  const std::string_view word = line.substr(wordStart, character - wordStart);
  // In "#send guard:ta" the word starts at 6 and its colon is at 5, so the label starts at 12 and
  // the name is "guard".
  const std::size_t colon = word.find(':');
  if ((expectation.what & kObjectNames) && colon != std::string_view::npos)
    return {kNamedLabels, wordStart + colon + 1, std::string(word.substr(0, colon))};
  return expectation;
}

}  // namespace

Expectation ExpectedAt(std::string_view line, std::size_t character) {
  // An empty line has no first character for the switch below to read.
  if (line.empty()) return {};
  if (character > line.size()) character = line.size();
  std::size_t wordStart = character;
  while (wordStart > 0 && line[wordStart - 1] != ' ') --wordStart;
  switch (line.front()) {
    case '#':
      if (character == 0) return {};
      return CommandAt(line, 0, character, wordStart);
    case '/':
    case '?': {
      // Step tokens follow one another; a "#" after them runs as a command.
      const std::size_t mark = line.substr(0, character).find_last_of("/?#");
      // The statement starts at the mark, not at the line's start: in "/n/s#go " it is at 4, and a
      // direction is expected after it.
      if (line[mark] == '#') return CommandAt(line, mark, character, std::max(wordStart, mark));
      return {kDirections, std::max(wordStart, mark + 1), {}};
    }
    case '!':
      if (character == 0 || line.substr(0, character).find(';') != std::string_view::npos)
        return {};
      // The label starts right after the "!", so the word start is fixed at 1. From the ";" on
      // nothing is expected.
      return {kOwnLabels, 1, {}};
    default:
      return {};
  }
}

}  // namespace tessaly::language
