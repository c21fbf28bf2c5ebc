// The findings of a world with the editor's unsaved texts in place of its files, and the
// world each file belongs to.
#include <gtest/gtest.h>
#include <fstream>

#include "language/open_texts.h"
#include "language/world_diagnostics.h"
#include "language_fixture.h"
#include "support/test_paths.h"

namespace tessaly::language {
namespace {

namespace fs = std::filesystem;

// This board gives no findings as it stands, so a test that adds one mistake can expect just that
// one. The object's p1 = 2 matters here: an object without a character draws a warning of its own.
constexpr std::string_view kHall = R"(name = "Hall"
tiles = '''
@ O
'''
[legend]
"@" = "player white"
"O" = "object white"
[[creature]]
at = "@"
[[creature]]
at = "O"
p1 = 2
program = '''
@Keeper
#end
'''
)";

// Puts a new line after the first occurrence of `after`, which must be in the text. The line break
// is inserted in front of the new line, and the one that already followed `after` ends it, so
// "#wlak n" lands between #end and the closing quotes.
std::string WithLine(std::string_view text, std::string_view after, std::string_view line) {
  std::string out(text);
  const std::size_t at = out.find(after) + after.size();
  out.insert(at, "\n" + std::string(line));
  return out;
}

TEST(WorldDiagnostics, AnUnsavedTextIsCheckedInPlaceOfItsFile) {
  const fs::path folder =
      testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n", std::string(kHall)});
  const WorldPlace world{folder, true};
  OpenTexts open;
  // Run first with nothing open, so that a finding after the edit can only come from the edit.
  // Each unexpected message is printed, which a bare check for emptiness would not do.
  for (const auto& [file, list] : DiagnoseWorld(world, open))
    for (const Diagnostic& d : list) ADD_FAILURE() << file << ": " << d.message;
  // The fixture numbers the files it writes from 1, so the second text, kHall, is on disk under
  // this name.
  const fs::path hall = folder / "boards" / "2-board.toml";
  const std::string typo = WithLine(kHall, "#end", "#wlak n");
  open.Open(hall, typo);
  const WorldDiagnostics found = DiagnoseWorld(world, open);
  // Only files with findings have an entry: the title board is part of this world too, yet the map
  // holds one file.
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found.begin()->first, hall);
  const Diagnostic& d = found.begin()->second.at(0);
  EXPECT_EQ(d.line, testing::PlaceOf(typo, "#wlak").line);
  EXPECT_EQ(d.severity, Severity::kError);
  EXPECT_EQ(d.source, "check");
  EXPECT_NE(d.message.find("#wlak"), std::string::npos);
  open.Close(hall);
  EXPECT_TRUE(DiagnoseWorld(world, open).empty()) << "closed, the disk's text counts again";
}

TEST(WorldDiagnostics, ABuildErrorIsFoundInTheFileThatHoldsIt) {
  const fs::path folder =
      testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n", std::string(kHall)});
  OpenTexts open;
  const fs::path title = folder / "boards" / "1-board.toml";
  open.Open(title, "name = \"Title\"\nexits = { north = 1 }\ncycle = 3\n");
  const WorldDiagnostics found = DiagnoseWorld({folder, true}, open);
  ASSERT_TRUE(found.count(title));
  bool unknownKey = false;
  for (const Diagnostic& d : found.at(title)) {
    EXPECT_EQ(d.source, "build");
    unknownKey = unknownKey || (d.line == 2 && d.message.find("cycle") != std::string::npos);
  }
  EXPECT_TRUE(unknownKey) << "the unknown key at its line";
}

