/*
 * Works out how a board tile looks without painting it. LookOfTile picks a rule by element: some
 * looks depend on the creature in the tile's slot, lines on their four neighbours, text on the
 * colour byte, and the rest take their glyph from GlyphOf. A case that lacks a creature or holds a
 * value outside its table breaks out of the switch to that same default.
 */
#include "display/tile_look.h"

#include <array>
#include <cassert>

#include "format/catalogue.h"
#include "state/game.h"

namespace tessaly {

namespace {

// The low four bits are the foreground and the high four the background: colour 30 gives 14 on 1.
TileLook ColouredBy(std::uint8_t glyph, std::uint8_t colour) {
  return {glyph, static_cast<std::uint8_t>(colour % 16), static_cast<std::uint8_t>(colour / 16),
          true};
}

// The player is hidden on the title; while paused it alternates with what lies beneath.
TileLook PlayerLook(Game& game, int b, int slot, std::uint8_t colour) {
  const GameState& st = game.state;
  if (slot == 1 && st.Mode != kModePlaying) return {32, 0, 0, true};
  if (st.Running || st.PlayerBlink) return ColouredBy(2, colour);
  const Creature& player = game.creature(b, 1);
  return ColouredBy(GlyphOf[player.UnderID], player.UnderColor);
}

// Reads one tile beyond (x, y) on each side, so the grid needs a border around the playable tiles.
int LineNeighbours(const Board& board, int x, int y) {
  const TileGrid& e = board.ElementGrid;
  return (e(x - 1, y) == kLine ? 1 : 0) | (e(x + 1, y) == kLine ? 2 : 0) |
         (e(x, y - 1) == kLine ? 4 : 0) | (e(x, y + 1) == kLine ? 8 : 0);
}

// Text tiles carry their glyph in the colour byte; white text sits on black.
TileLook TextLook(std::uint8_t element, std::uint8_t colour) {
  // The element id sets the background: kBlueText gives 1 and the next id 2.
  const int background = element == kWhiteText ? 0 : element - kBlueText + 1;
  return {colour, 15, static_cast<std::uint8_t>(background), false};
}

}  // namespace

std::uint8_t LineGlyph(int neighbours) {
  static constexpr std::array<std::uint8_t, 16> kGlyphs = {249, 181, 198, 205, 208, 188, 200, 202,
                                                           210, 187, 201, 203, 186, 185, 204, 206};
  assert(neighbours >= 0 && neighbours < 16);
  // West and north give 1 + 4 = 5, glyph 188. The mask keeps the index inside the table where
  // assert is compiled out.
  return kGlyphs[neighbours & 15];
}

TileLook LookOfTile(Game& game, int b, int x, int y, std::uint8_t element, std::uint8_t colour,
                    int slot) {
  switch (element) {
    case kEmpty:
      return {32, 0, 0, true};
    case kPlayer:
      return PlayerLook(game, b, slot, colour);
    case kDuplicator: {
      // A step the table does not have (only a damaged file holds one) shows the default.
      const int step = slot == 0 ? -1 : game.creature(b, slot).P1;
      if (step < 0 || step >= static_cast<int>(DuplicatorGlyphs.size())) break;
      return ColouredBy(DuplicatorGlyphs[step], colour);
    }
    case kTransporter: {
      const Creature* c = slot == 0 ? nullptr : &game.creature(b, slot);
      if (!c || c->Pointer < 0 || c->Pointer >= static_cast<int>(TransporterGlyphs.size())) break;
      return ColouredBy(TransporterGlyphs[c->Pointer][DirectionOfStep(c->Xstep, c->Ystep)], colour);
    }
    case kLine:
      return ColouredBy(LineGlyph(LineNeighbours(game.board(b), x, y)), colour);
    case kObject:
      if (slot == 0) break;
      return ColouredBy(game.creature(b, slot).P1, colour);
    default:
      if (IsTextElement(element)) return TextLook(element, colour);
      break;
  }
  return ColouredBy(GlyphOf[element], colour);
}

}  // namespace tessaly
