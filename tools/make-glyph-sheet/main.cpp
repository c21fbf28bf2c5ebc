// Builds the glyph sheet that ships with the program from GNU Unifont:
//   make-glyph-sheet UNIFONT.hex OUT.bin [PREVIEW.png]
// OUT.bin is the 160 x 288 sheet, one bit per pixel; the preview shows it three times
// as large with the cells on alternating backgrounds.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "block_glyphs.h"
#include "command_line/command_line.h"
#include "glyph_canvas.h"
#include "pixels/cp437_unicode.h"
#include "png/png_writer.h"
#include "unifont_glyphs.h"

namespace tessaly::glyphsheet {
namespace {

bool IsBlank(int n) {
  return n == 0 || n == 32 || n == 255;
}
bool IsDrawnByProgram(int n) {
  return n >= 176 && n <= 223;
}

// Places the font's 8 x 16 glyph with one blank column each side and one row above and
// below.
void PlaceGlyph(GlyphCanvas& canvas, int n, const NarrowGlyph& glyph) {
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 8; ++col)
      if (glyph[row] & (0x80 >> col)) canvas.Set(n, col + 1, row + 1);
}

bool PlaceFontGlyphs(GlyphCanvas& canvas, const std::map<std::uint32_t, NarrowGlyph>& font) {
  bool complete = true;
  for (int n = 0; n < 256; ++n) {
    if (IsBlank(n) || IsDrawnByProgram(n)) continue;
    const auto found = font.find(kCp437ToUnicode[n]);
    if (found == font.end()) {
      std::fprintf(stderr, "make-glyph-sheet: no narrow glyph for code %d (U+%04X)\n", n,
                   kCp437ToUnicode[n]);
      complete = false;
      continue;
    }
    PlaceGlyph(canvas, n, found->second);
  }
  return complete;
}

bool WritePreview(const GlyphCanvas& canvas, const std::string& path) {
  constexpr int kScale = 3;
  const int w = kSheetW * kScale, h = kSheetH * kScale;
  std::vector<std::uint8_t> pixels(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x / kScale, sy = y / kScale;
      const int cell = sx / kCellW + sy / kCellH;
      pixels[y * w + x] = canvas.ink[sy * kSheetW + sx] ? 15 : (cell % 2 ? 1 : 8);
    }
  Palette palette{};
  palette[1] = {0, 0, 96};
  palette[8] = {48, 48, 48};
  palette[15] = {255, 255, 255};
  return WritePng(path, w, h, pixels, palette);
}

struct Files {
  std::string font;
  std::string sheet;
  std::string preview;  // empty for none
};

int Run(const Files& files) {
  const auto font = ReadUnifontHex(files.font);
  if (!font) {
    std::cerr << "make-glyph-sheet: cannot read " << files.font << "\n";
    return 1;
  }
  GlyphCanvas canvas;
  const bool complete = PlaceFontGlyphs(canvas, *font);
  DrawBlockGlyphs(canvas);
  const std::vector<std::uint8_t> packed = PackBits(canvas);
  std::ofstream out(files.sheet, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(packed.data()),
            static_cast<std::streamsize>(packed.size()));
  if (!out.flush()) {
    std::cerr << "make-glyph-sheet: cannot write " << files.sheet << "\n";
    return 1;
  }
  if (!files.preview.empty() && !WritePreview(canvas, files.preview)) {
    std::cerr << "make-glyph-sheet: cannot write " << files.preview << "\n";
    return 1;
  }
  return complete ? 0 : 1;
}

}  // namespace
}  // namespace tessaly::glyphsheet

int main(int argc, char** argv) {
  using namespace tessaly;
  tools::CommandLine line("make-glyph-sheet", "Builds the glyph sheet from GNU Unifont.",
                          "usage: make-glyph-sheet UNIFONT.hex OUT.bin [PREVIEW.png]\n");
  glyphsheet::Files files;
  tools::AddFile(line.app(), "UNIFONT", files.font, "the font, in Unifont's .hex form")->required();
  tools::AddFile(line.app(), "OUT", files.sheet, "the sheet to write, one bit a pixel")->required();
  tools::AddFile(line.app(), "PREVIEW", files.preview, "a PNG of the sheet, three times as large");
  if (const auto status = line.Parse(argc, argv)) return *status;
  return glyphsheet::Run(files);
}
