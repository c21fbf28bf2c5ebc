#include "source/creature_source.h"

#include <algorithm>
#include <limits>

#include "format/catalogue.h"
#include "format/world_header_io.h"
#include "source/problem_codes.h"
#include "source/text_codec.h"
#include "source/tile_words.h"

namespace tessaly::authoring {
namespace {

constexpr long kLeast16 = std::numeric_limits<std::int16_t>::min();
constexpr long kMost16 = std::numeric_limits<std::int16_t>::max();

const std::vector<std::string_view> kCreatureKeys = {
    "program_file", "at",      "element",     "step",        "cycle",  "p1",
    "p2",           "p3",      "destination", "follower",    "leader", "under",
    "instruction",  "program", "bound_to",    "code_length", "allow"};

// What a creature's table says beyond its record: how to find its program and element.
struct Pending {
  std::optional<int> element;
  std::optional<long> boundTo;
  const toml::node* boundNode = nullptr;
  std::vector<SourcePlace> programLines;  // where each line of the program stands
};

std::optional<std::pair<int, int>> ReadPosition(const Fields& fields, const ArtPlaces& places) {
  const toml::node* node = fields.Node("at");
  if (!node) {
    fields.Error(codes::kBadPlace, "a creature needs its tile: at = [x, y]");
    return std::nullopt;
  }
  if (const auto anchor = node->value_exact<std::string>()) {
    const auto read = NextCharacter(*anchor);
    if (!read || read->size != anchor->size()) {
      fields.Error(*node, codes::kBadPlace, "at needs [x, y] or one character of the tiles");
      return std::nullopt;
    }
    const auto found = places.find(read->codePoint);
    const std::size_t count = found == places.end() ? 0 : found->second.size();
    if (count != 1) {
      fields.Error(*node, codes::kPlaceNotOnce,
                   "the character \"" + *anchor + "\" stands " + std::to_string(count) +
                       " times in the tiles, not once");
      return std::nullopt;
    }
    return found->second.front();
  }
  const toml::array* pair = node->as_array();
  if (!pair || pair->size() != 2) {
    fields.Error(*node, codes::kBadPlace, "at needs [x, y] or one character of the tiles");
    return std::nullopt;
  }
  const auto x = NumberValue(*pair->get(0), 1, kPlayWidth, fields, "at x");
  const auto y = NumberValue(*pair->get(1), 1, kPlayHeight, fields, "at y");
  if (!x || !y) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(*x), static_cast<int>(*y));
}

void ReadUnder(const Fields& fields, Creature& c) {
  const toml::node* node = fields.Node("under");
  if (!node) return;
  const auto words = node->value_exact<std::string>();
  const auto tile =
      words ? ReadTileWords(*words, std::nullopt)
            : Failure{"under needs a tile in quotes, such as \"empty\" or \"water blue\""};
  if (!tile) {
    fields.Error(*node, codes::kUnknownTile, "under: " + tile.reason());
    return;
  }
  c.UnderID = tile->element;
  c.UnderColor = tile->colour;
}

std::optional<int> ReadElement(const Fields& fields) {
  const toml::node* node = fields.Node("element");
  if (!node) return std::nullopt;
  const auto words = node->value_exact<std::string>();
  const auto element = words ? ReadElementWord(*words) : std::nullopt;
  if (!element)
    fields.Error(*node, codes::kBadValue, "element needs an element's name, such as \"object\"");
  return element;
}

// A passage's board is stored from 0 in a byte: 1 to 256 build, and a board past the
// world's own is the checker's to report. Out of that range, the world's boards are named.
std::optional<long> ReadDestination(const Fields& fields, int boards) {
  const toml::node* node = fields.Node("destination");
  if (!node) return std::nullopt;
  const auto value = node->value_exact<std::int64_t>();
  if (value && *value >= 1 && *value <= 256) return static_cast<long>(*value);
  fields.Error(*node, codes::kBadValue,
               "destination needs a board of this world, a whole number from 1 to " +
                   std::to_string(std::max(boards, 1)));
  return std::nullopt;
}

void ReadParameters(const Fields& fields, int boards, Creature& c) {
  c.P1 = static_cast<std::uint8_t>(fields.Number("p1", 0, 255).value_or(0));
  c.P2 = static_cast<std::uint8_t>(fields.Number("p2", 0, 255).value_or(0));
  c.P3 = static_cast<std::uint8_t>(fields.Number("p3", 0, 255).value_or(0));
  if (const auto destination = ReadDestination(fields, boards)) {
    if (fields.Has("p3"))
      fields.Error(*fields.Node("destination"), codes::kDestinationAndP3, "give destination or p3");
    c.P3 = static_cast<std::uint8_t>(*destination - 1);
  }
}

// A program from a file of the source folder, its lines the file's: the same bytes as the
// file's text written inline as the program.
void ReadProgramFile(const Fields& fields, const SourceContext& context, Creature& c,
                     Pending& pending) {
  const toml::node* node = fields.Node("program_file");
  if (!node) return;
  const auto name = node->value_exact<std::string>();
  if (!name) {
    fields.Error(*node, codes::kBadValue,
                 "program_file needs the file's name in quotes: \"programs/guard.txt\"");
    return;
  }
  const auto text = context.programFiles->Text(*name);
  auto stored = text ? StoredText(*text) : Result<std::string>(text.failure());
  if (stored && stored->size() > static_cast<std::size_t>(kMost16))
    stored = Failure{"the program file " + *name + " holds " + std::to_string(stored->size()) +
                     " characters, and a program at most " + std::to_string(kMost16)};
  if (!stored) {
    fields.Error(*node, codes::kProgramFile, stored.reason());
    return;
  }
  c.Code = *std::move(stored);
  c.Length = static_cast<std::int16_t>(c.Code.size());
  const std::string file = context.programFiles->PathOf(*name);
  const auto breaks = static_cast<int>(std::count(c.Code.begin(), c.Code.end(), kLineEnd));
  for (int k = 0; k <= breaks; ++k) pending.programLines.push_back({file, 1 + k, 1});
}

// The program's text, its lines separated by carriage returns as the game keeps them.
void ReadProgram(const Fields& fields, Creature& c, Pending& pending) {
  const toml::node* node = fields.Node("program");
  if (!node) return;
  auto text = TextValue(*node, kMost16, fields, "the program");
  if (!text) return;
  c.Code = *text;
  c.Length = static_cast<std::int16_t>(c.Code.size());
  const int first = FirstTextLine(*node, fields.document());
  const auto breaks = static_cast<int>(std::count(c.Code.begin(), c.Code.end(), kLineEnd));
  // Escaped line breaks, or a typed ♪, put several program lines on one source line.
  const bool lineForLine = first + breaks == static_cast<int>(node->source().end.line);
  const SourcePlace opening = fields.PlaceOf(*node);
  // A program that starts on its own line has each line from the line's start.
  const int column = lineForLine && first > opening.line ? 1 : 0;
  for (int k = 0; k <= breaks; ++k)
    pending.programLines.push_back(lineForLine ? SourcePlace{opening.file, first + k, column}
                                               : SourcePlace{opening.file, opening.line});
}

// A stored length of -k, k below the slot, makes the loaded creature share the program of
// the one k slots earlier and forgets the number: bound_to is how a source says that.
bool SharesWhenLoaded(long length, int slot) {
  return length < 0 && -length < slot;
}

void ReadLinks(const Fields& fields, Creature& c, Pending& pending, int slot) {
  if (fields.Has("program") + fields.Has("program_file") + fields.Has("bound_to") +
          fields.Has("code_length") >
      1) {
    // Which one was meant is the author's to say: the others are not read on.
    fields.Error(codes::kProgramTwice,
                 "give a creature one of program, program_file, bound_to and code_length");
    return;
  }
  const auto code = fields.Number("code_length", kLeast16, 0);
  const auto bound = fields.Number("bound_to", 1, kSlotCount);
  if (code && SharesWhenLoaded(*code, slot))
    fields.Error(*fields.Node("code_length"), codes::kCodeLength,
                 "code_length of creature " + std::to_string(slot) + " needs 0 or " +
                     std::to_string(-slot) + " and below: " + std::to_string(*code) +
                     " would run the program of creature " + std::to_string(slot + *code) +
                     " (write bound_to for that)");
  else if (code)
    c.Length = static_cast<std::int16_t>(*code);
  if (bound) {
    pending.boundTo = *bound;
    pending.boundNode = fields.Node("bound_to");
  }
}

Creature ReadCreature(const Fields& fields, const SourceContext& context, const ArtPlaces& places,
                      Pending& pending, int slot, bool savedGame) {
  Creature c;
  const auto at = ReadPosition(fields, places).value_or(std::pair<int, int>(1, 1));
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(at.first);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(at.second);
  const auto step = fields.Pair("step", kLeast16, kMost16).value_or(std::pair<long, long>{});
  c.Xstep = static_cast<std::int16_t>(step.first);
  c.Ystep = static_cast<std::int16_t>(step.second);
  c.Cycle = c.Cyclesleft =
      static_cast<std::int16_t>(fields.Number("cycle", kLeast16, kMost16).value_or(1));
  ReadParameters(fields, context.boards, c);
  c.Follower = static_cast<std::int16_t>(fields.Number("follower", kLeast16, kMost16).value_or(-1));
  c.Leader = static_cast<std::int16_t>(fields.Number("leader", kLeast16, kMost16).value_or(-1));
  ReadUnder(fields, c);
  // Loading starts a negative position at 0, and only a saved game keeps -1: a source may
  // not name a position that its own world would not keep.
  const long least = savedGame ? -1 : 0;
  c.Currentinst =
      static_cast<std::int16_t>(fields.Number("instruction", least, kMost16).value_or(0));
  c.Pointer = c.Currentinst;
  ReadProgram(fields, c, pending);
  ReadProgramFile(fields, context, c, pending);
  ReadLinks(fields, c, pending, slot);
  pending.element = ReadElement(fields);
  c.Number = static_cast<std::uint8_t>(slot);
  c.Dead = false;
  return c;
}

// A bound creature runs the program of the creature it names, which must have its own: it
// gets a copy, as every creature read from a world does. The board's record stores the
// copies once, shared, where they would not fit it each.
void BindPrograms(const Fields& board, int b, Game& game, std::vector<Pending>& pending) {
  const int n = static_cast<int>(pending.size());
  for (int slot = 1; slot <= n; ++slot) {
    Pending& mine = pending[static_cast<std::size_t>(slot - 1)];
    if (!mine.boundTo) continue;
    const int other = static_cast<int>(*mine.boundTo);
    if (other > n || other == slot || game.creature(b, other).Code.empty() ||
        pending[static_cast<std::size_t>(other - 1)].boundTo) {
      board.Error(*mine.boundNode, codes::kBoundTo,
                  "bound_to needs another creature of this board (1 to " + std::to_string(n) +
                      ") with a program of its own");
      continue;
    }
    Creature& c = game.creature(b, slot);
    c.Code = game.creature(b, other).Code;
    c.Length = static_cast<std::int16_t>(c.Code.size());
    mine.programLines = pending[static_cast<std::size_t>(other - 1)].programLines;
  }
}

}  // namespace

