// tessaly-world build and decompile, run as a user runs them.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

TEST(WorldToolSource, DecompileThenBuildGivesTheWorldBack) {
  const auto folder = ScratchDir();
  const auto demo = BundledWorld("demo");
  const auto source = folder / "demo";
  auto run = RunProgram("tessaly-world", {"decompile", demo.string(), source.string()}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(source / "world.toml"));
  run = RunProgram("tessaly-world", {"build", source.string(), (folder / "again.qor").string()},
                   folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(folder / "again.qor"), ReadFile(demo));
  // A decompile never writes over a source.
  run = RunProgram("tessaly-world", {"decompile", demo.string(), source.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
}

TEST(WorldToolSource, ABuildWithErrorsReportsThemAllAndWritesNothing) {
  const auto folder = ScratchDir();
  const auto source = folder / "bad.toml";
  std::ofstream(source) << "nmae = \"X\"\n[[board]]\ndark = 2\n";
  const auto out = folder / "bad.qor";
  const auto run = RunProgram("tessaly-world", {"build", source.string(), out.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, source.string() + ":1: error: unknown key \"nmae\"\n" + source.string() +
                         ":3: error: dark needs true or false\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

// A source is built and checked in one step, and each finding names its source line.
TEST(WorldToolSource, CheckOfASourcePointsAtItsLines) {
  const auto folder = ScratchDir();
  const auto source = folder / "w.toml";
  std::ofstream(source) << "name = \"W\"\nallow = [\"invisible-tile\", \"invisible-object\"]\n"
                           "[[board]]\nname = \"Title\"\n[[board.creature]]\nat = [30, 20]\n"
                           "[[board]]\nname = \"Hall\"\ntiles = \'\'\'\n@B\n\'\'\'\n"
                           "[board.legend]\n\"@\" = \"player\"\n\"B\" = \"object white\"\n"
                           "[[board.creature]]\nat = \"@\"\n"
                           "[[board.creature]]\nat = \"B\"\nprogram = \'\'\'\n@keeper\n#end\n"
                           "#sned\n\'\'\'\n";
  auto run = RunProgram("tessaly-world", {"check", source.string()}, folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, source.string() +
                         ":22: error: #sned is no command, and this program has no label :sned\n");

  std::ofstream(source) << "nmae = \"X\"\n";
  run = RunProgram("tessaly-world", {"check", source.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind(source.string() + ":1: error: unknown key \"nmae\"\n", 0), 0u) << run.out;
}

// A source where a world file is expected, and a world file where a source is, are said
// to be what they are, with the command that takes them.
TEST(WorldToolSource, ASourceAndAWorldFileInEachOthersPlaceNameTheRightCommand) {
  const auto folder = ScratchDir();
  const auto source = folder / "w.toml";
  std::ofstream(source) << "[[board]]\n";
  const std::string built = "is a world source, not a world file: tessaly-world build ";
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"info", source.string()}, built},
      {{"dump", (folder).string(), "1"}, built},
      {{"decompile", source.string(), (folder / "out").string()}, "is a world source already"},
      {{"build", BundledWorld("demo").string(), (folder / "w.qor").string()},
       "this is a world file, not a source: tessaly-world decompile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const auto run = RunProgram("tessaly-world", c.args, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  const auto run = RunProgram("tessaly-run", {source.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(built), std::string::npos) << run.err;
}

// What the tools print of a source, or of a world's programs, never drives the terminal.
TEST(WorldToolSource, MessagesShowControlCharactersEscaped) {
  const auto folder = ScratchDir();
  const auto source = folder / "w.toml";
  std::ofstream(source) << "\"\\u001b]0;owned\\u0007\" = 1\n[[board]]\n";
  auto run =
      RunProgram("tessaly-world", {"build", source.string(), (folder / "w.qor").string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, source.string() + ":1: error: unknown key \"\\x1b]0;owned\\x07\"\n");

  std::ofstream(source) << "[[board]]\n[[board]]\n[[board.creature]]\nat = [1, 1]\n"
                           "[[board.creature]]\nat = [2, 2]\nelement = \"object\"\n"
                           "program = \"@a\\n#\\u001b[2J\"\n";
  run = RunProgram("tessaly-world", {"check", source.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("#\\x1b[2j is no command"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;

  const auto world = folder / "w.qor";
  ASSERT_EQ(RunProgram("tessaly-world", {"build", source.string(), world.string()}, folder).status,
            0);
  run = RunProgram("tessaly-world", {"dump", world.string(), "2"}, folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("#\\x1b[2J"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tessaly::testing
