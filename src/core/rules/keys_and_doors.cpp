// Keys and doors: a key's colour is its foreground, a door's its background.
#include <string>

#include "display/status_line.h"
#include "format/catalogue.h"
#include "rules/touch_rules.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr int kMessageTicks = 10;

// Bright and dark shades of a colour open the same door; 0 is black.
int ColourIndex(int nibble) {
  // Shades 4 and 12 both give 4, and 8 counts as black like 0. A nibble thus always gives an index
  // from 0 to 7 into Keys.
  return nibble > 7 ? nibble - 8 : nibble;
}

std::string ColourWord(int index) {
  return std::string(ColorName(index));
}

}  // namespace

int KeyTouched(Game& game, int board, int x, int y) {
  Board& tiles = game.board(board);
  // Colour 28 has foreground 12, so it is key 4.
  const int k = ColourIndex(tiles.ColorGrid(x, y) % 16);
  bool& held = game.state.Keys[k];
  int result = kProceed;
  if (k == 0) {
    // Unlike the other colours, a black key already held stays on its tile but does not cancel the
    // step.
    if (held) {
      PlaySFX(game, 'i');
      ShowMessage(game, "You already have the black key!", kMessageTicks);
    } else {
      RaiseCounter(game.state.gems, 256);
      held = true;
      ShowMessage(game, "You now have the black key.", kMessageTicks);
      tiles.ElementGrid(x, y) = kEmpty;
    }
  } else if (held) {
    PlaySFX(game, 'i');
    ShowMessage(game, "You already have the " + ColourWord(k) + " key.", kMessageTicks);
    result = kCancelled;
  } else {
    PlaySFX(game, 'R');
    held = true;
    ShowMessage(game, "You now have the " + ColourWord(k) + " key.", kMessageTicks);
    // The tile is emptied before the step is carried out, so the mover notes an empty tile beneath
    // it, not the key.
    tiles.ElementGrid(x, y) = kEmpty;
  }
  DrawStatusLine(game);
  return result;
}

int DoorTouched(Game& game, int board, int x, int y) {
  Board& tiles = game.board(board);
  // Colour 79 has background 4, so it needs key 4.
  const int d = ColourIndex(tiles.ColorGrid(x, y) / 16);
  const std::string name = d == 0 ? "black" : ColourWord(d);
  bool& held = game.state.Keys[d];
  if (!held) {
    ShowMessage(game, "The " + name + " door is locked!", kMessageTicks);
    PlaySFX(game, 'd');
    return kCancelled;
  }
  // Opening uses up the key: a second door of that colour stays locked until another key is found.
  held = false;
  tiles.ElementGrid(x, y) = kEmpty;
  ShowMessage(game, "The " + name + " door is now open.", kMessageTicks);
  DrawStatusLine(game);
  PlaySFX(game, 'U');
  return kProceed;
}

}  // namespace tessaly