TEST(WorldDiagnostics, AFindingsColumnIsTheByteOfItsCharacter) {
  const fs::path folder = testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n"});
  OpenTexts open;
  const fs::path hall = folder / "boards" / "2-hall.toml";
  // The glyph before the stray character takes two bytes.
  open.Open(hall, R"(tiles = '''
«@ %
'''
[legend]
"«" = "normal white"
"@" = "player white"
[[creature]]
at = "@"
)");
  const WorldDiagnostics found = DiagnoseWorld({folder, true}, open);
  ASSERT_TRUE(found.count(hall));
  const Diagnostic& stray = found.at(hall).at(0);
  EXPECT_NE(stray.message.find("%"), std::string::npos) << stray.message;
  EXPECT_EQ(stray.line, 1);
  // Columns count bytes from 0: the glyph fills 0 and 1, @ is byte 2 and the space byte 3, so % is
  // at 4. Counted in characters it would be 3.
  EXPECT_EQ(stray.column, 4);
  EXPECT_FALSE(stray.code.empty());
}

TEST(WorldDiagnostics, AnUnsavedProgramFileIsCheckedAtItsOwnLines) {
  std::string hall(kHall);
  // Cuts from the program to the end of the text, so the program file's line becomes the last key
  // of the second creature.
  hall.replace(hall.find("program = '''"), std::string::npos,
               "program_file = \"programs/guard.txt\"\n");
  const fs::path folder =
      testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n", hall});
  fs::create_directories(folder / "programs");
  const fs::path guard = folder / "programs" / "guard.txt";
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before the world is read.
  std::ofstream(guard) << "@Guard\n#end\n";
  OpenTexts open;
  for (const auto& [file, list] : DiagnoseWorld({folder, true}, open))
    for (const Diagnostic& d : list) ADD_FAILURE() << file << ": " << d.message;
  open.Open(guard, "@Guard\n#end\n#wlak n\n");
  const WorldDiagnostics found = DiagnoseWorld({folder, true}, open);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->first, NormalPath(guard));
  EXPECT_EQ(found.begin()->second.at(0).line, 2);
}

TEST(WorldDiagnostics, ABoardFileNotSavedYetIsPartOfTheWorld) {
  const fs::path folder = testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n"});
  OpenTexts open;
  const fs::path hall = folder / "boards" / "2-hall.toml";
  // Only the open text exists: the folder was written with the title board alone, so the file list
  // has to take in open texts as well as the disk.
  open.Open(hall, WithLine(kHall, "#end", "#wlak n"));
  const WorldDiagnostics found = DiagnoseWorld({folder, true}, open);
  EXPECT_TRUE(found.count(hall));
  EXPECT_EQ(FilesOfWorld({folder, true}, open).back(), hall);
}

TEST(WorldDiagnostics, AOneFileWorldIsCheckedFromItsUnsavedText) {
  const fs::path file = testing::ScratchDir() / "one.toml";
  std::ofstream(file) << "name = \"ONE\"\n";
  OpenTexts open;
  const std::string text = "start_board = 1\n[[board]]\nname = \"Title\"\nsize = 3\n";
  open.Open(file, text);
  // The open texts are passed here too, because the [[board]] header is in the unsaved text and
  // not in the file on disk.
  const auto world = WorldOfFile(file, open);
  ASSERT_TRUE(world);
  EXPECT_FALSE(world->folder);
  const WorldDiagnostics found = DiagnoseWorld(*world, open);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->first, NormalPath(file));
  EXPECT_EQ(found.begin()->second.at(0).line, 3) << "the unknown key's line";
}

TEST(WorldOfFile, AFileBelongsToTheSourceFolderAboveIt) {
  const fs::path scratch = testing::ScratchDir();
  const fs::path folder = testing::WriteSourceFolder(scratch, {"name = \"Title\"\n"});
  fs::create_directories(folder / "programs");
  const fs::path loose = scratch / "first.toml";
  // Spaces inside the brackets are valid TOML, so the header has to be recognised with them.
  std::ofstream(loose) << "name = \"ONE\"\n[[ board ]]\nname = \"Title\"\n";
  // A TOML file of another kind, such as a project's settings, is no world.
  const fs::path settings = scratch / "settings.toml";
  // Comes close to a world on purpose: it has a name, the word board as a value and an array of
  // tables, but no [[board]] header.
  std::ofstream(settings) << "[package]\nname = \"board\"\n[[bin]]\n";
  const auto& disk = authoring::DiskFiles();
  struct Case {
    fs::path file;
    std::optional<WorldPlace> world;
  };
  // For a source folder the place is the folder, for a one-file world the file itself. This test
  // writes neither guard.txt nor notes.txt, so guard.txt is placed by the folder above it, without
  // being read.
  const Case cases[] = {
      {folder / "boards" / "1-board.toml", WorldPlace{folder, true}},
      {folder / "world.toml", WorldPlace{folder, true}},
      {folder / "programs" / "guard.txt", WorldPlace{folder, true}},
      {loose, WorldPlace{NormalPath(loose), false}},
      {scratch / "notes.txt", std::nullopt},
      {settings, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WorldOfFile(c.file, disk), c.world) << c.file;
}

}  // namespace
}  // namespace tessaly::language
