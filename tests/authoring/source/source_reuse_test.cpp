// What a source writes once and uses on several boards: a legend in world.toml, and
// programs in files of the source folder.
#include <gtest/gtest.h>

#include <fstream>

#include "authoring/source/source_fixture.h"
#include "source/source_check.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

const char* const kGuard = "@guard\n#end\n:touch\nHalt!\n#end\n";

// A hall whose two guards and a cellar whose guard run one program, and walls of one look.
std::string Hall(const std::string& program, bool ownLegend) {
  return "name = \"Hall\"\nexits = { east = 3 }\ntiles = '''\n###\n#@G G\n'''\n" +
         std::string(ownLegend ? "[legend]\n\"#\" = \"normal yellow\"\n\"G\" = \"object "
                                 "white\"\n\"@\" = \"player white\"\n"
                               : "") +
         "[[creature]]\nat = \"@\"\n[[creature]]\nat = [3, 2]\np1 = 2\n" + program +
         "[[creature]]\nat = [5, 2]\np1 = 2\n" + program;
}

std::string Cellar(const std::string& program, bool ownLegend) {
  return "name = \"Cellar\"\nexits = { west = 2 }\ntiles = '''\n#G@\n'''\n" +
         std::string(ownLegend ? "[legend]\n\"#\" = \"normal yellow\"\n\"G\" = \"object "
                                 "white\"\n\"@\" = \"player white\"\n"
                               : "") +
         "[[creature]]\nat = \"@\"\n[[creature]]\nat = \"G\"\np1 = 2\n" + program;
}

// A source folder in the test's scratch folder, which ScratchDir empties when called.
fs::path Source(const std::string& name, const std::string& world, const std::string& program,
                bool ownLegend) {
  static fs::path scratch;
  static std::string test;
  const std::string current = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  if (test != current) {
    scratch = ScratchDir();
    test = current;
  }
  const fs::path folder = scratch / name;
  fs::remove_all(folder);
  WriteSourceFile(folder / "world.toml", "name = \"REUSE\"\n" + world);
  WriteSourceFile(folder / "boards" / "1-title.toml", "[[creature]]\nat = [30, 20]\n");
  WriteSourceFile(folder / "boards" / "2-hall.toml", Hall(program, ownLegend));
  WriteSourceFile(folder / "boards" / "3-cellar.toml", Cellar(program, ownLegend));
  return folder;
}

Bytes BuiltBytes(const fs::path& source) {
  const auto outcome = authoring::BuildWorldSource(source);
  EXPECT_TRUE(outcome.world) << ProblemLines(outcome);
  return outcome.world ? outcome.world->bytes : Bytes{};
}

TEST(SourceReuse, ASharedLegendAndProgramFilesBuildToTheBytesOfTheInlineForms) {
  const std::string inline_ = "program = '''\n" + std::string(kGuard) + "'''\n";
  const Bytes expected = BuiltBytes(Source("inline", "", inline_, true));
  ASSERT_FALSE(expected.empty());

  const fs::path shared = Source(
      "shared",
      "[legend]\n\"#\" = \"normal yellow\"\n\"G\" = \"object white\"\n\"@\" = \"player white\"\n",
      "program_file = \"programs/guard.txt\"\n", false);
  WriteSourceFile(shared / "programs" / "guard.txt", kGuard);
  EXPECT_TRUE(BuiltBytes(shared) == expected);

  // A board's own entry wins over the shared one; Windows line ends are one break each.
  const fs::path own = Source(
      "own", "[legend]\n\"#\" = \"water\"\n\"G\" = \"object white\"\n\"@\" = \"player white\"\n",
      "program_file = \"guard.txt\"\n", true);
  WriteSourceFile(own / "guard.txt", "@guard\r\n#end\r\n:touch\r\nHalt!\r\n#end\r\n");
  EXPECT_TRUE(BuiltBytes(own) == expected);
}

// A one-file source given as text (an editor's unsaved buffer) reads its program files
// beside the file it names.
TEST(SourceReuse, AOneFileSourceGivenAsTextReadsItsProgramFilesBesideIt) {
  const fs::path folder = Source("text", "", "", true);
  WriteSourceFile(folder / "guard.txt", kGuard);
  const std::string text =
      "[[board]]\n[[board.creature]]\nat = [30, 20]\n[[board]]\n[[board.creature]]\n"
      "at = [5, 5]\nelement = \"player\"\n[[board.creature]]\nat = [7, 5]\n"
      "element = \"object\"\np1 = 2\nprogram_file = \"guard.txt\"\n";
  const auto beside = authoring::BuildWorldText(text, (folder / "one.toml").string());
  ASSERT_TRUE(beside.world) << ProblemLines(beside);
  const auto alone = authoring::BuildWorldText(text, "one.toml");
  ASSERT_EQ(alone.problems.size(), 1u) << ProblemLines(alone);
  EXPECT_EQ(alone.problems.front().code, "program-file");
}

// What the checker finds in a program file points at the file's own line.
TEST(SourceReuse, AFindingInAProgramFileIsAtItsLine) {
  const fs::path source = Source("finding", "", "program_file = \"guard.txt\"\n", true);
  WriteSourceFile(source / "guard.txt", "@guard\n#end\n:touch\n#frob\n");
  const authoring::SourceCheck check = authoring::CheckWorldSource(source);
  ASSERT_TRUE(check.built);
  // Once a board: the hall's two guards share one program.
  ASSERT_EQ(check.findings.size(), 2u);
  for (const authoring::SourceFinding& f : check.findings) {
    EXPECT_EQ(f.place.file, (source / "guard.txt").string()) << f.message;
    EXPECT_EQ(f.place.line, 4) << f.message;
    EXPECT_EQ(f.code, "unknown-command");
  }
}

TEST(SourceReuse, AProgramFileOutsideTheFolderIsRefused) {
  const fs::path outside = fs::absolute(Source("outside", "", "", true) / "outside.txt");
  WriteSourceFile(outside, "#end\n");
  const struct {
    const char* what;
    std::string name;
    const char* message;
  } cases[] = {
      {"an absolute path", outside.string(), "not as an absolute path"},
      {"a path up and out", "../outside.txt", "is outside the source folder"},
      {"a link that leads out", "link.txt", "is outside the source folder"},
      {"a folder", "programs", "folder"},
      {"a file that is not there", "missing.txt", "missing.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path source = Source("refused", "", "program_file = \"" + c.name + "\"\n", true);
    fs::create_directories(source / "programs");
    fs::create_symlink(outside, source / "link.txt");
    const auto outcome = authoring::BuildWorldSource(source);
    EXPECT_FALSE(outcome.world);
    // Each creature that names the file is told, at its program_file line.
    ASSERT_EQ(outcome.problems.size(), 3u) << ProblemLines(outcome);
    const authoring::SourceProblem& first = outcome.problems.front();
    EXPECT_EQ(first.place.file, (source / "boards" / "2-hall.toml").string());
    EXPECT_EQ(first.place.line, 16);
    EXPECT_EQ(first.code, "program-file");
    EXPECT_NE(first.what.find(c.message), std::string::npos) << first.what;
  }
}

}  // namespace
}  // namespace tessaly::testing
