// The tessaly-world program, run as a user runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/catalogue.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

using ToolRun = ProgramRun;

ToolRun RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  return RunProgram("tessaly-world", arguments, folder);
}

FixtureWorld ToolWorld() {
  FixtureWorld w;
  w.header.WorldName = "TOOLS";
  w.header.StartBoard = 1;
  w.header.flags[3] = "OPEN";
  w.header.keys[0] = 1;
  w.AddBoard("Title");
  FixtureBoard& b = w.AddBoard("Hall");
  b.exitEast = 2;
  b.dark = true;
  b.SetTile(1, 1, kSolid, 0x0E);
  b.SetTile(2, 1, 50, 'A');  // red text showing "A"
  b.AddCreatureOn(kObject, 0x0F,
                  FixtureCreature::At(3, 1).WithCycle(3).WithCode("@door\r#end\r:touch\rHi"));
  return w;
}

struct WorldTool : ::testing::Test {
  std::filesystem::path folder = ScratchDir();
  std::string world = (folder / "tools.qor").string();
  void SetUp() override { ToolWorld().WriteTo(folder / "tools.qor"); }
};

TEST_F(WorldTool, InfoPrintsTheHeaderAndOneLinePerBoard) {
  const ToolRun run = RunTool(folder, {"info", world});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("World name: \"TOOLS\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Start board: 2"), std::string::npos);
  EXPECT_NE(run.out.find("Saved game: no"), std::string::npos);
  EXPECT_NE(run.out.find("Keys: blue"), std::string::npos);
  EXPECT_NE(run.out.find("\"OPEN\""), std::string::npos);
  EXPECT_NE(run.out.find("1: \"Title\", exits north -, south -, west -, east -, lit, 1 creatures"),
            std::string::npos);
  EXPECT_NE(run.out.find("2: \"Hall\", exits north -, south -, west -, east 3, dark, 2 creatures"),
            std::string::npos);
  EXPECT_EQ(run.out.find("3: "), std::string::npos);  // no board past the end of the file
}

TEST_F(WorldTool, DumpPrintsMapLegendInformationAndPrograms) {
  const ToolRun run = RunTool(folder, {"dump", world, "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("  |#Ao"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("'#' 21 solid: 0x0E x1"), std::string::npos);
  EXPECT_NE(run.out.find("'A' 50 text: 0x41 x1"), std::string::npos);
  EXPECT_NE(run.out.find("dark yes"), std::string::npos);
  EXPECT_NE(run.out.find("slot 2: object (36) at (3, 1)"), std::string::npos);
  EXPECT_NE(
      run.out.find("    program, pointer 0:\n    > @door\n      #end\n      :touch\n      Hi\n"
                   "    labels: :touch (11)\n"),
      std::string::npos)
      << run.out;
}

TEST_F(WorldTool, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> usages = {
      {},
      {"info"},
      {"frobnicate", world},
      {"dump", world},
      {"dump", world, "0"},
      {"dump", world, "101"},
      {"dump", world, "two"},
      {"info", world, "extra"},
      {"info", ""},
      {"dump", world, "0x2"},
      {"render", world, "2"},
      {"render", world, "x", "out.png"},
      {"check"},
      {"check", world, "extra"},
  };
  for (const auto& arguments : usages) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const ToolRun run = RunTool(folder, arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST_F(WorldTool, BadFilesExitWithOneAndSayWhy) {
  WriteBytes(folder / "bad.qor", {1, 2, 3, 4});
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"info", (folder / "bad.qor").string()}, "The game world is not valid."},
      {{"dump", (folder / "bad.qor").string(), "1"}, "The game world is not valid."},
      {{"info", (folder / "missing.qor").string()}, "No such file or directory"},
      {{"dump", world, "3"}, "has no board 3"},
      {{"dump", world, "010"}, "has no board 10"},  // decimal, not octal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ToolRun run = RunTool(folder, c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tessaly::testing
