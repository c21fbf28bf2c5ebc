#include "block_glyphs.h"

#include <algorithm>
#include <array>

namespace tessaly::glyphsheet {

namespace {

enum Line : int { kNone = 0, kSingle = 1, kDouble = 2 };

struct Arms {
  Line up, down, left, right;
};

// Codes 179 to 218 by the lines leaving the cell towards each edge.
constexpr std::array<Arms, 40> kBoxArms = {{
    {kSingle, kSingle, kNone, kNone},      // 179
    {kSingle, kSingle, kSingle, kNone},    // 180
    {kSingle, kSingle, kDouble, kNone},    // 181
    {kDouble, kDouble, kSingle, kNone},    // 182
    {kNone, kDouble, kSingle, kNone},      // 183
    {kNone, kSingle, kDouble, kNone},      // 184
    {kDouble, kDouble, kDouble, kNone},    // 185
    {kDouble, kDouble, kNone, kNone},      // 186
    {kNone, kDouble, kDouble, kNone},      // 187
    {kDouble, kNone, kDouble, kNone},      // 188
    {kDouble, kNone, kSingle, kNone},      // 189
    {kSingle, kNone, kDouble, kNone},      // 190
    {kNone, kSingle, kSingle, kNone},      // 191
    {kSingle, kNone, kNone, kSingle},      // 192
    {kSingle, kNone, kSingle, kSingle},    // 193
    {kNone, kSingle, kSingle, kSingle},    // 194
    {kSingle, kSingle, kNone, kSingle},    // 195
    {kNone, kNone, kSingle, kSingle},      // 196
    {kSingle, kSingle, kSingle, kSingle},  // 197
    {kSingle, kSingle, kNone, kDouble},    // 198
    {kDouble, kDouble, kNone, kSingle},    // 199
    {kDouble, kNone, kNone, kDouble},      // 200
    {kNone, kDouble, kNone, kDouble},      // 201
    {kDouble, kNone, kDouble, kDouble},    // 202
    {kNone, kDouble, kDouble, kDouble},    // 203
    {kDouble, kDouble, kNone, kDouble},    // 204
    {kNone, kNone, kDouble, kDouble},      // 205
    {kDouble, kDouble, kDouble, kDouble},  // 206
    {kSingle, kNone, kDouble, kDouble},    // 207
    {kDouble, kNone, kSingle, kSingle},    // 208
    {kNone, kSingle, kDouble, kDouble},    // 209
    {kNone, kDouble, kSingle, kSingle},    // 210
    {kDouble, kNone, kNone, kSingle},      // 211
    {kSingle, kNone, kNone, kDouble},      // 212
    {kNone, kSingle, kNone, kDouble},      // 213
    {kNone, kDouble, kNone, kSingle},      // 214
    {kDouble, kDouble, kSingle, kSingle},  // 215
    {kSingle, kSingle, kDouble, kDouble},  // 216
    {kSingle, kNone, kSingle, kNone},      // 217
    {kNone, kSingle, kNone, kSingle},      // 218
}};

// Strokes are two pixels thick. A single line runs through the middle (columns 4-5,
// rows 8-9); a double line has two strokes with a two-pixel gap (columns 2-3 and 6-7,
// rows 6-7 and 10-11).
struct Span {
  int from, to;
};

// Where an arm's strokes start and end along its own axis, given the lines across it.
// `from_edge_start` is true for the up and left arms, which run from the first pixel.
Span ArmSpan(Line arm, Line across_a, Line across_b, bool from_edge_start, int length) {
  const Line across = std::max(across_a, across_b);
  const bool through = across_a != kNone && across_b != kNone;
  const int mid = length / 2 - 1;  // the first of the two middle pixels
  int reach = 0;                   // 0 meets in the middle, -2 stops short, +2 goes past
  if (across == kDouble && arm == kSingle) reach = through ? -2 : 2;  // near line or far one
  if (across == kSingle && arm == kDouble) reach = through ? -2 : 0;
  if (from_edge_start) return {0, mid + 1 + reach};
  return {mid - reach, length - 1};
}

void DrawStrokes(GlyphCanvas& c, int n, bool vertical, Line line, Span span) {
  auto stroke = [&](int at) {
    if (vertical)
      c.Fill(n, at, span.from, at + 1, span.to);
    else
      c.Fill(n, span.from, at, span.to, at + 1);
  };
  const int mid = vertical ? kCellW / 2 - 1 : kCellH / 2 - 1;
  if (line == kSingle) stroke(mid);
  if (line == kDouble) {
    stroke(mid - 2);
    stroke(mid + 2);
  }
}

// Cells with double lines both ways are drawn as thick bars with the gaps cut out, which
// gives the proper inner and outer corners.
void DrawAllDouble(GlyphCanvas& c, int n, const Arms& a) {
  if (a.up) c.Fill(n, 2, 0, 7, 11);
  if (a.down) c.Fill(n, 2, 6, 7, 17);
  if (a.left) c.Fill(n, 0, 6, 7, 11);
  if (a.right) c.Fill(n, 2, 6, 9, 11);
  if (a.up) c.Clear(n, 4, 0, 5, 9);
  if (a.down) c.Clear(n, 4, 8, 5, 17);
  if (a.left) c.Clear(n, 0, 8, 5, 9);
  if (a.right) c.Clear(n, 4, 8, 9, 9);
}

void DrawBox(GlyphCanvas& c, int n, const Arms& a) {
  const bool doubleVertical = a.up == kDouble || a.down == kDouble;
  const bool doubleHorizontal = a.left == kDouble || a.right == kDouble;
  if (doubleVertical && doubleHorizontal) return DrawAllDouble(c, n, a);
  if (a.up) DrawStrokes(c, n, true, a.up, ArmSpan(a.up, a.left, a.right, true, kCellH));
  if (a.down) DrawStrokes(c, n, true, a.down, ArmSpan(a.down, a.left, a.right, false, kCellH));
  if (a.left) DrawStrokes(c, n, false, a.left, ArmSpan(a.left, a.up, a.down, true, kCellW));
  if (a.right) DrawStrokes(c, n, false, a.right, ArmSpan(a.right, a.up, a.down, false, kCellW));
}

// Light, medium and dark shades as dot patterns whose period divides the cell, so that
// neighbouring cells continue the pattern.
void DrawShades(GlyphCanvas& c) {
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      if (x % 2 == 0 && y % 2 == 0) c.Set(176, x, y);
      if ((x + y) % 2 == 0) c.Set(177, x, y);
      if (!(x % 2 == 1 && y % 2 == 1)) c.Set(178, x, y);
    }
}

void DrawBlocks(GlyphCanvas& c) {
  c.Fill(219, 0, 0, kCellW - 1, kCellH - 1);
  c.Fill(220, 0, kCellH / 2, kCellW - 1, kCellH - 1);
  c.Fill(221, 0, 0, kCellW / 2 - 1, kCellH - 1);
  c.Fill(222, kCellW / 2, 0, kCellW - 1, kCellH - 1);
  c.Fill(223, 0, 0, kCellW - 1, kCellH / 2 - 1);
}

}  // namespace

void DrawBlockGlyphs(GlyphCanvas& canvas) {
  DrawShades(canvas);
  for (int i = 0; i < static_cast<int>(kBoxArms.size()); ++i) DrawBox(canvas, 179 + i, kBoxArms[i]);
  DrawBlocks(canvas);
}

}  // namespace tessaly::glyphsheet
