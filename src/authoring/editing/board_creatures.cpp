/*
 * Keeps a board's creature slots, its creature count and its tile map in step. Closing gaps and
 * removing a creature share one compaction, which shifts live creatures down, rewrites the links
 * between them and rebuilds the map. Adding takes the slot after the live count, so it needs slots
 * without gaps. Placing the player draws on both: it adds a player when slot 1 is dead and removes
 * another creature standing on the target tile.
 */
#include "editing/board_creatures.h"

#include <vector>

#include "codec/board_decoder.h"
#include "editing/element_defaults.h"
#include "format/catalogue.h"

namespace tessaly::editing {

int LiveCreatures(const Game& game, int b) {
  int n = 0;
  for (const Creature& c : game.creatures[b - 1]) n += c.Dead ? 0 : 1;
  return n;
}

namespace {

// Follower and leader name slots; they follow their creatures to new slots.
void RenumberLinks(Game& game, int b, const std::vector<int>& newSlotOf) {
  // Links outside 1..kSlotCount, such as -1, stay as they are. With slot 3 removed, a link to 5
  // becomes 4 and a link to 3 becomes -1.
  auto renumber = [&newSlotOf](std::int16_t& link) {
    if (link >= 1 && link < static_cast<int>(newSlotOf.size()))
      link = static_cast<std::int16_t>(newSlotOf[link] == 0 ? -1 : newSlotOf[link]);
  };
  for (Creature& c : game.creatures[b - 1]) {
    if (c.Dead) continue;
    renumber(c.Follower);
    renumber(c.Leader);
  }
}

// Keeps the creatures for which `keep` holds, in order, in slots 1..n.
template <typename Keep>
void Compact(Game& game, int b, Keep keep) {
  auto& slots = game.creatures[b - 1];
  std::vector<int> newSlotOf(kSlotCount + 1, 0);
  int next = 0;
  // `next` never passes s, so going upwards no creature is overwritten before it has been moved or
  // dropped. A slot left at 0 in newSlotOf has no creature any more.
  for (int s = 1; s <= kSlotCount; ++s) {
    if (slots[s - 1].Dead || !keep(s)) continue;
    newSlotOf[s] = ++next;
    if (next != s) slots[next - 1] = std::move(slots[s - 1]);
    slots[next - 1].Number = static_cast<std::uint8_t>(next);
  }
  // Clears the records behind the last kept creature, moved-from ones included, before links and
  // map are worked out from the slots.
  for (int s = next + 1; s <= kSlotCount; ++s) slots[s - 1] = Creature{};
  RenumberLinks(game, b, newSlotOf);
  game.board(b).CreatureCount = static_cast<std::int16_t>(next);
  RebuildCreatureMap(game, b);
}

}  // namespace

void CloseSlotGaps(Game& game, int b) {
  Compact(game, b, [](int) { return true; });
}

int AddCreature(Game& game, int b, Creature c) {
  // The live count names the next free slot only while there are no gaps: with slots 1 and 3 live
  // it would give 3, which is taken.
  const int slot = LiveCreatures(game, b) + 1;
  if (slot > kSlotCount) return 0;
  c.Dead = false;
  c.Number = static_cast<std::uint8_t>(slot);
  c.NewXloc = c.Xloc;
  c.NewYloc = c.Yloc;
  game.creature(b, slot) = std::move(c);
  game.board(b).CreatureCount = static_cast<std::int16_t>(slot);
  // The place is read back from the slot because `c` has been moved from.
  game.CreatureAt(b).Set(game.creature(b, slot).Xloc, game.creature(b, slot).Yloc,
                         static_cast<std::uint8_t>(slot));
  return slot;
}

// Not meant for slot 1: the next creature would move down into the player's slot.
void RemoveCreature(Game& game, int b, int slot) {
  Compact(game, b, [slot](int s) { return s != slot; });
}

void RebuildCreatureMap(Game& game, int b) {
  CreatureMap& map = game.CreatureAt(b);
  map.Clear();
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creature(b, s);
    if (!c.Dead) map.Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(s));
  }
}

void PlacePlayer(Game& game, int b, int x, int y) {
  Board& board = game.board(b);
  // A new player is made on (x, y) itself, so the steps below see no move and neither give a tile
  // back nor take a new one under it.
  if (game.creature(b, 1).Dead) {
    Creature player = DefaultCreature(kPlayer, x, y);
    player.UnderID = kEmpty;
    player.UnderColor = 0;
    board.ColorGrid(x, y) = DefaultColor(kPlayer);
    AddCreature(game, b, player);
  }
  Creature& player = game.creature(b, 1);
  // Read before the old tile is given back, which would overwrite the colour. A tile that does not
  // show the player gives the default colour instead.
  const std::uint8_t colour =
      board.ElementGrid(player.Xloc, player.Yloc) == kPlayer && InPlayArea(player.Xloc, player.Yloc)
          ? board.ColorGrid(player.Xloc, player.Yloc)
          : DefaultColor(kPlayer);
  if (InPlayArea(player.Xloc, player.Yloc) && (player.Xloc != x || player.Yloc != y)) {
    board.ElementGrid(player.Xloc, player.Yloc) = player.UnderID;
    board.ColorGrid(player.Xloc, player.Yloc) = player.UnderColor;
  }
  // Slot 1 on the target is the player itself and stays. Removing a later slot does not shift slot
  // 1, so references to it still hold.
  const int there = game.CreatureAt(b).Get(x, y);
  if (there > 1) RemoveCreature(game, b, there);
  Creature& moved = game.creature(b, 1);
  if (moved.Xloc != x || moved.Yloc != y) {
    // Only an empty or fake tile is kept under the player; anything else, a wall for instance, is
    // replaced for good and leaves an empty tile when the player moves on.
    const std::uint8_t under = board.ElementGrid(x, y);
    const bool floor = under == kEmpty || under == kFake;
    moved.UnderID = floor ? under : std::uint8_t{kEmpty};
    moved.UnderColor = floor ? board.ColorGrid(x, y) : std::uint8_t{0};
  }
  moved.ID = kPlayer;
  moved.Xloc = moved.NewXloc = static_cast<std::uint8_t>(x);
  moved.Yloc = moved.NewYloc = static_cast<std::uint8_t>(y);
  board.ElementGrid(x, y) = kPlayer;
  board.ColorGrid(x, y) = colour;
  board.EnterX = static_cast<std::uint8_t>(x);
  board.EnterY = static_cast<std::uint8_t>(y);
  // Needed even when no creature was removed, since the map still names slot 1 on the tile the
  // player left.
  RebuildCreatureMap(game, b);
}

void ResetBoard(Game& game, int b) {
  game.board(b) = Board{};
  for (Creature& c : game.creatures[b - 1]) c = Creature{};
  game.CreatureAt(b).Clear();
}

void MakeEmptyBoard(Game& game, int b, const std::string& name) {
  ResetBoard(game, b);
  Board& board = game.board(b);
  board.Loaded = true;
  board.BoardName = name.substr(0, kBoardNameKept);
  board.BoardNameLength = static_cast<std::uint8_t>(board.BoardName.size());
  // Board numbers count from 1 in the records; 1 is no exit.
  board.ExitNorth = board.ExitSouth = board.ExitWest = board.ExitEast = 1;
  // The reset above left slot 1 without a creature, so PlacePlayer makes the player after the ring
  // is laid.
  LayRing(board);
  PlacePlayer(game, b, kPlayWidth / 2, kPlayHeight / 2);
}

}  // namespace tessaly::editing
