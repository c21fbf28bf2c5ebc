#include "rules/weapons.h"

#include <optional>

#include "display/board_view.h"
#include "display/status_line.h"
#include "format/catalogue.h"
#include "rules/creature_removal.h"
#include "rules/passability.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundPlayerFires = 'Y';
constexpr std::uint8_t kSoundOuch = 'Z';
constexpr std::uint8_t kSoundPlayerDies = 'm';

// Default colour of an element that never acts, when the caller gives none; -1 keeps the
// tile's present colour; nullopt means the element needs a creature.
std::optional<int> StillElementDefault(int element) {
  switch (element) {
    case kEmpty:
      return 112;
    case kAmmo:
      return 3;
    case kTorch:
      return 6;
    case kEnergizer:
      return 5;
    case kForest:
      return 32;
    case kRicochet:
      return 10;
    case 1:
    case kGem:
    case kKey:
    case kWater:
    case kSolid:
    case kNormal:
    case kBreakable:
    case kBoulder:
    case kSliderNS:
    case kSliderEW:
    case kFake:
    case kInvisible:
    case kLine:
    case 33:
    case 43:
      return -1;
    default:
      return IsTextElement(element) ? std::optional<int>(-1) : std::nullopt;
  }
}

// A door shows the key colour as its background with a white foreground.
std::uint8_t DoorColour(int colour, int tileColour) {
  const int value = colour > 0 ? (colour % 16 - 8) * 16 + 15 : (tileColour % 16) * 16 + 143;
  return static_cast<std::uint8_t>(value & 0xFF);
}

// The creature defaults of one element kind; a colour of -1 keeps the caller's colour.
struct CreatureDefaults {
  std::int16_t cycle;
  int color;
  bool harmful;
  int p1;
  int p2;
};

std::optional<CreatureDefaults> DefaultsOf(int element, int parameter) {
  switch (element) {
    case 2:
    case 3:
      return CreatureDefaults{1, -1, false, 0, 0};
    case kPlayer:
      return CreatureDefaults{1, 31, false, 0, 0};
    case kScroll:
      return CreatureDefaults{1, 9, false, 0, 0};
    case kPassage:
      return CreatureDefaults{3, -1, false, 0, 0};
    case kDuplicator:
      return CreatureDefaults{3, -1, false, 0, 5};
    case kBomb:
      return CreatureDefaults{4, -1, false, 0, 0};
    case kStar:
      return CreatureDefaults{2, 10, true, parameter, 0};
    case kClockwise:
    case kCounter:
      return CreatureDefaults{3, -1, false, 0, 0};
    case kBullet:
      return CreatureDefaults{1, -1, true, parameter, 0};
    case kBlinkWall:
      return CreatureDefaults{1, -1, false, 5, 5};
    case kTransporter:
      return CreatureDefaults{2, -1, false, 0, 0};
    case kBear:
      return CreatureDefaults{3, 6, true, 5, 0};
    case kRuffian:
      return CreatureDefaults{1, 13, true, 5, 5};
    case kObject:
      return CreatureDefaults{3, -1, false, 0, 0};
    case kSlime:
      return CreatureDefaults{3, -1, false, 0, 5};
    case kShark:
      return CreatureDefaults{3, 7, true, 5, 0};
    case kSpinningGun:
      return CreatureDefaults{2, -1, true, 5, 5};
    case kPusher:
      return CreatureDefaults{4, -1, false, 0, 0};
    case kLion:
      return CreatureDefaults{2, 12, true, 5, 0};
    case kTiger:
    case kHead:
      return CreatureDefaults{2, -1, true, 5, 5};
    case kSegment:
      return CreatureDefaults{2, -1, true, 0, 0};
    default:
      return std::nullopt;
  }
}

void ApplyDefaults(Creature& c, int element, int colour, int parameter) {
  const auto defaults = DefaultsOf(element, parameter);
  if (!defaults) return;
  c.Cycle = defaults->cycle;
  if (defaults->color >= 0) c.Color = static_cast<std::uint8_t>(defaults->color);
  if (element == kPassage) c.Color = static_cast<std::uint8_t>(colour / 16 * 16 + 15);
  if (defaults->harmful) c.Harmful = true;
  c.P1 = static_cast<std::uint8_t>(defaults->p1);
  c.P2 = static_cast<std::uint8_t>(defaults->p2);
  c.P3 = 0;
}

void PlaceStill(Game& game, int element, int x, int y, std::uint8_t& colour, int fallback) {
  Board& board = game.current();
  if (element == kDoor) {
    colour = DoorColour(colour, board.ColorGrid(x, y));
  } else if (colour == 0) {
    colour = fallback >= 0 ? static_cast<std::uint8_t>(fallback) : board.ColorGrid(x, y);
  }
  board.ElementGrid(x, y) = static_cast<std::uint8_t>(element);
  board.ColorGrid(x, y) = colour;
  MarkTile(game, game.state.CurrentBoard, x, y);
}

