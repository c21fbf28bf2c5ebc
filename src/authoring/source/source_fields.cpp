/*
 * Reads typed values out of one TOML table and reports whatever is wrong at its place in the file.
 * Building a Fields reports the unknown keys; its getters then find a node by key and hand it to
 * NumberValue or TextValue, which also work on nodes inside lists. A bad value adds a problem and
 * yields nothing, so reading goes on and one pass can report many problems.
 */
#include "source/source_fields.h"

#include <algorithm>

#include "checker/finding_codes.h"
#include "source/problem_codes.h"
#include "source/text_codec.h"

namespace tessaly::authoring {

Fields::Fields(const toml::table& table, const SourceDocument& document, Problems& problems,
               std::vector<std::string_view> allowed)
    : table_(table), document_(document), problems_(problems) {
  // The check runs on construction, so building two Fields over one table would report its unknown
  // keys twice.
  for (const auto& [key, node] : table) {
    if (std::find(allowed.begin(), allowed.end(), key.str()) != allowed.end()) continue;
    const auto line = static_cast<int>(key.source().begin.line);
    // The key's own position is preferred; the value's stands in when the key has none.
    problems_.Add(
        line > 0 ? SourcePlace{document_.file, line, static_cast<int>(key.source().begin.column)}
                 : PlaceOf(node),
        codes::kUnknownKey, "unknown key \"" + std::string(key.str()) + "\"");
  }
}

Fields::~Fields() = default;

SourcePlace Fields::PlaceOf(const toml::node& node) const {
  const auto line = static_cast<int>(node.source().begin.line);
  if (line < 1) return {document_.file, 1};
  return {document_.file, line, static_cast<int>(node.source().begin.column)};
}

void Fields::Error(const toml::node& node, const char* code, std::string what) const {
  problems_.Add(PlaceOf(node), code, std::move(what));
}

std::optional<long> NumberValue(const toml::node& node, long least, long most, const Fields& at,
                                std::string_view what) {
  // value_exact does not convert, so 3.0 and true are refused where 3 is accepted.
  const auto value = node.value_exact<std::int64_t>();
  if (!value || *value < least || *value > most) {
    at.Error(node, codes::kBadValue,
             std::string(what) + " needs a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most));
    return std::nullopt;
  }
  return static_cast<long>(*value);
}

// Where the first character that has no byte stands: its own line of a multi-line text
// written line for line (no escaped breaks), else the text's.
SourcePlace PlaceOfBadCharacter(const toml::node& node, std::string_view text, const Fields& at) {
  const SourcePlace place = at.PlaceOf(node);
  const int first = FirstTextLine(node, at.document());
  const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  if (breaks == 0 || first + breaks != static_cast<int>(node.source().end.line)) return place;
  int line = first;
  for (std::string_view rest = text; !rest.empty(); ++line) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    // Each line is converted by itself, and the first to fail is the one to report. The place has
    // no column of its own.
    if (!StoredText(rest.substr(0, end))) return SourcePlace{place.file, line};
    // The min keeps the last line, which has no break after it, from removing more than is left.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return place;
}

std::optional<std::string> TextValue(const toml::node& node, std::size_t most, const Fields& at,
                                     std::string_view what) {
  const auto value = node.value_exact<std::string>();
  if (!value) {
    at.Error(node, codes::kBadValue, std::string(what) + " needs a text in quotes");
    return std::nullopt;
  }
  auto bytes = StoredText(*value);
  if (!bytes) {
    // Added directly rather than through Error, because the place may be a line inside the text
    // and not where the node starts.
    at.problems().Add(PlaceOfBadCharacter(node, *value, at), codes::kNotInCodePage, bytes.reason());
    return std::nullopt;
  }
  // Measured after the conversion, so `most` limits what is stored.
  if (bytes->size() > most) {
    at.Error(node, codes::kTextTooLong,
             std::string(what) + " holds at most " + std::to_string(most) + " characters, not " +
                 std::to_string(bytes->size()));
    return std::nullopt;
  }
  return *std::move(bytes);
}

std::optional<long> Fields::Number(std::string_view key, long least, long most) const {
  const toml::node* node = Node(key);
  // An absent key and a refused value look the same to the caller; Has tells them apart.
  if (!node) return std::nullopt;
  return NumberValue(*node, least, most, *this, key);
}

std::optional<bool> Fields::Flag(std::string_view key) const {
  const toml::node* node = Node(key);
  if (!node) return std::nullopt;
  // Exact as well: 0 and 1 do not pass for false and true.
  const auto value = node->value_exact<bool>();
  if (!value) Error(*node, codes::kBadValue, std::string(key) + " needs true or false");
  return value;
}

std::optional<std::string> Fields::Text(std::string_view key, std::size_t most,
                                        std::string_view what) const {
  const toml::node* node = Node(key);
  if (!node) return std::nullopt;
  return TextValue(*node, most, *this, what);
}

std::optional<std::pair<long, long>> Fields::Pair(std::string_view key, long least,
                                                  long most) const {
  const toml::node* node = Node(key);
  if (!node) return std::nullopt;
  const toml::array* pair = node->as_array();
  if (!pair || pair->size() != 2) {
    Error(*node, codes::kBadValue, std::string(key) + " needs two numbers: [x, y]");
    return std::nullopt;
  }
  const std::string what(key);
  // Both numbers are read before either is tested, so with limits 1 to 25 the pair [0, 30] gives
  // two problems, named by the key with x and y.
  const auto first = NumberValue(*pair->get(0), least, most, *this, what + " x");
  const auto second = NumberValue(*pair->get(1), least, most, *this, what + " y");
  if (!first || !second) return std::nullopt;
  return std::pair{*first, *second};
}

void NoteKeys(const Fields& fields, int b, int slot, std::initializer_list<const char*> keys,
              SourceMap& map) {
  // Absent keys leave no entry, which lets PlaceOfFinding go on to its next key. The place noted
  // is the value's, not the key's.
  for (const char* key : keys)
    if (const toml::node* node = fields.Node(key)) map.SetKey(b, slot, key, fields.PlaceOf(*node));
}

std::vector<std::string> AllowedCodes(const Fields& fields) {
  std::vector<std::string> allowed;
  const toml::node* node = fields.Node("allow");
  if (!node) return allowed;
  const toml::array* list = node->as_array();
  if (!list) {
    fields.Error(*node, codes::kBadValue, "allow needs a list of warning codes: [\"cut-text\"]");
    return allowed;
  }
  for (const toml::node& entry : *list) {
    const auto code = entry.value_exact<std::string>();
    // Only codes of warnings pass, so an error's code cannot be listed here. A bad entry is
    // reported and the good ones around it are still kept.
    if (code && tessaly::codes::IsWarningCode(*code)) {
      allowed.push_back(*code);
      continue;
    }
    fields.Error(
        entry, codes::kUnknownAllow,
        code ? "allow silences warnings by their codes, and \"" + *code + "\" is no warning's code"
             : "allow needs a list of warning codes: [\"cut-text\"]");
  }
  return allowed;
}

int FirstTextLine(const toml::node& node, const SourceDocument& document) {
  const auto line = static_cast<int>(node.source().begin.line);
  const auto column = static_cast<std::size_t>(node.source().begin.column);
  if (line < 1 || column < 1) return std::max(line, 1);
  const std::string_view row = document.Line(line);
  // Columns count from 1, offsets into the row from 0.
  const std::size_t open = column - 1;
  // Too few characters are left for three quotes, so this is a one-line string.
  if (open + 3 > row.size()) return line;
  const std::string_view quotes = row.substr(open, 3);
  if (quotes != "'''" && quotes != "\"\"\"") return line;
  const std::string_view rest = row.substr(open + 3);
  // Only a break right after the quotes is left out of the text.
  return rest.empty() || rest == "\r" ? line + 1 : line;
}

}  // namespace tessaly::authoring