std::vector<int> DerivedElements(const Game& game, int b, int creatures) {
  std::vector<int> elements;
  CreatureMap top;
  const auto& slots = game.creatures[static_cast<std::size_t>(b - 1)];
  for (int slot = 1; slot <= creatures; ++slot) {
    const Creature& c = slots[static_cast<std::size_t>(slot - 1)];
    const int above = top.Get(c.Xloc, c.Yloc);
    elements.push_back(
        above ? slots[static_cast<std::size_t>(above - 1)].UnderID
              : game.boards[static_cast<std::size_t>(b - 1)].ElementGrid(c.Xloc, c.Yloc));
    top.Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(slot));
  }
  return elements;
}

void ReadCreatures(const Fields& board, int b, const SourceContext& context, Game& game,
                   const ArtPlaces& places, SourceMap& map) {
  const toml::node* node = board.Node("creature");
  if (!node) return;
  const toml::array* list = node->as_array();
  if (!list || !list->is_array_of_tables()) {
    board.Error(*node, codes::kBadValue, "creatures are written as [[creature]] tables");
    return;
  }
  std::vector<Pending> pending;
  int slot = 0;
  for (const toml::node& entry : *list) {
    if (++slot > kSlotCount) {
      board.Error(entry, codes::kTooManyCreatures,
                  "a board holds at most 255 creatures; this is creature " + std::to_string(slot));
      break;
    }
    const Fields fields(*entry.as_table(), board.document(), board.problems(), kCreatureKeys);
    pending.emplace_back();
    game.creature(b, slot) = ReadCreature(fields, context, places, pending.back(), slot,
                                          game.header.SavedGameMark == kSavedGameMark);
    map.SetCreature(b, slot, fields.Place());
    NoteKeys(fields, b, slot, {"destination", "p3", "p1"}, map);
    map.allowed.AllowForCreature(b, slot, AllowedCodes(fields));
  }
  const int n = static_cast<int>(pending.size());
  BindPrograms(board, b, game, pending);
  const std::vector<int> derived = DerivedElements(game, b, n);
  for (int s = 1; s <= n; ++s) {
    Creature& c = game.creature(b, s);
    const Pending& mine = pending[static_cast<std::size_t>(s - 1)];
    c.ID =
        static_cast<std::int16_t>(mine.element.value_or(derived[static_cast<std::size_t>(s - 1)]));
    if (!mine.programLines.empty()) map.SetProgram(b, s, mine.programLines);
  }
  game.board(b).CreatureCount = static_cast<std::int16_t>(n);
}

}  // namespace tessaly::authoring
