/*
 * Builds the outline of a source in one pass over its lines, without parsing it as TOML. OutlineOf
 * cuts the text into lines and feeds them to a Scanner, which remembers the table it is in and any
 * multi-line text still open, and files what it finds under the latest board and creature. Program
 * text goes through LineText, which pairs each game byte with its document byte.
 * ProgramFileOutlineOf needs no Scanner and wraps the whole text in a single board and creature.
 * Half-typed lines are skipped or read up to their end, never reported as errors.
 */
#include "language/source_outline.h"

#include <algorithm>
#include <cctype>

#include "source/text_codec.h"

namespace tessaly::language {
namespace {

// The table that the keys being read belong to. Keys under kOther are dropped.
enum class Table { kWorld, kWorldLegend, kBoard, kLegend, kCreature, kOther };

std::string_view TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  const std::size_t last = text.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Where the quote that closes a string opened by `quote` stands, from `from` on: a basic
// string's escaped quotes are passed over.
std::size_t ClosingQuote(std::string_view line, std::size_t from, std::string_view quote) {
  for (std::size_t at = from; at + quote.size() <= line.size(); ++at) {
    // Only basic strings have escapes, so in a literal string a backslash is plain text. In a\"b"
    // the backslash at 1 skips the quote at 2, and the closing one is found at 4.
    if (quote.front() == '"' && line[at] == '\\') {
      ++at;
      continue;
    }
    if (line.substr(at, quote.size()) == quote) return at;
  }
  return std::string_view::npos;
}

// Reads the bytes from `start` up to, not including, `end`. The places kept count from the start
// of the document line, not from `start`, and there is one more of them than characters: "«a" read
// from 0 gives 0, 2 and 3.
ProgramLineText LineText(int docLine, std::string_view line, std::size_t start, std::size_t end) {
  ProgramLineText text;
  text.docLine = docLine;
  std::size_t at = start;
  while (at < end) {
    const auto character = authoring::NextCharacter(line.substr(at, end - at));
    const auto byte = character ? authoring::ByteOfCharacter(character->codePoint)
                                : std::optional<std::uint8_t>();
    // What cannot be read or has no game byte becomes "?", so that characters and document places
    // stay in step.
    text.bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    text.docBytes.push_back(at);
    at += character ? character->size : 1;
  }
  text.docBytes.push_back(end);
  return text;
}

// A key as written: bare, "quoted" or 'literal'; where its text ends in `rest`.
struct Key {
  std::string name;
  std::size_t end = 0;
};

std::optional<Key> ReadKey(std::string_view rest) {
  if (rest.empty()) return std::nullopt;
  if (rest.front() == '"' || rest.front() == '\'') {
    const std::size_t close = ClosingQuote(rest, 1, rest.substr(0, 1));
    if (close == std::string_view::npos) return std::nullopt;
    std::string name(rest.substr(1, close - 1));
    // An escaped single character, as in "\"" or "\\", loses its backslash, so that a legend key
    // is the character itself.
    if (rest.front() == '"' && name.size() == 2 && name.front() == '\\') name.erase(0, 1);
    return Key{name, close + 1};
  }
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != '=' && rest[end] != ' ' && rest[end] != '\t') ++end;
  if (end == 0) return std::nullopt;
  return Key{std::string(rest.substr(0, end)), end};
}

// Takes the lines of a source in order through Line, then gives up the outline through Take, which
// comes last because it moves the outline out.
class Scanner {
 public:
  explicit Scanner(int boardNumber) {
    // A board file is inside its board from the first line, so keys before any header are the
    // board's. Otherwise reading starts in the world's own table.
    if (boardNumber > 0) {
      table_ = Table::kBoard;
      outline_.boards.push_back({boardNumber, 0, {}, {}, {}, {}});
    }
    oneFile_ = boardNumber == 0;
  }

  void Line(int n, std::string_view line) {
    // This must come before the other tests: inside a program, a line starting with "#" or "[" is
    // program text, not a comment or a header.
    if (!closer_.empty()) return InsideText(n, line);
    const std::string_view text = TrimLeft(line);
    if (text.empty() || text.front() == '#') return;
    const std::size_t indent = line.size() - text.size();
    if (text.front() == '[') return Header(n, text);
    KeyValue(n, line, indent);
  }

  SourceOutline Take() { return std::move(outline_); }

