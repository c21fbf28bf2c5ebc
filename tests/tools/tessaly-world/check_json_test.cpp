// `check --format json` and `build --format json`: one document an editor or CI reads, and
// the warnings a source silences by their codes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/checked_world.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

using nlohmann::json;

// A title board and a hall whose exit leads nowhere, an object with a long message line
// and a typo, and a second object with a long line of its own.
const char* const kSource =
    "name = \"JSON\"\n"                                                             // 1
    "allow = WORLD_ALLOW\n"                                                         // 2
    "[[board]]\n"                                                                   // 3
    "name = \"Title\"\n"                                                            // 4
    "[[board]]\n"                                                                   // 5
    "name = \"Hall\"\n"                                                             // 6
    "exits = { north = 9 }\n"                                                       // 7
    "tiles = '''\n"                                                                 // 8
    "@ A B\n"                                                                       // 9
    "'''\n"                                                                         // 10
    "[board.legend]\n"                                                              // 11
    "\"@\" = \"player white\"\n"                                                    // 12
    "\"A\" = \"object white\"\n"                                                    // 13
    "\"B\" = \"object white\"\n"                                                    // 14
    "[[board.creature]]\n"                                                          // 15
    "at = \"@\"\n"                                                                  // 16
    "[[board.creature]]\n"                                                          // 17
    "at = \"A\"\n"                                                                  // 18
    "p1 = 65\n"                                                                     // 19
    "program = '''\n"                                                               // 20
    "#frob\n"                                                                       // 21
    "A message line far longer than the sixty characters the message line shows\n"  // 22
    "'''\n"                                                                         // 23
    "[[board.creature]]\n"                                                          // 24
    "at = \"B\"\n"                                                                  // 25
    "p1 = 66\n"                                                                     // 26
    "allow = [\"cut-text\"]\n"                                                      // 27
    "program = '''\n"                                                               // 28
    "Another message line far longer than the sixty characters the line shows\n"    // 29
    "'''\n";                                                                        // 30

// Runs tessaly-world on files in a scratch folder, parses what it prints, and pins the shape and
// content of the JSON document. Check fills an allow list into the shared source, writes it out
// and runs the program, so the expected lines are the numbers noted beside that source. A world
// built from the same source is checked too, with its findings placed by board and slot. A broken
// source and a file that is no world must still give a document that parses.
struct CheckJson : ::testing::Test {
  std::filesystem::path folder = ScratchDir();
  std::filesystem::path source = folder / "w.toml";

  ProgramRun Check(const std::string& worldAllow, const std::string& format = "json") {
    // worldAllow is the TOML text of an array, such as [] or ["cut-text"]. It must hold no line
    // break, or every later finding would move off the line the tests expect.
    std::string text = kSource;
    text.replace(text.find("WORLD_ALLOW"), 11, worldAllow);
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the program opens it.
    std::ofstream(source) << text;
    return RunProgram("tessaly-world", {"check", "--format", format, source.string()}, folder);
  }
};