// `s` is the lowest free slot of the current board, 0 when there is none.
void PlaceCreature(Game& game, int s, int element, int x, int y, int direction, std::uint8_t colour,
                   int parameter) {
  if (s == 0) return;
  const int b = game.state.CurrentBoard;
  Board& board = game.board(b);
  Creature& c = game.creature(b, s);
  // A creature killed this tick stands on its tile until its slot's turn takes it off; a
  // slot reused before that takes it off first, or its tile would stay behind, a monster
  // with no creature that blocks every step and every shot for good.
  if (c.Dead && (c.Xloc != 0 || c.Yloc != 0)) RemoveDeadCreature(game, s);
  // A reused slot keeps nothing of its previous occupant.
  c = Creature{};
  game.programIndex.SlotChanged(s);
  c.Color = colour;
  c.Dead = false;
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.UnderID = board.ElementGrid(x, y);
  c.UnderColor = board.ColorGrid(x, y);
  c.Walkdirection = static_cast<std::uint8_t>(direction);
  c.ID = static_cast<std::int16_t>(element);
  c.Number = static_cast<std::uint8_t>(s);
  ApplyDefaults(c, element, colour, parameter);
  board.ElementGrid(x, y) = static_cast<std::uint8_t>(c.ID);
  board.ColorGrid(x, y) = c.Color;
  game.CreatureAt(b).Set(x, y, static_cast<std::uint8_t>(s));
  MarkTile(game, b, x, y);
}

// PlaceElement, with the lowest free slot already found when it is known (0 when not).
void PlaceElementIn(Game& game, int freeSlot, int element, int x, int y, int direction,
                    std::uint8_t& colour, int parameter) {
  if (x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return;
  Board& board = game.current();
  if (board.ElementGrid(x, y) == element) {
    if (colour == 0) colour = board.ColorGrid(x, y);
    board.ColorGrid(x, y) = colour;
    return;
  }
  if (const auto fallback = StillElementDefault(element); fallback || element == kDoor) {
    PlaceStill(game, element, x, y, colour, fallback.value_or(-1));
    return;
  }
  PlaceCreature(game, freeSlot != 0 ? freeSlot : FirstFreeSlot(game), element, x, y, direction,
                colour, parameter);
}

}  // namespace

void Shoot(Game& game, int x, int y, int direction, int shooter) {
  // The search runs for every shot, so its answer is used again below when it still holds.
  int freeSlot = FirstFreeSlot(game);
  if (freeSlot == 0) return;
  GameState& st = game.state;
  if (shooter == 0) {
    if (st.ammo <= 0) {
      if (!st.hints.noAmmo) {
        st.hints.noAmmo = true;
        ShowMessage(game, "You don't have any ammo!", 10);
      }
      return;
    }
    --st.ammo;
    PlaySFX(game, kSoundPlayerFires);
    // A failing sound shows a message box, during which anything may happen.
    freeSlot = 0;
  }
  if (direction < kNorth || direction > kWest) return;
  const Step step = StepOfDirection(direction);
  const int tx = x + step.dx, ty = y + step.dy;
  if (tx < 0 || tx >= kGridWidth || ty < 0 || ty >= kGridHeight) return;
  // Bullets break breakable walls; one fired point-blank breaks the wall at once, as its
  // first step would.
  if (game.current().ElementGrid(tx, ty) == kBreakable) {
    game.current().ElementGrid(tx, ty) = kEmpty;
    PlaySFX(game, ']');
    return;
  }
  if (CanMoveTo(game, tx, ty, kBullet, st.CurrentBoard, 0) != 0) return;
  std::uint8_t white = 15;
  PlaceElementIn(game, freeSlot, kBullet, tx, ty, direction, white, shooter);
}

void PlaceElement(Game& game, int element, int x, int y, int direction, std::uint8_t& colour,
                  int parameter) {
  PlaceElementIn(game, 0, element, x, y, direction, colour, parameter);
}

void HurtPlayer(Game& game) {
  GameState& st = game.state;
  if (game.header.EnergizerTime != 0) return;
  st.health = static_cast<std::int16_t>(st.health - 10);
  if (st.health > 0) {
    ShowMessage(game, "Ouch!", 10);
    PlaySFX(game, kSoundOuch);
  } else {
    PlaySFX(game, kSoundPlayerDies);
    st.health = 0;
    st.GameOver = true;
  }
  DrawStatusLine(game);
}

}  // namespace tessaly
