// The player's touch rules: what each element does when the player walks into it.
#include <string_view>

#include "display/board_view.h"
#include "display/status_line.h"
#include "format/catalogue.h"
#include "rules/touch.h"
#include "rules/touch_rules.h"
#include "rules/weapons.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "text/label_messages.h"
#include "text/labels.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundBoulder = 92;
constexpr int kHintTicks = 20;
constexpr int kMessageTicks = 10;

// An explanation shown the first time in the run only.
void Hint(Game& game, bool& shown, std::string_view text, int ticks) {
  // Each flag lives in game.state.hints and is passed by reference, so setting it here silences
  // every later call for the same item.
  if (shown) return;
  shown = true;
  ShowMessage(game, text, ticks);
}

// Taken once on entry to PlayerTouches and not refreshed, so slot names whoever stood there before
// any rule ran.
struct Target {
  int x;
  int y;
  int slot;  // the creature standing on the tile, 0 for none
};

// Changes only the element; the tile's colour and its creature entry stay as they were.
void Empty(Game& game, int board, const Target& t) {
  game.board(board).ElementGrid(t.x, t.y) = kEmpty;
}

// The end of every item pickup: its sound, its one-time explanation, the new counts.
int FinishPickup(Game& game, std::uint8_t sound, bool& hintShown, std::string_view hint) {
  PlaySFX(game, sound);
  Hint(game, hintShown, hint, kHintTicks);
  DrawStatusLine(game);
  return kProceed;
}

// RaiseCounter caps each count at 32767: a score of 32765 plus 10 becomes 32767, not a negative
// number.
int TakeGem(Game& game, int board, const Target& t) {
  Empty(game, board, t);
  RaiseCounter(game.state.health, 1);
  RaiseCounter(game.state.gems, 1);
  RaiseCounter(game.state.score, 10);
  return FinishPickup(game, 'V', game.state.hints.gem, "Gems give you health!");
}

int TakeAmmo(Game& game, int board, const Target& t) {
  Empty(game, board, t);
  RaiseCounter(game.state.ammo, 5);
  return FinishPickup(game, 'W', game.state.hints.ammo, "Ammunition - 5 shots per container.");
}

int TakeTorch(Game& game, int board, const Target& t) {
  Empty(game, board, t);
  RaiseCounter(game.state.torches, 1);
  return FinishPickup(game, 'X', game.state.hints.torch,
                      "Torch - used for lighting in the underground.");
}

int TakeEnergizer(Game& game, int board, const Target& t, const Creature& player) {
  Empty(game, board, t);
  // Played before the countdown starts: nothing sounds while the player is energized.
  PlaySFX(game, 'f');
  // While this is nonzero HurtPlayer returns at once, so TouchHarmful kills the creature at no
  // cost in health.
  game.header.EnergizerTime = 50;
  SendLabel(game, "#all:energize", player.Number);
  return kProceed;
}

int FindInvisibleWall(Game& game, int board, const Target& t) {
  // Now an ordinary wall, the tile takes the default case on the next touch and blocks silently,
  // so the message appears once per wall.
  game.board(board).ElementGrid(t.x, t.y) = kNormal;
  MarkTile(game, board, t.x, t.y);
  PlaySFX(game, 'S');
  ShowMessage(game, "You are blocked by an invisible wall.", kMessageTicks);
  return kCancelled;
}

int ReadScroll(Game& game, int board, const Target& t) {
  Creature& scroll = game.creature(board, t.slot);
  PlaySFX(game, 'T');
  // Rewinds the script so that reading starts at its beginning.
  scroll.Pointer = 0;
  scroll.Name = "Scroll";
  game.runObjectScript(game, t.slot);
  // Fetched again by slot, so nothing here relies on the earlier reference after the script has
  // run.
  game.creature(board, t.slot).Dead = true;
  return kProceed;
}

