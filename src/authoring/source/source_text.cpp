/*
 * Turns the records of a loaded world back into source text: WorldText writes the world's own
 * fields, BoardText one board with its tiles, texts and creatures. Most fields are written just
 * where they differ from a default, so a reader of the text has to assume the same defaults. The
 * order of output matters: in TOML a key belongs to the table header above it, so a board's plain
 * keys come before its legend, text and creature tables. The helpers append to one stream and
 * share no other state.
 */
#include "source/source_text.h"

#include <algorithm>
#include <sstream>

#include "format/catalogue.h"
#include "source/art_writer.h"
#include "source/creature_source.h"
#include "source/text_codec.h"
#include "source/tile_words.h"
#include "source/toml_text.h"

namespace tessaly::authoring {
namespace {

// Both numbers count from 1 while the arrays count from 0. Nothing is checked here, so a caller
// must pass a board and slot that exist.
const Creature& SlotOf(const Game& game, int b, int slot) {
  return game.creatures[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(slot - 1)];
}

std::string TrimBlanks(std::string text) {
  // For a text of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A text field written as its text, blanks after it left out, and its length byte where
// that is not the text's length.
void PutText(std::ostream& out, const std::string& key, const std::string& stored, int length) {
  // The length is compared with the trimmed text in stored bytes, not in UTF-8. "Town" followed by
  // blanks with length 4 gives the name alone; with length 6 it also gives name_length = 6.
  const std::string text = TrimBlanks(stored);
  if (!text.empty()) out << key << " = " << Quoted(ShownText(text)) << "\n";
  if (length != static_cast<int>(text.size())) out << key << "_length = " << length << "\n";
}

void PutNumber(std::ostream& out, const std::string& key, long value, long fallback) {
  if (value != fallback) out << key << " = " << value << "\n";
}

std::string HeaderTextOf(const HeaderText& field) {
  // Takes the whole fixed field and not just the bytes its length covers, so text beyond a short
  // length is kept; the length is written separately.
  return TrimBlanks(std::string(field.text.data(), field.text.size()));
}

std::string FlagValue(const HeaderText& flag) {
  const std::string text = HeaderTextOf(flag);
  // "KEY" with length 3 becomes a plain string, with length 5 the table { text = "KEY", length = 5
  // }.
  if (flag.length == text.size()) return Quoted(ShownText(text));
  return "{ text = " + Quoted(ShownText(text)) + ", length = " + std::to_string(flag.length) + " }";
}

void PutFlags(std::ostream& out, const WorldHeader& h) {
  HeaderText unset;
  unset.Assign("");
  // Flags are known by their position. Unset ones are dropped from the end only; with the first
  // and third set, the unset second is still written.
  std::size_t used = h.FlagText.size();
  while (used > 0 && h.FlagText[used - 1] == unset) --used;
  if (used == 0) return;
  out << "flags = [";
  for (std::size_t k = 0; k < used; ++k) out << (k ? ", " : "") << FlagValue(h.FlagText[k]);
  out << "]\n";
}

void PutKeys(std::ostream& out, const WorldHeader& h) {
  // A colour name can express just 0 or 255. One byte of another value, say 1, switches the whole
  // list to numbers.
  const bool named = std::all_of(h.keys.begin(), h.keys.end(),
                                 [](std::uint8_t key) { return key == 0 || key == 255; });
  if (std::all_of(h.keys.begin(), h.keys.end(), [](std::uint8_t key) { return key == 0; })) return;
  out << "keys = [";
  bool first = true;
  for (std::size_t k = 0; k < h.keys.size(); ++k) {
    // A name says which key it is, so keys not held can be skipped. Numbers count by position, so
    // there the zeros have to stay.
    if (named && h.keys[k] == 0) continue;
    out << (first ? "" : ", ");
    first = false;
    if (named)
      out << Quoted(ColorName(static_cast<int>(k) + 1));
    else
      out << int{h.keys[k]};
  }
  out << "]\n";
}

void PutReserved(std::ostream& out, const WorldHeader& h) {
  // Only the zeros at the end go: 0, 5, 0, 0 is written as [0, 5].
  std::size_t used = h.Reserved.size();
  while (used > 0 && h.Reserved[used - 1] == 0) --used;
  if (used == 0) return;
  out << "reserved = [";
  for (std::size_t k = 0; k < used; ++k) out << (k ? ", " : "") << int{h.Reserved[k]};
  out << "]\n";
}

void PutExits(std::ostream& out, const Board& board) {
  // Targets are written as stored, unlike the start board and a passage's destination, which gain
  // 1 on the way out. A target of 1 is the one left out.
  const std::pair<const char*, int> exits[] = {{"north", board.ExitNorth},
                                               {"south", board.ExitSouth},
                                               {"west", board.ExitWest},
                                               {"east", board.ExitEast}};
  std::string list;
  for (const auto& [name, target] : exits)
    if (target != 1)
      list += (list.empty() ? "" : ", ") + std::string(name) + " = " + std::to_string(target);
  if (!list.empty()) out << "exits = { " << list << " }\n";
}

// The program text with its lines as source lines.
std::string ProgramText(const std::string& code) {
  // The code page shows the line separator, the carriage return, as a note: lines are
  // split on the byte itself.
  std::string lines;
  std::size_t start = 0;
  // Runs one step past the last byte so that the text after the final separator is written too:
  // "a\rb" gives two lines, and "a\r" ends in a line break.
  for (std::size_t i = 0; i <= code.size(); ++i) {
    if (i < code.size() && code[i] != '\r') continue;
    lines += ShownText(std::string_view(code).substr(start, i - start));
    if (i < code.size()) lines += '\n';
    start = i + 1;
  }
  return lines;
}

void PutProgram(std::ostream& out, const Game& game, int b, int slot) {
  const Creature& c = SlotOf(game, b, slot);
  // A creature without program text may still have a nonzero length in its record, which would be
  // lost if it were not written here.
  if (c.Code.empty()) {
    PutNumber(out, "code_length", c.Length, 0);
    return;
  }
  // A program that an earlier creature has too is the same program, bound: the board's
  // record stores it as the writer stores copies, so the build gives the same record.
  for (int other = 1; other < slot; ++other) {
    // The search goes upwards, so equal programs in slots 2, 5 and 9 make both 5 and 9 name slot
    // 2. Empty programs never get here.
    const Creature& earlier = SlotOf(game, b, other);
    if (!earlier.Dead && earlier.Code == c.Code) {
      out << "bound_to = " << other << "\n";
      return;
    }
  }
  out << "program = " << MultiLine(ProgramText(c.Code)) << "\n";
}

void PutCreature(std::ostream& out, const Game& game, int b, int slot, int derived,
                 const std::string& table) {
  const Creature& c = SlotOf(game, b, slot);
  out << "\n[[" << table << "creature]]  # " << slot << "\n";
  out << "at = [" << int{c.Xloc} << ", " << int{c.Yloc} << "]\n";
  // The element is written only where it differs from the derived one that BoardText passes in.
  if (c.ID != derived) out << "element = " << Quoted(ElementWord(c.ID)) << "\n";
  PutNumber(out, "cycle", c.Cycle, 1);
  if (c.Xstep != 0 || c.Ystep != 0) out << "step = [" << c.Xstep << ", " << c.Ystep << "]\n";
  PutNumber(out, "p1", c.P1, 0);
  PutNumber(out, "p2", c.P2, 0);
  // For a passage P3 holds a board number less one. It is written even when P3 is 0, as
  // destination = 1.
  if (c.ID == kPassage)
    out << "destination = " << c.P3 + 1 << "\n";
  else
    PutNumber(out, "p3", c.P3, 0);
  // For follower and leader -1 is the value left out, so a 0 is written.
  PutNumber(out, "follower", c.Follower, -1);
  PutNumber(out, "leader", c.Leader, -1);
  if (c.UnderID != 0 || c.UnderColor != 0)
    out << "under = " << Quoted(TileWords({c.UnderID, c.UnderColor})) << "\n";
  PutNumber(out, "instruction", c.Currentinst, 0);
  PutProgram(out, game, b, slot);
}

int LiveCreatures(const Game& game, int b) {
  // Counts up to the first dead slot, so a live creature behind a gap is not counted and BoardText
  // does not write it. The bound is tested first to keep the slot in range.
  int n = 0;
  while (n < kSlotCount && !SlotOf(game, b, n + 1).Dead) ++n;
  return n;
}

}  // namespace

std::string WorldText(const LoadedWorld& world) {
  const WorldHeader& h = world.stored;
  std::ostringstream out;
  PutText(out, "name", std::string(h.WorldName.text.data(), h.WorldName.text.size()),
          h.WorldName.length);
  // The fallback follows the number of boards: with three boards a stored 1, shown as 2, is left
  // out; with a single board a stored 0 is.
  PutNumber(out, "start_board", h.StartBoard + 1, world.boards >= 2 ? 2 : 1);
  // The usual count is one more than the boards present, capped at kBoardCount: three boards leave
  // out a 4.
  PutNumber(out, "board_count", h.BoardCount, std::min(world.boards + 1, kBoardCount));
  PutNumber(out, "health", h.health, 100);
  PutNumber(out, "ammo", h.ammo, 0);
  PutNumber(out, "gems", h.gems, 0);
  PutNumber(out, "torches", h.torches, 0);
  PutNumber(out, "score", h.score, 0);
  PutKeys(out, h);
  PutNumber(out, "energizer_time", h.EnergizerTime, 0);
  PutFlags(out, h);
  PutNumber(out, "spare_counter", h.SpareCounter, 0);
  PutNumber(out, "time_field", h.TimeField, 0);
  PutNumber(out, "saved_game_mark", h.SavedGameMark, 0);
  PutNumber(out, "unused_25", h.Unused25, 0);
  PutNumber(out, "unused_262", h.Unused262, 0);
  PutReserved(out, h);
  return out.str();
}

std::string BoardText(const Game& game, int b, const std::string& table) {
  const Board& board = game.boards[static_cast<std::size_t>(b - 1)];
  std::ostringstream out;
  PutText(out, "name", board.BoardName, board.BoardNameLength);
  if (board.Dark) out << "dark = true\n";
  PutExits(out, board);
  PutText(out, "message", board.Message, board.MessageLength);
  const int n = LiveCreatures(game, b);
  // Slot 1 supplies the default entry point, so an entry line appears only when the board's
  // differs from where that creature stands. Without live creatures the default is 0, 0.
  const Creature& first = game.creatures[static_cast<std::size_t>(b - 1)][0];
  const int entryX = n > 0 ? first.Xloc : 0;
  const int entryY = n > 0 ? first.Yloc : 0;
  if (board.EnterX != entryX || board.EnterY != entryY)
    out << "entry = [" << int{board.EnterX} << ", " << int{board.EnterY} << "]\n";
  PutNumber(out, "spare_byte_1", board.SpareByte1, 0);
  PutNumber(out, "spare_byte_2", board.SpareByte2, 0);
  PutNumber(out, "spare_word", board.SpareWord, 0);
  // The same runs go to the art writer and to the text tables below, so the two must be made from
  // one list.
  const std::vector<TextRun> runs = TextRuns(board);
  const WrittenArt art = WriteTileArt(board, runs);
  // With the prefix "board." the header reads [board.legend], which TOML attaches to the latest
  // [[board]] entry.
  out << "tiles = " << MultiLine(art.rows) << "\n\n[" << table << "legend]\n" << art.legend;
  for (const TextRun& run : runs)
    out << "\n[[" << table << "text]]\nat = [" << run.x << ", " << run.y
        << "]\ncolour = " << Quoted(TextColourWord(run.element))
        << "\ntext = " << Quoted(ShownText(run.glyphs)) << "\n";
  // Holds one element for each live creature in slot order, hence the index slot - 1 below.
  const std::vector<int> derived = DerivedElements(game, b, n);
  for (int slot = 1; slot <= n; ++slot)
    PutCreature(out, game, b, slot, derived[static_cast<std::size_t>(slot - 1)], table);
  return out.str();
}

}  // namespace tessaly::authoring