 private:
  void InsideText(int n, std::string_view line) {
    const std::size_t close = ClosingQuote(line, 0, closer_);
    // Closing quotes at the very start of a line only end the text; they add no empty program
    // line. Text in front of them is still a line.
    if (program_ && !(close == 0))
      program_->lines.push_back(
          LineText(n, line, 0, close == std::string_view::npos ? line.size() : close));
    if (close != std::string_view::npos) {
      closer_.clear();
      program_ = nullptr;
    }
  }

  void Header(int n, std::string_view text) {
    const bool array = text.starts_with("[[");
    const std::size_t open = array ? 2 : 1;
    const std::size_t close = text.find(']', open);
    // A header still lacking its "]" is read to the end of the line, so "[[board.creature" already
    // opens a creature.
    const std::string name(Trim(text.substr(
        open, close == std::string_view::npos ? std::string_view::npos : close - open)));
    // A one-file source nests its tables under "board."; a board file writes them without the
    // prefix.
    const std::string inBoard = oneFile_ ? "board." : "";
    if (array && oneFile_ && name == "board") {
      outline_.boards.push_back({static_cast<int>(outline_.boards.size()) + 1, n, {}, {}, {}, {}});
      table_ = Table::kBoard;
    } else if (outline_.boards.empty()) {
      // Before the first board, the only table of interest is the legend shared by all boards.
      table_ = oneFile_ && !array && name == "legend" ? Table::kWorldLegend : Table::kOther;
    } else if (array && name == inBoard + "creature") {
      auto& creatures = outline_.boards.back().creatures;
      // Slots start again from 1 in each board.
      creatures.push_back({static_cast<int>(creatures.size()) + 1, n, {}, {}, {}, {}});
      table_ = Table::kCreature;
    } else {
      // An unknown table must replace the current one, or its keys would be recorded in the
      // creature or board before it.
      table_ = name == inBoard + "legend" ? Table::kLegend : Table::kOther;
    }
  }

  void KeyValue(int n, std::string_view line, std::size_t indent) {
    const auto key = ReadKey(line.substr(indent));
    if (!key) return;
    std::size_t at = indent + key->end;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size() || line[at] != '=') return;
    ++at;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::string_view value = line.substr(at);
    // Tested before the single quotes below, since three quotes also start with one.
    if (value.starts_with("'''") || value.starts_with("\"\"\""))
      return MultiLine(n, line, at, *key);
    if (value.starts_with("{")) return InlineTable(n, line, at, *key);
    std::size_t start = at;
    std::size_t end = 0;
    if (value.starts_with("\"") || value.starts_with("'")) {
      start = at + 1;
      end = ClosingQuote(line, start, value.substr(0, 1));
      // A string not closed yet runs to the end of the line.
      if (end == std::string_view::npos) end = line.size();
    } else {
      end = at;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '#') ++end;
    }
    // For name = "Town" the opening quote is at 7, so the range is 8 to 12 and the text is Town.
    // Escapes stay as written.
    Record(
        ValueText{key->name, std::string(line.substr(start, end - start)), {{n, start}, {n, end}}});
  }

  void MultiLine(int n, std::string_view line, std::size_t at, const Key& key) {
    const std::string quote(line.substr(at, 3));
    const std::size_t start = at + 3;
    const std::size_t close = ClosingQuote(line, start, quote);
    ProgramOutline* program = nullptr;
    // A repeated `program` key replaces the creature's earlier program.
    if (key.name == "program" && table_ == Table::kCreature)
      program = &outline_.boards.back().creatures.back().program.emplace();
    // A line break right after the opening quotes is not part of the text.
    if (program && (close != std::string_view::npos || start < line.size()))
      program->lines.push_back(
          LineText(n, line, start, close == std::string_view::npos ? line.size() : close));
    if (close == std::string_view::npos) {
      // Set for any key, not just `program`, so that the lines of other multi-line texts are not
      // taken for keys or headers. For those, program_ is null and the text is dropped.
      closer_ = quote;
      program_ = program;
    }
  }

  // { north = 3, east = 5 }: the numbers of an exits table.
  void InlineTable(int n, std::string_view line, std::size_t at, const Key& key) {
    if (table_ != Table::kBoard || key.name != "exits") return;
    // Without a closing brace the items run to the end of the line.
    const std::size_t close = std::min(line.find('}', at), line.size());
    std::size_t item = at + 1;
    while (item < close) {
      const std::size_t comma = std::min(line.find(',', item), close);
      const std::string_view part = line.substr(item, comma - item);
      const std::size_t equals = part.find('=');
      if (equals != std::string_view::npos) {
        const std::string edge(Trim(part.substr(0, equals)));
        // The blanks after "=" are counted by what TrimLeft removes. In exits = { north = 3 } the
        // item starts at 9 and its "=" is 7 further on, so the value is at 9 + 7 + 1 + 1 = 18. An
        // item with nothing after its "=" is kept with an empty range.
        const std::size_t valueAt =
            item + equals + 1 +
            (part.size() - equals - 1 - TrimLeft(part.substr(equals + 1)).size());
        const std::string number(Trim(part.substr(equals + 1)));
        outline_.boards.back().exits.push_back(
            {edge, number, {{n, valueAt}, {n, valueAt + number.size()}}});
      }
      item = comma + 1;
    }
  }

  void Record(ValueText value) {
    // The board, legend and creature cases may use back() because table_ takes those values only
    // once the board or creature exists.
    switch (table_) {
      case Table::kWorld:
        if (value.key == "name") outline_.worldName = std::move(value);
        break;
      case Table::kWorldLegend:
        outline_.legend.push_back(std::move(value));
        break;
      case Table::kBoard:
        if (value.key == "name") outline_.boards.back().name = std::move(value);
        break;
      case Table::kLegend:
        outline_.boards.back().legend.push_back(std::move(value));
        break;
      case Table::kCreature: {
        CreatureOutline& creature = outline_.boards.back().creatures.back();
        if (value.key == "at") creature.at = std::move(value);
        if (value.key == "destination") creature.destination = std::move(value);
        if (value.key == "program_file") creature.programFile = std::move(value);
        break;
      }
      case Table::kOther:
        break;
    }
  }

  SourceOutline outline_;
  Table table_ = Table::kWorld;
  bool oneFile_ = true;
  std::string closer_;  // the quotes that close the multi-line text being read
  // Points into outline_. It stays good while a text is open, because InsideText adds no boards or
  // creatures that could move the program.
  ProgramOutline* program_ = nullptr;
};

}  // namespace

