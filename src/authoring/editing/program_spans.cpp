#include "editing/program_spans.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tessaly::editing {
namespace {

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

template <std::size_t N>
bool OneOf(const std::string& word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

// Commands whose argument is a direction, and those whose argument is a label to reach.
constexpr std::array<std::string_view, 6> kDirectionCommands = {"go",    "walk",      "try",
                                                                "shoot", "throwstar", "put"};
constexpr std::array<std::string_view, 3> kMessageCommands = {"send", "zap", "restore"};
// Every command word the interpreter knows; any other word sends a message.
constexpr std::array<std::string_view, 27> kCommands = {
    "become", "bind", "change",  "char", "clear", "cycle", "die",       "endgame", "give",
    "lock",   "play", "put",     "set",  "shoot", "take",  "throwstar", "unlock",  "go",
    "idle",   "end",  "restart", "try",  "walk",  "if",    "send",      "zap",     "restore"};

void Add(std::vector<Span>& spans, std::size_t start, std::size_t end, SpanKind kind) {
  if (end > start)
    spans.push_back(Span{static_cast<int>(start), static_cast<int>(end - start), kind});
}

// "#word rest": the word, then what it reads as the kind of argument it is.
void CommandSpans(std::string_view line, std::vector<Span>& spans) {
  const std::size_t space = line.find(' ');
  const std::size_t wordEnd = space == std::string_view::npos ? line.size() : space;
  const std::string word = Lower(line.substr(1, wordEnd - 1));
  const bool known = OneOf(word, kCommands);
  // An unknown word is a message: to a label of the object itself, or "name:label".
  Add(spans, 0, wordEnd, known ? SpanKind::kCommand : SpanKind::kMessage);
  if (wordEnd == line.size()) return;
  Add(spans, wordEnd, wordEnd + 1, SpanKind::kArgument);
  if (OneOf(word, kDirectionCommands)) {
    // The direction is the first word; what follows it ("#put n gem") is an argument.
    const std::size_t end = std::min(line.find(' ', wordEnd + 1), line.size());
    Add(spans, wordEnd + 1, end, SpanKind::kDirection);
    Add(spans, end, line.size(), SpanKind::kArgument);
    return;
  }
  const bool message = !known || OneOf(word, kMessageCommands);
  Add(spans, wordEnd + 1, line.size(), message ? SpanKind::kMessage : SpanKind::kArgument);
}

}  // namespace

std::vector<Span> ProgramSpans(std::string_view line) {
  std::vector<Span> spans;
  if (line.empty()) return spans;
  switch (line.front()) {
    case '@':
      Add(spans, 0, line.size(), SpanKind::kName);
      break;
    case ':':
      Add(spans, 0, line.size(), SpanKind::kLabel);
      break;
    case '\'':
      Add(spans, 0, line.size(), SpanKind::kComment);
      break;
    case '#':
      CommandSpans(line, spans);
      break;
    case '/':
    case '?':
      Add(spans, 0, line.size(), SpanKind::kDirection);
      break;
    case '!': {
      const std::size_t semicolon = line.find(';');
      const std::size_t labelEnd =
          semicolon == std::string_view::npos ? line.size() : semicolon + 1;
      Add(spans, 0, labelEnd, SpanKind::kChoice);
      Add(spans, labelEnd, line.size(), SpanKind::kText);
      break;
    }
    default:
      Add(spans, 0, line.size(), SpanKind::kText);
  }
  return spans;
}

}  // namespace tessaly::editing
