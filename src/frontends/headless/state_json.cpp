/*
 * Builds the whole state as one ordered JSON value and then prints it with a layout of its own.
 * StateJson gathers the parts from the small builders, and since the JSON type keeps insertion
 * order, the order of the assignments is the order of the keys in the output. Game text passes
 * through ShownText on its way in, and Write lays out the tree recursively, leaving numbers,
 * strings and keys to Scalar. Reordering assignments or changing a separator changes the bytes
 * that runs are compared by.
 */
#include "headless/state_json.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "display/scroll_window.h"
#include "pixels/cp437_unicode.h"
#include "state/game.h"

namespace tessaly {

namespace {

using Json = nlohmann::ordered_json;

// The text in UTF-8 as the screen shows it: every byte is its code page 437 character,
// except code 0 and the line ends CR and LF, which keep their meaning.
std::string ShownText(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // A plain char may be signed, and a byte of 0x80 or more would then index the table with a
    // negative number.
    const auto byte = static_cast<unsigned char>(ch);
    const bool control = byte == 0 || byte == '\r' || byte == '\n';
    const unsigned code = control ? unsigned{byte} : unsigned{kCp437ToUnicode[byte]};
    if (code < 0x80) {
      // UTF-8 by hand in one, two or three bytes, enough for code page 437: byte 0xE1 is U+00DF
      // and becomes C3 9F, byte 0xDB is U+2588 and becomes E2 96 88.
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// A number, true, false, null or a string, in plain ASCII; line ends are written as
// \u000d and \u000a, as the runner always has.
std::string Scalar(const Json& value) {
  const std::string text = value.dump(-1, ' ', true);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char escaped = text[++i];
    out += escaped == 'r' ? "\\u000d" : escaped == 'n' ? "\\u000a" : std::string{'\\', escaped};
  }
  return out;
}

// One member or item a line at two more spaces each level, or the whole value on one line.
enum class Layout { kLines, kOneLine, kItemsOnOneLine };

// The short records of fixed shape (the keys, the flags, each message box and each sound)
// read best on one line.
Layout LayoutOf(const std::string& key) {
  if (key == "Keys" || key == "WorldFlags") return Layout::kOneLine;
  if (key == "messageBoxes" || key == "sounds") return Layout::kItemsOnOneLine;
  return Layout::kLines;
}

void Write(std::string& out, const Json& value, int indent, Layout layout) {
  if (!value.is_structured()) {
    out += Scalar(value);
    return;
  }
  const bool object = value.is_object();
  if (value.empty()) {
    out += object ? "{}" : "[]";
    return;
  }
  const bool oneLine = layout == Layout::kOneLine;
  const std::string lead = oneLine ? "" : "\n" + std::string(indent + 2, ' ');
  // Array items take this layout, while the members of an object spread over lines choose theirs
  // by key. So "sounds" puts each [tick, code] pair on its own line, and once a value is on one
  // line everything inside it is too.
  const Layout itemLayout =
      oneLine || layout == Layout::kItemsOnOneLine ? Layout::kOneLine : Layout::kLines;
  out += object ? '{' : '[';
  bool first = true;
  for (const auto& member : value.items()) {
    out += first ? lead : (oneLine ? ", " : "," + lead);
    first = false;
    if (object) out += Scalar(member.key()) + ": ";
    Write(out, member.value(), indent + 2,
          object && !oneLine ? LayoutOf(member.key()) : itemLayout);
  }
  if (!oneLine) out += "\n" + std::string(indent, ' ');
  out += object ? '}' : ']';
}

// 25 rows of 120 lower-case hex digits, two per tile of x 1..60.
Json GridRows(const TileGrid& grid) {
  Json rows = Json::array();
  for (int y = 1; y <= kPlayHeight; ++y) {
    std::string row;
    for (int x = 1; x <= kPlayWidth; ++x) {
      // Room for two digits and the closing NUL.
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02x", grid(x, y));
      row += digits;
    }
    rows.push_back(row);
  }
  return rows;
}

Json BoardJson(const Board& board) {
  Json j;
  // Raw bytes of 0x80 and up are seldom valid UTF-8, and dump throws on a string that is not, so
  // names and messages are converted before they are stored.
  j["BoardName"] = ShownText(board.BoardName);
  j["Message"] = ShownText(board.Message);
  j["MessageTime"] = board.MessageTime;
  j["Dark"] = board.Dark;
  j["ExitNorth"] = board.ExitNorth;
  j["ExitSouth"] = board.ExitSouth;
  j["ExitWest"] = board.ExitWest;
  j["ExitEast"] = board.ExitEast;
  j["EnterX"] = board.EnterX;
  j["EnterY"] = board.EnterY;
  j["ElementGrid"] = GridRows(board.ElementGrid);
  j["ColorGrid"] = GridRows(board.ColorGrid);
  return j;
}

Json CreatureJson(int slot, const Creature& c) {
  Json j;
  j["slot"] = slot;
  j["ID"] = c.ID;
  j["Xloc"] = c.Xloc;
  j["Yloc"] = c.Yloc;
  j["Xstep"] = c.Xstep;
  j["Ystep"] = c.Ystep;
  j["Cycle"] = c.Cycle;
  j["Cyclesleft"] = c.Cyclesleft;
  j["P1"] = c.P1;
  j["P2"] = c.P2;
  j["P3"] = c.P3;
  j["UnderID"] = c.UnderID;
  j["UnderColor"] = c.UnderColor;
  j["Pointer"] = c.Pointer;
  j["Name"] = ShownText(c.Name);
  j["Walkdirection"] = c.Walkdirection;
  j["Harmful"] = c.Harmful;
  j["Color"] = c.Color;
  return j;
}

Json CreaturesJson(Game& game, int b) {
  Json items = Json::array();
  // Slots count from 1 and dead ones are left out, so an item's place in the array is not its
  // slot: with slot 2 dead, the second item has "slot" 3 if that one lives.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creature(b, slot);
    if (!c.Dead) items.push_back(CreatureJson(slot, c));
  }
  return items;
}

Json MessageBoxesJson(const RunRecord& record) {
  Json items = Json::array();
  // A record that was not kept (null) gives the same empty array as one with nothing in it.
  if (record.messageBoxes)
    for (const auto& box : *record.messageBoxes)
      items.push_back(Json{{"title", ShownText(box.title)}, {"text", ShownText(box.text)}});
  return items;
}

Json SoundsJson(const RunRecord& record) {
  Json items = Json::array();
  if (record.sounds)
    for (const auto& [tick, code] : *record.sounds) items.push_back(Json::array({tick, code}));
  return items;
}

// The open window's text lines as the window shows them.
Json ScrollLinesJson(const Game& game) {
  Json items = Json::array();
  // A closed window gives an empty array, though StateJson writes its title and current line
  // either way.
  if (game.state.ScrollOpen)
    for (const std::string& line : ShownLines(game.scroll.ScrollStoredText))
      items.push_back(ShownText(line));
  return items;
}

void AddCounters(Json& j, const GameState& st) {
  j["health"] = st.health;
  j["ammo"] = st.ammo;
  j["gems"] = st.gems;
  j["torches"] = st.torches;
  j["score"] = st.score;
  j["Keys"] = st.Keys;
  // Starting from an array makes an empty list print as [] and not null. The reference points into
  // j, whose ordered members sit in a vector, so adding another key to j while it is in use could
  // leave it dangling.
  Json& flags = j["WorldFlags"] = Json::array();
  for (const auto& flag : st.WorldFlags) flags.push_back(ShownText(flag));
}

}  // namespace

std::string JsonString(std::string_view text) {
  return Scalar(ShownText(text));
}

std::string StateJson(Game& game, const RunRecord& record) {
  const GameState& st = game.state;
  Json j;
  j["Mode"] = st.Mode;
  j["CurrentBoard"] = st.CurrentBoard;
  j["Running"] = st.Running;
  j["GameOver"] = st.GameOver;
  j["GameActive"] = st.GameActive;
  j["Speed"] = game.loop.Speed;
  AddCounters(j, st);
  j["EnergizerTime"] = game.header.EnergizerTime;
  j["ScrollOpen"] = st.ScrollOpen;
  j["ScrollTitle"] = ShownText(game.scroll.ScrollTitle);
  j["ScrollCurrent"] = game.scroll.ScrollCurrent;
  j["ScrollLines"] = ScrollLinesJson(game);
  j["MusicString"] = ShownText(game.music.MusicString);
  j["ticks"] = game.loop.ticks;
  // The number is checked before it picks a board; outside the valid range "board" is null and
  // "creatures" is empty, so both keys are still there.
  const bool hasBoard = IsBoardNumber(st.CurrentBoard);
  j["board"] = hasBoard ? BoardJson(game.board(st.CurrentBoard)) : Json();
  j["creatures"] = hasBoard ? CreaturesJson(game, st.CurrentBoard) : Json::array();
  j["messageBoxes"] = MessageBoxesJson(record);
  j["sounds"] = SoundsJson(record);
  std::string out;
  Write(out, j, 0, Layout::kLines);
  return out + "\n";
}

}  // namespace tessaly
