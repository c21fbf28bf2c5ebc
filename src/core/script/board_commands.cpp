// Commands that change the board around an object: change, put, shoot and throwstar.
#include <string>

#include "format/catalogue.h"
#include "rules/creature_removal.h"
#include "rules/weapons.h"
#include "script/command_arguments.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "text/directions.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundObjectShoots = 'k';

bool IsPlayersTile(Game& game, int x, int y) {
  const Creature& player = game.player();
  return game.CreatureAt(game.state.CurrentBoard).Get(x, y) == 1 ||
         (player.Xloc == x && player.Yloc == y);
}

// Readies (x, y) for an element an object puts or throws there; false when nothing may go
// there. Nothing goes onto the player, and a creature of another element is taken off
// first, so that none is left hidden beneath. On a tile of the same element the placing
// only recolours it, and its creature stays.
bool ClearForPlacing(Game& game, int element, int x, int y) {
  if (IsPlayersTile(game, x, y)) return false;
  const int b = game.state.CurrentBoard;
  if (game.board(b).ElementGrid(x, y) == element) return true;
  if (const int occupant = game.CreatureAt(b).Get(x, y); occupant != 0)
    TakeOffBoard(game, occupant);
  return true;
}

// The neighbour of (x, y) in a direction, when it lies on the play area.
bool NeighbourOnBoard(int x, int y, int direction) {
  switch (direction) {
    case kNorth:
      return y > 1;
    case kSouth:
      return y < kPlayHeight;
    case kEast:
      return x < kPlayWidth;
    case kWest:
      return x > 1;
    default:
      return false;
  }
}

}  // namespace

void CommandChange(ScriptRun& run) {
  ChangeKinds k = ReadChangeKinds(CommandRest(run.line));
  if (k.element1 < 0) return;
  if (k.element2 < 0) {
    if (k.colour2 < 0) return;
    k.element2 = k.element1;  // a recolouring
  }
  if (k.colour2 < 0) k.colour2 = k.colour1;

  Game& game = run.game;
  Board& board = game.current();
  CreatureMap& at = game.CreatureAt(game.state.CurrentBoard);
  // Once a creature finds no free slot, the next ones cannot either until a replaced
  // creature frees one: a full board would otherwise search every slot for every tile.
  bool slotsFull = false;
  for (int x = 1; x <= kPlayWidth; ++x) {
    for (int y = 1; y <= kPlayHeight; ++y) {
      if (board.ElementGrid(x, y) != k.element1) continue;
      const int tileColour = board.ColorGrid(x, y);
      if (k.colour1 >= 0 && (tileColour & 0x0F) != k.colour1) continue;
      // The player is never changed away: its slot must stay the player's.
      if (IsPlayersTile(game, x, y)) continue;
      // A recolouring keeps the tile's element, so whatever stands there stays, record and all.
      const int killed = k.element2 != k.element1 ? at.Get(x, y) : 0;
      if (killed != 0) {
        game.creature(game.state.CurrentBoard, killed).Dead = true;
        at.Set(x, y, 0);
        slotsFull = false;
      }
      if (slotsFull) continue;
      const int foreground = k.colour2 >= 0 ? k.colour2 : tileColour & 0x0F;
      std::uint8_t colour = static_cast<std::uint8_t>((tileColour & 0xF0) | foreground);
      PlaceElement(game, k.element2, x, y, 0, colour, 1);
      // The new creature stands on empty floor, as removing the killed one would leave it;
      // in the killed one's own slot that removal never comes, and the creature would stand
      // on the killed kind and leave it behind, without a creature, when it walks off.
      if (const int placed = at.Get(x, y); killed != 0 && placed != 0)
        game.creature(game.state.CurrentBoard, placed).UnderID = kEmpty;
      // Only a creature without a slot leaves a tile of another element unchanged.
      slotsFull = k.element1 != k.element2 && board.ElementGrid(x, y) == k.element1;
    }
  }
}

void CommandPut(ScriptRun& run) {
  const PutWords words = ReadPutWords(CommandRest(run.line));
  const int element = words.element;
  const int colour = words.colour;
  int direction = kIdle;
  for (int i = 0; i < words.directionReads && direction == kIdle; ++i)
    direction = ParseDirection(run.game, run.slot, words.directionText);
  run.redrawOwnTile = true;
  if (element < 0 || direction == kIdle) return;

  const Creature& self = run.self();
  if (!NeighbourOnBoard(self.Xloc, self.Yloc, direction)) return;
  // Without a colour word the object's under-element byte stands in, on background 0.
  std::uint8_t colourByte = static_cast<std::uint8_t>(colour >= 0 ? colour : self.UnderID);
  const Step step = StepOfDirection(direction);
  const int x = self.Xloc + step.dx, y = self.Yloc + step.dy;
  if (!ClearForPlacing(run.game, element, x, y)) return;
  PlaceElement(run.game, element, x, y, 0, colourByte, 1);
}

void CommandShoot(ScriptRun& run) {
  run.stop = true;
  const int direction = ParseDirection(run.game, run.slot, CommandRest(run.line));
  if (direction <= kIdle) return;
  const Creature& self = run.self();
  Shoot(run.game, self.Xloc, self.Yloc, direction, 1);
  PlaySFX(run.game, kSoundObjectShoots);
}

void CommandThrowstar(ScriptRun& run) {
  run.stop = true;
  const int direction =
      ParseDirection(run.game, run.slot, std::string(CommandRest(run.line)) + " ");
  if (direction < kNorth || direction > kWest) return;
  const Creature& self = run.self();
  // A star on the border would break the board's outer wall, and a saved game, which keeps
  // only the play area, would lose it: a star thrown outwards goes nowhere, as put does.
  if (!NeighbourOnBoard(self.Xloc, self.Yloc, direction)) return;
  const Step step = StepOfDirection(direction);
  const int x = self.Xloc + step.dx, y = self.Yloc + step.dy;
  if (!ClearForPlacing(run.game, kStar, x, y)) return;
  std::uint8_t colour = 15;
  PlaceElement(run.game, kStar, x, y, direction, colour, 1);
}

}  // namespace tessaly
