// The title board of a fixture world against a committed picture, pixel for pixel. When
// the look changes on purpose, run with TESSALY_UPDATE_GOLDEN=1 to write the new picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "display/board_view.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "png/png_writer.h"
#include "state/game.h"
#include "support/golden_world.h"
#include "support/screen_probe.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

std::filesystem::path GoldenPicture() {
  return testing::SourceDir() / "tests/core/display/golden/title_board.png";
}

TEST(Golden, TitleBoardLooksAsCommitted) {
  const auto world = testing::ScratchDir() / "golden.qor";
  testing::GoldenWorld().WriteTo(world);
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  game->loop.Speed = 5;
  ASSERT_TRUE(LoadWorld(*game, world.string()));
  RedrawBoard(*game, 1);
  const auto actual = testing::ScratchDir() / "title_board.png";
  ASSERT_TRUE(WritePng(actual.string(), kScreenWidth, kScreenHeight, TopDownPixels(game->screen),
                       game->screen.palette));
  if (std::getenv("TESSALY_UPDATE_GOLDEN"))
    std::filesystem::copy_file(actual, GoldenPicture(),
                               std::filesystem::copy_options::overwrite_existing);
  const auto expected = testing::DecodeRgb(GoldenPicture());
  ASSERT_TRUE(expected) << "cannot decode " << GoldenPicture();
  EXPECT_TRUE(*expected == testing::ExpectedRgb(game->screen))
      << "the title board no longer matches " << GoldenPicture() << "; this run drew " << actual;
}

}  // namespace
}  // namespace tessaly