std::size_t ProgramLineText::CharacterAt(std::size_t docByte) const {
  // The first place beyond docByte, less one, is the character holding it. With places 0, 2 and 3,
  // byte 1 gives character 0 and byte 3 gives 2, the line's end.
  const auto after = std::upper_bound(docBytes.begin(), docBytes.end(), docByte);
  if (after == docBytes.begin()) return 0;
  return static_cast<std::size_t>(after - docBytes.begin()) - 1;
}

std::string ProgramOutline::Name() const {
  // Only the first line can name the object.
  if (lines.empty() || lines.front().bytes.empty() || lines.front().bytes.front() != '@') return {};
  return lines.front().bytes.substr(1);
}

std::string ProgramOutline::Code() const {
  std::string code;
  // The last line gets its carriage return too, so a line's index equals the number of returns
  // before it; SendsOf relies on this.
  for (const ProgramLineText& line : lines) code += line.bytes + '\r';
  return code;
}

const ProgramLineText* ProgramOutline::LineAt(int docLine) const {
  for (const ProgramLineText& line : lines)
    if (line.docLine == docLine) return &line;
  return nullptr;
}

SourceOutline OutlineOf(std::string_view text, int boardNumber) {
  Scanner scanner(boardNumber);
  std::size_t start = 0;
  // With "<=" a text that ends in a line feed has one more, empty line, and an empty text has one
  // line.
  for (int n = 0; start <= text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    scanner.Line(n, line);
    start = end + 1;
  }
  return scanner.Take();
}

SourceOutline ProgramFileOutlineOf(std::string_view text) {
  ProgramOutline program;
  std::size_t start = 0;
  // Here "<" is used, so a final line feed does not add an empty line to the program: "a" and a
  // line feed make one line.
  for (int n = 0; start < text.size(); ++n) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    program.lines.push_back(LineText(n, line, 0, line.size()));
    start = end + 1;
  }
  SourceOutline outline;
  outline.programFile = true;
  outline.boards.push_back({0, 0, {}, {}, {}, {}});
  outline.boards.back().creatures.push_back({1, 0, {}, {}, std::move(program), {}});
  return outline;
}

int BoardNumberOfFile(std::string_view fileName) {
  int number = 0;
  std::size_t digits = 0;
  for (; digits < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[digits]));
       ++digits) {
    // Checked before each further digit, which keeps the number from overflowing: it can reach
    // 10009 at most, and longer ones give 0. "12-town.toml" gives 12.
    if (number > 1000) return 0;
    number = number * 10 + (fileName[digits] - '0');
  }
  return number;
}

}  // namespace tessaly::language
