// Every command-line tool, as a user first meets it: --help, --version and a mistake.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

// The tools the build makes, as the build lists them (separated by commas).
std::vector<std::string> Tools() {
  std::vector<std::string> tools;
  std::istringstream list(TESSALY_TOOLS);
  for (std::string tool; std::getline(list, tool, ',');) tools.push_back(tool);
  return tools;
}

TEST(ToolCommandLine, EveryToolAnswersHelpVersionAndAnUnknownOption) {
  const auto folder = ScratchDir();
  ASSERT_GE(Tools().size(), 4u);
  for (const std::string& tool : Tools()) {
    SCOPED_TRACE(tool);
    const ProgramRun help = RunProgram(tool, {"--help"}, folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: " + tool + " "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun version = RunProgram(tool, {"--version"}, folder);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, tool + " " + TESSALY_VERSION + "\n");

    // One line naming the program and a mistake, then the usage; nothing is written.
    const ProgramRun wrong = RunProgram(tool, {"--frobnicate", "out.file"}, folder);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.rfind(tool + ": ", 0), 0u) << wrong.err;
    const auto usage = wrong.err.find("\nusage: " + tool + " ");
    ASSERT_NE(usage, std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.err.find('\n'), usage) << "one line before the usage";
    EXPECT_FALSE(std::filesystem::exists(folder / "out.file"));
  }
}

}  // namespace
}  // namespace tessaly::testing
