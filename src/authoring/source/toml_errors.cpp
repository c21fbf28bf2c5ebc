#include "source/toml_errors.h"

#include <algorithm>
#include <cstdio>

#include "source/problem_codes.h"

namespace tessaly::authoring {
namespace {

bool Says(const toml::parse_error& error, std::string_view words) {
  return error.description().find(words) != std::string_view::npos;
}

// The line a text left open began on: where the last of an odd number of triple quotes of its
// kind stands, else (a one-line text) the line the reader stopped on.
int OpeningLine(const SourceDocument& document, bool literal, int stoppedOn) {
  const std::string_view quotes = literal ? "'''" : "\"\"\"";
  int count = 0;
  std::size_t last = std::string::npos;
  for (std::size_t at = document.text.find(quotes); at != std::string::npos;
       at = document.text.find(quotes, at + 3)) {
    ++count;
    last = at;
  }
  if (count % 2 == 0) return stoppedOn;
  return 1 + static_cast<int>(std::count(document.text.begin(),
                                         document.text.begin() + static_cast<long>(last), '\n'));
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A key as the author wrote it, its quotes taken off: "k" for "k" or k.
std::string Unquoted(std::string key) {
  if (key.size() >= 2 && (key.front() == '"' || key.front() == '\'') && key.back() == key.front())
    return key.substr(1, key.size() - 2);
  return key;
}

// The key whose value the reader stopped at: what precedes the last "=" before `column`,
// from the line's start or the "{" or "," of an inline table.
std::string KeyBefore(std::string_view row, int column) {
  const std::string_view before = row.substr(0, std::min(row.size(), std::size_t(column - 1)));
  const auto equals = before.rfind('=');
  if (equals == std::string_view::npos) return Trimmed(before);
  const std::string_view key = before.substr(0, equals);
  const auto start = key.find_last_of("{,");
  return Unquoted(Trimmed(start == std::string_view::npos ? key : key.substr(start + 1)));
}

std::string Escaped(unsigned char c) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", c);
  return text;
}

}  // namespace

SyntaxError ReadableSyntaxError(const toml::parse_error& error, const SourceDocument& document) {
  const int line = std::max(static_cast<int>(error.source().begin.line), 1);
  const int column = std::max(static_cast<int>(error.source().begin.column), 1);
  const SourcePlace place{document.file, line, column};
  const std::string_view row = document.Line(line);
  const bool literal = Says(error, "literal string");
  const bool inText = Says(error, "parsing string") || literal;
  const auto at = static_cast<std::size_t>(column - 1);
  const bool atLineEnd = at >= row.size() || row[at] == '\r';
  if (inText && (Says(error, "end-of-file") || (Says(error, "control characters") && atLineEnd)))
    return {place, codes::kUnclosedText,
            "this text is not closed; it began on line " +
                std::to_string(OpeningLine(document, literal, line))};
  if (inText && Says(error, "control characters"))
    return {place, codes::kControlCharacter,
            "a text cannot hold the control character " +
                Escaped(static_cast<unsigned char>(row[at])) + " as typed: write it as " +
                Escaped(static_cast<unsigned char>(row[at])) + " in a text between double quotes"};
  if (Says(error, "cannot redefine existing")) {
    if (Says(error, "table header"))
      return {place, codes::kDuplicateKey,
              "the table " + Trimmed(row) + " is given twice, or a key of its name before it"};
    return {place, codes::kDuplicateKey,
            "the key \"" + KeyBefore(row, column) + "\" is given twice"};
  }
  // "Error while parsing value: could not determine value type": the reader's own part of it.
  std::string_view what = error.description();
  if (what.starts_with("Error while parsing ") && what.find(": ") != std::string_view::npos)
    what.remove_prefix(what.find(": ") + 2);
  return {place, codes::kSyntax, "this is not TOML: " + std::string(what)};
}

}  // namespace tessaly::authoring
