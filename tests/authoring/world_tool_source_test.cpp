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

}  // namespace
}  // namespace tessaly::testing
