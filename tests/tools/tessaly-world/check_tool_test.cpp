// `tessaly-world check`, run as a world author runs it.
#include <gtest/gtest.h>

#include <string>

#include "format/catalogue.h"
#include "support/checked_world.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

// Runs the check command in its default text format and compares its exit status, standard output
// and standard error. Check writes a fixture world to one fixed path, replacing that of an earlier
// call, and Place gives the same path, since each printed finding starts with it.
struct CheckTool : ::testing::Test {
  std::filesystem::path folder = ScratchDir();
  ProgramRun Check(const FixtureWorld& world) {
    world.WriteTo(folder / "w.qor");
    return RunProgram("tessaly-world", {"check", (folder / "w.qor").string()}, folder);
  }
  std::string Place() const { return (folder / "w.qor").string(); }
};

TEST_F(CheckTool, PrintsEachFindingAndFailsOnAnError) {
  FixtureWorld world = WorldWithPrograms({"#end\n:touch\n#frob", "@guard\n#guard:x"});
  // boards and exitSouth count from 0 but messages count from 1: boards[1] is printed as board 2,
  // and exit 7 as board 8.
  world.boards[1].exitSouth = 7;
  const ProgramRun run = Check(world);
  EXPECT_EQ(run.status, 1) << run.err;
  // The whole output is compared, which also fixes the order: the board's own finding first, then
  // its objects by slot.
  EXPECT_EQ(run.out, Place() +
                         ": board 2 \"Hall\": error: the south exit leads to board 8, which the "
                         "world does not have\n" +
                         Place() +
                         ": board 2 \"Hall\", slot 2, line 3: error: #frob is no command, and "
                         "this program has no label :frob\n" +
                         Place() +
                         ": board 2 \"Hall\", slot 3, line 2: error: no object named \"guard\" "
                         "has the label :x\n");
}

TEST_F(CheckTool, WarningsAloneAndACleanWorldPass) {
  // Seventy characters are more than the message line shows, which is a warning and leaves the
  // status at 0.
  const ProgramRun warned = Check(WorldWithPrograms({std::string(70, 'w')}));
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_NE(warned.out.find(": warning: the message line cuts"), std::string::npos) << warned.out;

  const ProgramRun clean = Check(WorldWithPrograms({"@guard\n#end\n:touch\nHello\n#end"}));
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.out, "");
}

TEST_F(CheckTool, TheWorldsTheBuildMakesCheckClean) {
  for (const char* name : {"demo", "stress"}) {
    SCOPED_TRACE(name);
    const std::string made = BundledWorld(name).string();
    const ProgramRun run = RunProgram("tessaly-world", {"check", made}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CheckTool, AFileThatIsNoWorldFails) {
  WriteBytes(folder / "bad.qor", {1, 2, 3});
  const ProgramRun run =
      RunProgram("tessaly-world", {"check", (folder / "bad.qor").string()}, folder);
  EXPECT_EQ(run.status, 1);
  // In the text format this failure goes to standard error and standard output stays empty, while
  // the JSON format makes it a finding.
  EXPECT_NE(run.err.find("The game world is not valid."), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tessaly::testing
