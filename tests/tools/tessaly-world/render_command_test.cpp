// `tessaly-world render`, run as a program, as a world author would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/golden_world.h"
#include "support/screen_probe.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

// Runs the render command through the shell on a golden world that is written afresh for each
// test. Pictures are decoded to RGB and compared with a stored one, while refusals are told apart
// by exit status: 1 when a file or board fails, 2 when the arguments themselves are wrong.
class RenderCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::GoldenWorld().WriteTo(world); }
  // Runs the tool with the arguments; returns its exit status.
  int Render(const std::string& arguments) {
    const auto tool = testing::BinaryDir() / "tessaly-world";
    // Only the tool and the error file are quoted. The shell splits arguments at spaces, so a path
    // passed in them must contain none.
    const std::string command =
        "'" + tool.string() + "' render " + arguments + " 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // An end that is no normal exit gives -1, which matches no status the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path dir = testing::ScratchDir();
  std::filesystem::path world = dir / "golden.qor";
  std::filesystem::path errors = dir / "errors.txt";
};

TEST_F(RenderCommandTest, PngAndBmpShowTheGoldenTitleBoard) {
  const auto png = dir / "title.png", bmp = dir / "title.bmp";
  ASSERT_EQ(Render(world.string() + " 1 " + png.string()), 0);
  ASSERT_EQ(Render(world.string() + " 1 " + bmp.string()), 0);
  // The comparisons below see only decoded pixels, so the size catches a BMP that shows the same
  // picture but is stored differently.
  EXPECT_EQ(std::filesystem::file_size(bmp), 281878u);
  const auto golden =
      testing::DecodeRgb(testing::SourceDir() / "tests/core/display/golden/title_board.png");
  // Without this check, a missing golden picture and a failed decode of the output could compare
  // as equal.
  ASSERT_TRUE(golden);
  EXPECT_TRUE(testing::DecodeRgb(png) == golden);
  EXPECT_TRUE(testing::DecodeRgb(bmp) == golden);
  const auto upper = dir / "TITLE.PNG";
  ASSERT_EQ(Render(world.string() + " 1 " + upper.string()), 0);
  EXPECT_TRUE(testing::DecodeRgb(upper) == golden);
}

TEST_F(RenderCommandTest, AnotherBoardIsDrawnWithTheTitleStatusLine) {
  const auto png = dir / "room.png";
  ASSERT_EQ(Render(world.string() + " 2 " + png.string()), 0);
  const auto room = testing::DecodeRgb(png);
  ASSERT_TRUE(room);
  EXPECT_NE(room,
            testing::DecodeRgb(testing::SourceDir() / "tests/core/display/golden/title_board.png"));
  // The player of board 2 stands at (30, 12) but is hidden, as on the title screen.
  const std::size_t playerPixel = (11 * 18 + 9) * 600 + 29 * 10 + 5;
  // Cells are 10 by 18 pixels and count from 1, so the centre of (30, 12) is x 295, y 207. That is
  // pixel 207 * 600 + 295 = 124495, whose red byte is at 373485.
  EXPECT_EQ((*room)[playerPixel * 3], 1);  // colour 0 is red 1
}

TEST_F(RenderCommandTest, BadFilesAndArgumentsAreRefused) {
  const auto out = (dir / "out.png").string();
  EXPECT_EQ(Render((dir / "missing.qor").string() + " 1 " + out), 1);
  testing::WriteBytes(dir / "junk.qor", {1, 2, 3});
  EXPECT_EQ(Render((dir / "junk.qor").string() + " 1 " + out), 1);
  EXPECT_EQ(Render(world.string() + " 7 " + out), 1);  // no such board in the world
  EXPECT_EQ(Render(world.string() + " 1 " + (dir / "no/such/out.png").string()), 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  // Board 7 above is a valid number that this world lacks, hence status 1; 0 and 101 are refused
  // as arguments, hence 2.
  EXPECT_EQ(Render(world.string() + " 0 " + out), 2);
  EXPECT_EQ(Render(world.string() + " 101 " + out), 2);
  EXPECT_EQ(Render(world.string() + " one " + out), 2);
  EXPECT_EQ(Render(world.string() + " 1"), 2);
  // Only .png and .bmp, as tessaly-run's --screenshot takes them; nothing else is written.
  for (const char* name : {"r.txt", "picture", "shot.gif", "png"}) {
    EXPECT_EQ(Render(world.string() + " 2 " + (dir / name).string()), 2) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  }
  // Each run overwrites this file, so it holds only what the last refusal printed.
  EXPECT_GT(std::filesystem::file_size(errors), 0u);
}

}  // namespace
}  // namespace tessaly
