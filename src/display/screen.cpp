// Placeholder until the renderer lands.
#include "display/screen.h"

#include "world/game.h"

namespace tessaly {

void LoadGlyphs(Screen&, std::span<const std::uint8_t>) {}
std::span<const std::uint8_t> BuiltInGlyphSheet() { return {}; }
bool GlyphPixel(const Screen&, int, int) { return false; }
void PutPixelAll(Screen&, int, int, std::uint8_t) {}
void PutPixelBlinkOff(Screen&, int, int, std::uint8_t) {}
void DrawCell(Screen&, std::uint8_t, int, int, std::uint8_t, std::uint8_t, bool) {}
void DrawText(Screen&, std::string_view, int, int, std::uint8_t, std::uint8_t) {}
void PresentScreen(Game& game, bool phase) {
  if (game.seams.screen)
    game.seams.screen->Present(phase ? game.screen.FrameBlinkOff : game.screen.FrameAll,
                               game.screen.palette);
}
bool SaveScreenshot(const Screen&, const std::string&) { return false; }

}  // namespace tessaly
