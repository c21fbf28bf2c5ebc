// What happens when a creature steps onto an occupied tile: the dispatch by mover, and the
// rules of sharks and of every mover without rules of its own.
#include "rules/touch.h"

#include <algorithm>
#include <string>
#include <utility>

#include "format/catalogue.h"
#include "rules/passability.h"
#include "rules/touch_rules.h"
#include "rules/weapons.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundBoulder = 92;

int SharkTouches(Game& game, int board, Creature& shark) {
  const int e = game.board(board).ElementGrid(shark.NewXloc, shark.NewYloc);
  if (e == kWater) return kProceed;
  if (e == kPlayer) {
    HurtPlayer(game);
    shark.Dead = true;
  }
  return kCancelled;
}

bool IsPushable(int e) {
  switch (e) {
    case kKey:
    case kAmmo:
    case kGem:
    case kTorch:
    case kEnergizer:
    case kBomb:
    case kPlayer:
      return true;
    default:
      return false;
  }
}

// The creature a pushed tile shows. The tile map names the later slot of a shared tile:
// the passage a player arrived by, under the player, who is what the tile shows.
int ShownCreature(Game& game, int board, int x, int y, int element, int named) {
  const Creature& player = game.creature(board, 1);
  if (element == kPlayer && !player.Dead && player.Xloc == x && player.Yloc == y) return 1;
  return named;
}

// Monsters, stars, objects moving by script and every other mover.
int CreatureTouches(Game& game, int board, int slot, Creature& mover) {
  const int x = mover.NewXloc;
  const int y = mover.NewYloc;
  const int e = game.board(board).ElementGrid(x, y);
  if (e == kEmpty || e == kFake) return kProceed;
  if (e == kBoulder || e == kSliderNS || e == kSliderEW) {
    PlaySFX(game, kSoundBoulder);
    return kProceed;
  }
  if (!IsPushable(e)) return kCancelled;
  if (mover.Harmful) {
    HurtPlayer(game);
    mover.Dead = true;
    return kCancelled;
  }
  // Pushing reads the mover's slot, so it must see the target as limited here.
  Creature& stored = game.creature(board, slot);
  stored.NewXloc = mover.NewXloc;
  stored.NewYloc = mover.NewYloc;
  const int named = game.CreatureAt(board).Get(x, y);
  const int pushed = ShownCreature(game, board, x, y, e, named);
  if (!PushAhead(game, slot, pushed)) return kCancelled;
  // Shoved off the passage it arrived by, the player leaves the passage behind, and the
  // mover does not step onto it.
  return pushed == named ? kProceed : kCancelled;
}

// The rules work on a copy of the mover that replaces the slot afterwards, undoing what
// they did to the slot meanwhile. No rule reads or changes a program or a name, so those
// stay in the slot and are never copied: this runs for nearly every step.
Creature CopyWithoutText(Creature& record) {
  std::string code, name;
  code.swap(record.Code);
  name.swap(record.Name);
  Creature copy = record;
  record.Code.swap(code);
  record.Name.swap(name);
  return copy;
}

void StoreBackWithoutText(Creature& record, Creature& copy) {
  copy.Code.swap(record.Code);
  copy.Name.swap(record.Name);
  record = std::move(copy);
}

void LimitToPlayArea(Creature& mover) {
  mover.NewXloc = static_cast<std::uint8_t>(std::clamp<int>(mover.NewXloc, 1, kPlayWidth));
  mover.NewYloc = static_cast<std::uint8_t>(std::clamp<int>(mover.NewYloc, 1, kPlayHeight));
}

}  // namespace

int TouchTile(Game& game, int board, int slot) {
  if (!IsBoardNumber(board) || !IsSlotNumber(slot)) return kCancelled;
  Creature& stored = game.creature(board, slot);
  if (stored.NewXloc == stored.Xloc && stored.NewYloc == stored.Yloc) return kProceed;
  Creature mover = CopyWithoutText(stored);
  int result = kCancelled;
  if (mover.ID == kPlayer) {
    result = PlayerTouches(game, board, mover);
  } else {
    LimitToPlayArea(mover);
    if (mover.ID == kShark) {
      result = SharkTouches(game, board, mover);
    } else if (mover.ID == kBullet) {
      result = BulletTouches(game, board, slot, mover);
    } else {
      result = CreatureTouches(game, board, slot, mover);
    }
  }
  StoreBackWithoutText(game.creature(board, slot), mover);
  return result;
}

}  // namespace tessaly
