#include "headless/state_json.h"

#include <cstdio>

#include "display/cp437_unicode.h"
#include "display/scroll_window.h"
#include "world/game.h"

namespace tessaly {

namespace {

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Collects "key": value members of one object, one a line at the given indent.
class ObjectWriter {
 public:
  explicit ObjectWriter(int indent) : indent_(indent) {}
  void Add(std::string_view key, const std::string& value) {
    text_ += first_ ? "\n" : ",\n";
    first_ = false;
    text_ += std::string(indent_ + 2, ' ') + JsonString(key) + ": " + value;
  }
  void Add(std::string_view key, long value) { Add(key, std::to_string(value)); }
  std::string Close() { return "{" + text_ + "\n" + std::string(indent_, ' ') + "}"; }

 private:
  int indent_;
  bool first_ = true;
  std::string text_;
};

std::string Array(const std::vector<std::string>& items, int indent) {
  if (items.empty()) return "[]";
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i ? ",\n" : "\n") + std::string(indent + 2, ' ') + items[i];
  return text + "\n" + std::string(indent, ' ') + "]";
}

std::string InlineArray(const std::vector<std::string>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
  return text + "]";
}

// 25 rows of 120 lower-case hex digits, two per tile of x 1..60.
std::string GridRows(const TileGrid& grid, int indent) {
  std::vector<std::string> rows;
  for (int y = 1; y <= kPlayHeight; ++y) {
    std::string row;
    for (int x = 1; x <= kPlayWidth; ++x) {
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02x", grid(x, y));
      row += digits;
    }
    rows.push_back(JsonString(row));
  }
  return Array(rows, indent);
}

std::string BoardJson(const Board& board) {
  ObjectWriter w(2);
  w.Add("BoardName", JsonString(board.BoardName));
  w.Add("Message", JsonString(board.Message));
  w.Add("MessageTime", board.MessageTime);
  w.Add("Dark", Bool(board.Dark));
  w.Add("ExitNorth", board.ExitNorth);
  w.Add("ExitSouth", board.ExitSouth);
  w.Add("ExitWest", board.ExitWest);
  w.Add("ExitEast", board.ExitEast);
  w.Add("EnterX", board.EnterX);
  w.Add("EnterY", board.EnterY);
  w.Add("ElementGrid", GridRows(board.ElementGrid, 4));
  w.Add("ColorGrid", GridRows(board.ColorGrid, 4));
  return w.Close();
}

std::string CreatureJson(int slot, const Creature& c) {
  ObjectWriter w(4);
  w.Add("slot", slot);
  w.Add("ID", c.ID);
  w.Add("Xloc", c.Xloc);
  w.Add("Yloc", c.Yloc);
  w.Add("Xstep", c.Xstep);
  w.Add("Ystep", c.Ystep);
  w.Add("Cycle", c.Cycle);
  w.Add("Cyclesleft", c.Cyclesleft);
  w.Add("P1", c.P1);
  w.Add("P2", c.P2);
  w.Add("P3", c.P3);
  w.Add("UnderID", c.UnderID);
  w.Add("UnderColor", c.UnderColor);
  w.Add("Pointer", c.Pointer);
  w.Add("Name", JsonString(c.Name));
  w.Add("Walkdirection", c.Walkdirection);
  w.Add("Harmful", Bool(c.Harmful));
  w.Add("Color", c.Color);
  return w.Close();
}

std::string CreaturesJson(Game& game, int b) {
  std::vector<std::string> items;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creature(b, slot);
    if (!c.Dead) items.push_back(CreatureJson(slot, c));
  }
  return Array(items, 2);
}

std::string MessageBoxesJson(const RunRecord& record) {
  std::vector<std::string> items;
  if (record.messageBoxes)
    for (const auto& box : *record.messageBoxes)
      items.push_back("{\"title\": " + JsonString(box.title) +
                      ", \"text\": " + JsonString(box.text) + "}");
  return Array(items, 2);
}

std::string SoundsJson(const RunRecord& record) {
  std::vector<std::string> items;
  if (record.sounds)
    for (const auto& [tick, code] : *record.sounds)
      items.push_back("[" + std::to_string(tick) + ", " + std::to_string(code) + "]");
  return Array(items, 2);
}

// The open window's text lines as the window shows them.
std::string ScrollLinesJson(const Game& game) {
  std::vector<std::string> items;
  if (game.state.ScrollOpen)
    for (const std::string& line : ShownLines(game.scroll.ScrollStoredText))
      items.push_back(JsonString(line));
  return Array(items, 2);
}

void AddCounters(ObjectWriter& w, const GameState& st) {
  w.Add("health", st.health);
  w.Add("ammo", st.ammo);
  w.Add("gems", st.gems);
  w.Add("torches", st.torches);
  w.Add("score", st.score);
  std::vector<std::string> keys, flags;
  for (bool key : st.Keys) keys.push_back(Bool(key));
  for (const auto& flag : st.WorldFlags) flags.push_back(JsonString(flag));
  w.Add("Keys", InlineArray(keys));
  w.Add("WorldFlags", InlineArray(flags));
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte >= 0x7F) {
      // Line ends and code 0 keep their meaning; every other code is the character the
      // screen shows for it.
      const bool control = byte == 0 || byte == '\r' || byte == '\n';
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x",
                    control ? unsigned{byte} : unsigned{kCp437ToUnicode[byte]});
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string StateJson(Game& game, const RunRecord& record) {
  const GameState& st = game.state;
  ObjectWriter w(0);
  w.Add("Mode", st.Mode);
  w.Add("CurrentBoard", st.CurrentBoard);
  w.Add("Running", Bool(st.Running));
  w.Add("GameOver", Bool(st.GameOver));
  w.Add("GameActive", Bool(st.GameActive));
  w.Add("Speed", game.loop.Speed);
  AddCounters(w, st);
  w.Add("EnergizerTime", game.header.EnergizerTime);
  w.Add("ScrollOpen", Bool(st.ScrollOpen));
  w.Add("ScrollTitle", JsonString(game.scroll.ScrollTitle));
  w.Add("ScrollCurrent", game.scroll.ScrollCurrent);
  w.Add("ScrollLines", ScrollLinesJson(game));
  w.Add("MusicString", JsonString(game.music.MusicString));
  w.Add("ticks", game.loop.ticks);
  const bool hasBoard = IsBoardNumber(st.CurrentBoard);
  w.Add("board", hasBoard ? BoardJson(game.board(st.CurrentBoard)) : "null");
  w.Add("creatures", hasBoard ? CreaturesJson(game, st.CurrentBoard) : "[]");
  w.Add("messageBoxes", MessageBoxesJson(record));
  w.Add("sounds", SoundsJson(record));
  return w.Close() + "\n";
}

}  // namespace tessaly