TEST_F(CheckJson, EachFindingHasItsFileLineSeverityCodeAndMessage) {
  const ProgramRun run = Check("[]");
  EXPECT_EQ(run.status, 1) << run.err;
  const json document = json::parse(run.out);
  EXPECT_EQ(document["silenced"], 1);  // the second object's long line
  const json& found = document["findings"];
  ASSERT_EQ(found.size(), 3u) << run.out;
  // Comparing the whole object also fails on a missing or an added key. Column 9, counted from 1,
  // is the opening brace in exits = { north = 9 }, so the finding points at the value and not at
  // the key.
  EXPECT_EQ(found[0],
            (json{{"file", source.string()},
                  {"line", 7},
                  {"column", 9},
                  {"severity", "error"},
                  {"code", "exit-to-nowhere"},
                  {"message", "the north exit leads to board 9, which the world does not have"}}));
  EXPECT_EQ(found[1]["line"], 21);
  EXPECT_EQ(found[1]["code"], "unknown-command");
  EXPECT_EQ(found[2]["line"], 22);
  EXPECT_EQ(found[2]["severity"], "warning");
  EXPECT_EQ(found[2]["code"], "cut-text");
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckJson, TheWorldsAllowSilencesAWarningEverywhereButNoError) {
  const ProgramRun run = Check("[\"cut-text\", \"exit-to-nowhere\"]");
  EXPECT_EQ(run.status, 1) << run.err;
  // exit-to-nowhere is an error's code: it cannot be silenced, and saying so is an error.
  const json document = json::parse(run.out);
  ASSERT_EQ(document["findings"].size(), 1u) << run.out;
  EXPECT_EQ(document["findings"][0]["code"], "unknown-allow");
  EXPECT_EQ(document["findings"][0]["line"], 2);

  const ProgramRun silenced = Check("[\"cut-text\"]", "text");
  EXPECT_EQ(silenced.out.find("cut"), std::string::npos) << silenced.out;
  EXPECT_EQ(silenced.err, "tessaly-world: 2 warnings silenced by the source's allow lists\n");
}

// A world file holds no allow lists: every warning shows, at its board, slot and line.
TEST_F(CheckJson, AWorldFileShowsEveryWarningAtItsPlaceInTheWorld) {
  // Called only to write the source, so its result is dropped. Both long lines are silenced there,
  // and their return below shows that the lists did not reach the world file.
  Check("[\"cut-text\"]");
  const auto world = folder / "w.qor";
  // The build succeeds although check calls the exit and #frob errors: neither stops the world
  // from being written.
  ASSERT_EQ(RunProgram("tessaly-world", {"build", source.string(), world.string()}, folder).status,
            0);
  const ProgramRun run =
      RunProgram("tessaly-world", {"check", "--format", "json", world.string()}, folder);
  // Copies the array out of the parsed document, which is a temporary and gone after this
  // statement.
  const json found = json::parse(run.out)["findings"];
  ASSERT_EQ(found.size(), 4u) << run.out;
  EXPECT_EQ(found[1],
            (json{{"file", world.string()},
                  {"board", 2},
                  {"slot", 2},
                  {"program_line", 1},
                  {"severity", "error"},
                  {"code", "unknown-command"},
                  {"message", "#frob is no command, and this program has no label :frob"}}));
  EXPECT_EQ(found[3]["slot"], 3);
  EXPECT_EQ(found[3]["code"], "cut-text");
}

TEST_F(CheckJson, AFileThatIsNoWorldIsOneErrorOfTheDocument) {
  WriteBytes(folder / "bad.qor", {1, 2, 3});
  const ProgramRun run = RunProgram(
      "tessaly-world", {"check", "--format", "json", (folder / "bad.qor").string()}, folder);
  EXPECT_EQ(run.status, 1);
  const json found = json::parse(run.out)["findings"];
  ASSERT_EQ(found.size(), 1u) << run.out;
  EXPECT_EQ(found[0]["code"], "unreadable-world");
  EXPECT_EQ(found[0]["severity"], "error");
  EXPECT_NE(found[0]["message"].get<std::string>().find("The game world is not valid."),
            std::string::npos)
      << run.out;
}

TEST_F(CheckJson, ABuildsProblemsAreOneDocumentOnStandardOutput) {
  std::ofstream(source) << "name = \"X\"\n[[board]]\nname = 'open\n";
  const ProgramRun run = RunProgram(
      "tessaly-world", {"build", "--format", "json", source.string(), (folder / "w.qor").string()},
      folder);
  EXPECT_EQ(run.status, 1);
  const json found = json::parse(run.out)["findings"];
  ASSERT_EQ(found.size(), 1u) << run.out;
  EXPECT_EQ(found[0]["line"], 3);
  EXPECT_EQ(found[0]["severity"], "error");
  EXPECT_EQ(found[0]["code"], "unclosed-text");
  EXPECT_FALSE(std::filesystem::exists(folder / "w.qor"));
}

}  // namespace
}  // namespace tessaly::testing
