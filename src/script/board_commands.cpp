// Commands that change the board around an object: change, put, shoot and throwstar.
#include <string>

#include "format/catalogue.h"
#include "rules/creature_removal.h"
#include "rules/weapons.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "text/directions.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundObjectShoots = 'k';

// The kinds of a "change": what is changed and into what. -1 where a word was not given.
struct ChangeKinds {
  int colour1 = -1;
  int element1 = -1;
  int colour2 = -1;
  int element2 = -1;
};

ChangeKinds ReadChangeKinds(std::string_view rest) {
  ChangeKinds k;
  int state = 0;
  WordReader words(rest);
  // The reader stops once its running position reaches the end of the argument text.
  std::size_t position = 1;
  // Once both elements are known no later word changes anything.
  while (position < rest.size() && state < 4) {
    const std::string_view word = words.NextView();
    if (word.empty()) break;
    position += word.size() + 1;
    if (word == ".") continue;
    if (const int colour = state == 0 || state == 2 ? LookUpColour(word) : -1; colour >= 0) {
      if (state == 0) {
        k.colour1 = colour;
        state = 1;
      } else if (state == 2) {
        k.colour2 = colour;
        state = 3;
      }
    }
    if (const int element = LookUpElement(word); element >= 0) {
      if (state == 2 || state == 3) {
        k.element2 = element;
        state = 4;
      } else if (state == 0 || state == 1) {
        k.element1 = element;
        state = 2;
      }
    }
  }
  return k;
}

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
      if (const int occupant = at.Get(x, y); occupant != 0 && k.element2 != k.element1) {
        game.creature(game.state.CurrentBoard, occupant).Dead = true;
        at.Set(x, y, 0);
        slotsFull = false;
      }
      if (slotsFull) continue;
      const int foreground = k.colour2 >= 0 ? k.colour2 : tileColour & 0x0F;
      std::uint8_t colour = static_cast<std::uint8_t>((tileColour & 0xF0) | foreground);
      PlaceElement(game, k.element2, x, y, 0, colour, 1);
      // Only a creature without a slot leaves a tile of another element unchanged.
      slotsFull = k.element1 != k.element2 && board.ElementGrid(x, y) == k.element1;
    }
  }
}

void CommandPut(ScriptRun& run) {
  WordReader words(CommandRest(run.line));
  int state = 0;
  int element = -1;
  int colour = -1;
  int direction = kIdle;
  std::string directionText;
  for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
    if (word == ".") continue;
    // Each test applies in some states only; the lookups are made only there.
    if (const int e = state == 1 || state == 2 ? LookUpElement(word) : -1; e >= 0) {
      element = e;
      state = 3;
    }
    if (const int c = state == 1 ? LookUpColour(word) : -1; c >= 0) {
      colour = c;
      state = 2;
    }
    if ((state == 0 || state == 1) && IsDirectionWord(word)) {
      directionText += word;
      directionText += ' ';
      state = 1;
    }
    if (state > 1 && direction == kIdle)
      direction = ParseDirection(run.game, run.slot, directionText);
  }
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