int UseTransporterTile(Game& game, int board, const Target& t, Creature& player) {
  // Works on slot 1, not on the copy in `player`; the slot still holds the attempted step, from
  // which the direction is worked out.
  if (!UseTransporter(game, t.slot)) return kCancelled;
  PlaySFX(game, 'o');
  // The transporter wrote the landing tile into the player's slot.
  const Creature& stored = game.creature(board, 1);
  // TouchTile later overwrites the slot with this copy, so the landing must be carried over or it
  // would be lost. Stepping east from (10, 5) into an east-facing transporter at (11, 5) with a
  // free tile beyond gives (12, 5).
  player.NewXloc = stored.NewXloc;
  player.NewYloc = stored.NewYloc;
  return kProceed;
}

int TouchObject(Game& game, int board, const Target& t) {
  // An object with a nonzero P2 ignores the touch; either way the player stays put.
  if (game.creature(board, t.slot).P2 == 0) JumpToLabel(game, board, t.slot, ":touch");
  return kCancelled;
}

int TouchHarmful(Game& game, int board, const Target& t) {
  // Plain walls end up here through the default case: with no creature on them, they just block.
  if (t.slot == 0) return kCancelled;
  Creature& other = game.creature(board, t.slot);
  if (!other.Harmful) return kCancelled;
  // The creature dies by the contact whether or not the player is hurt, and the step goes ahead.
  other.Dead = true;
  HurtPlayer(game);
  return kProceed;
}

// The rules that take their data from a creature on the tile.
int TouchCreatureTile(Game& game, int board, int e, const Target& t, Creature& player) {
  // Such a tile with nobody on it is an inert obstacle.
  if (t.slot == 0) return kCancelled;
  // The caller passes four elements only, so the default is kObject.
  switch (e) {
    case kScroll:
      return ReadScroll(game, board, t);
    case kPassage:
      return PassageTouched(game, board, t.slot);
    case kTransporter:
      return UseTransporterTile(game, board, t, player);
    default:
      return TouchObject(game, board, t);
  }
}

}  // namespace

// `player` is the copy that replaces slot 1 afterwards; a rule that must redirect the step has to
// change this copy. Unlike other movers, the player is not limited to the play area first, so
// border tiles can reach this switch.
int PlayerTouches(Game& game, int board, Creature& player) {
  const Target t{player.NewXloc, player.NewYloc,
                 game.CreatureAt(board).Get(player.NewXloc, player.NewYloc)};
  if (t.x >= kGridWidth || t.y >= kGridHeight) return kCancelled;
  const int e = game.board(board).ElementGrid(t.x, t.y);
  switch (e) {
    case kEmpty:
      return kProceed;
    case kWater:
      PlaySFX(game, 'e');
      ShowMessage(game, "Your path is blocked by water.", kMessageTicks);
      return kCancelled;
    case kForest:
      Empty(game, board, t);
      PlaySFX(game, 'c');
      return kProceed;
    // This rule only sounds and permits the step; it does not move the tile itself.
    case kBoulder:
    case kSliderNS:
    case kSliderEW:
      PlaySFX(game, kSoundBoulder);
      return kProceed;
    case kFake:
      Hint(game, game.state.hints.fakeWall, "A fake wall - secret passage!", kMessageTicks);
      return kProceed;
    case kKey:
      return KeyTouched(game, board, t.x, t.y);
    case kDoor:
      return DoorTouched(game, board, t.x, t.y);
    case kGem:
      return TakeGem(game, board, t);
    case kAmmo:
      return TakeAmmo(game, board, t);
    case kTorch:
      return TakeTorch(game, board, t);
    case kEnergizer:
      return TakeEnergizer(game, board, t, player);
    case kInvisible:
      return FindInvisibleWall(game, board, t);
    // These four need the creature's own data, so they share the check for an empty slot.
    case kScroll:
    case kPassage:
    case kTransporter:
    case kObject:
      return TouchCreatureTile(game, board, e, t, player);
    default:
      return TouchHarmful(game, board, t);
  }
}

}  // namespace tessaly
