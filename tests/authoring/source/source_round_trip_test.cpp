// Worlds through their sources: a world our writer made comes back byte for byte, any other
// with the same records.
#include <gtest/gtest.h>

#include "authoring/source/source_fixture.h"
#include "codec/board_encoder.h"
#include "fixtures/busy_world.h"
#include "fixtures/largest_world.h"
#include "play/world_writer.h"
#include "support/generated_worlds.h"
#include "support/result_checks.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

using authoring::SourceForm;

Bytes FileBytes(const std::filesystem::path& path) {
  const std::string text = ReadFile(path);
  return Bytes(text.begin(), text.end());
}

// The saved game of a world with all its boards decoded: what Save Game writes.
std::filesystem::path SavedGameOf(const std::filesystem::path& world,
                                  const std::filesystem::path& folder) {
  const DecodedWorld loaded(world);
  const auto saved = folder / (world.stem().string() + ".sav");
  EXPECT_TRUE(Succeeded(WriteSavedGame(*loaded.game, saved.string())));
  return saved;
}

void ExpectSameRecords(const Game& a, const Game& b) {
  EXPECT_EQ(a.header, b.header);
  EXPECT_EQ(a.state.WorldFlags, b.state.WorldFlags);
  for (int n = 1; n <= kBoardCount; ++n) {
    ASSERT_EQ(a.boards[n - 1], b.boards[n - 1]) << "board " << n;
    for (int slot = 1; slot <= kSlotCount; ++slot)
      ASSERT_EQ(a.creatures[n - 1][slot - 1], b.creatures[n - 1][slot - 1])
          << "board " << n << " slot " << slot;
    ASSERT_EQ(a.creatureAt[n - 1], b.creatureAt[n - 1]) << "tile map of board " << n;
  }
}

struct SourceRoundTrip : ::testing::Test {
  std::filesystem::path folder = ScratchDir();
  int sources = 0;

  // A new folder for a source inside the test's scratch folder.
  std::filesystem::path SourceFolder() { return folder / ("source" + std::to_string(++sources)); }

  // A copy of a world the build makes from its source.
  std::filesystem::path MadeWorld(const std::string& name) {
    const auto path = folder / (name + ".qor");
    std::filesystem::copy_file(BundledWorld(name), path);
    return path;
  }
  std::filesystem::path Written(const std::string& name, const Bytes& bytes) {
    WriteBytes(folder / name, bytes);
    return folder / name;
  }
};

TEST_F(SourceRoundTrip, WorldsOurWriterMadeComeBackByteForByte) {
  const auto demo = MadeWorld("demo");
  const auto stress = MadeWorld("stress");
  std::vector<std::filesystem::path> worlds = {demo, stress, SavedGameOf(demo, folder),
                                               SavedGameOf(stress, folder)};
  worlds.push_back(Written("busy.qor", bench::BusyWorldBytes()));
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const auto generated =
        Written("generated" + std::to_string(seed) + ".qor", GeneratedWorld(seed).Bytes());
    worlds.push_back(SavedGameOf(generated, folder));
  }
  for (const auto& world : worlds) {
    SCOPED_TRACE(world.filename().string());
    const Bytes original = FileBytes(world);
    for (const SourceForm form : {SourceForm::Folder, SourceForm::OneFile}) {
      EXPECT_TRUE(ThroughSource(world, form, SourceFolder()) == original)
          << (form == SourceForm::Folder ? "as a folder" : "as one file");
    }
  }
}

TEST_F(SourceRoundTrip, OtherWorldsComeBackWithTheSameRecords) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    const auto world = Written("generated.qor", GeneratedWorld(seed).Bytes());
    const auto built =
        Written("built.qor", ThroughSource(world, SourceForm::Folder, SourceFolder()));
    const DecodedWorld before(world);
    const DecodedWorld after(built);
    ExpectSameRecords(*before.game, *after.game);
    // The built world is one our writer made: it comes back byte for byte.
    EXPECT_TRUE(ThroughSource(built, SourceForm::OneFile, SourceFolder()) == FileBytes(built));
  }
}

// A source decompiled from a world built from a decompiled source is the same text: a round
// trip through a world file churns no diff.
TEST_F(SourceRoundTrip, DecompilingABuiltSourceGivesTheSameText) {
  std::vector<std::filesystem::path> worlds = {MadeWorld("demo"), MadeWorld("stress"),
                                               Written("busy.qor", bench::BusyWorldBytes())};
  for (std::uint32_t seed = 1; seed <= 12; ++seed)
    worlds.push_back(
        Written("generated" + std::to_string(seed) + ".qor", GeneratedWorld(seed).Bytes()));
  for (const auto& world : worlds) {
    SCOPED_TRACE(world.filename().string());
    for (const SourceForm form : {SourceForm::Folder, SourceForm::OneFile}) {
      const auto first = authoring::DecompileWorld(world.string(), form);
      ASSERT_TRUE(first) << first.reason();
      const auto again = authoring::DecompileWorldBytes(ThroughSource(world, form, SourceFolder()),
                                                        world.filename().string(), form);
      ASSERT_TRUE(again) << again.reason();
      ASSERT_EQ(first->size(), again->size());
      for (std::size_t k = 0; k < first->size(); ++k) {
        EXPECT_EQ((*first)[k].name, (*again)[k].name);
        EXPECT_EQ((*first)[k].text, (*again)[k].text) << (*first)[k].name;
      }
    }
  }
}

TEST_F(SourceRoundTrip, TheLargestWorldComesBackWithTheSameRecords) {
  const auto world = folder / "largest.qor";
  bench::WriteLargestWorld(world.string());
  const auto built = Written("built.qor", ThroughSource(world, SourceForm::OneFile, folder));
  const DecodedWorld before(world);
  const DecodedWorld after(built);
  ExpectSameRecords(*before.game, *after.game);
}

// A foreign world keeps what the saved-game writer would change: a re-entry tile away
// from the player, the steps of standing objects and stars, and shared programs.
TEST_F(SourceRoundTrip, WorldFileFieldsTheSaveWriterSetsItselfAreKept) {
  FixtureWorld w;
  w.AddBoard("Title");
  FixtureBoard& hall = w.AddBoard("Hall");
  hall.enterX = 5;
  hall.enterY = 6;
  hall.AddCreatureOn(36, 0x0F, FixtureCreature::At(10, 10).WithStep(2, -1).WithCode("@a\r#end"));
  hall.AddCreatureOn(15, 0x0A, FixtureCreature::At(11, 10).WithStep(0, 1));
  hall.AddCreatureOn(36, 0x0F, FixtureCreature::At(12, 10).WithCode("").WithLength(-2));
  const auto world = Written("foreign.qor", w.Bytes());
  const auto built = Written("built.qor", ThroughSource(world, SourceForm::Folder, folder));
  const DecodedWorld before(world);
  const DecodedWorld after(built);
  ExpectSameRecords(*before.game, *after.game);
  EXPECT_EQ(after.game->board(2).EnterX, 5);
  EXPECT_EQ(after.game->creature(2, 2).Xstep, 2);
  EXPECT_EQ(after.game->creature(2, 4).Code, "@a\r#end");
}

// A program stored once and shared by a whole board is bound in the source, and the build
// stores it once again: the copies would not fit the board's record.
TEST_F(SourceRoundTrip, AProgramSharedByAWholeBoardComesBackShared) {
  const auto world = Written("shared.qor", SharedProgramWorld().Bytes());
  const auto source = authoring::DecompileWorld(world.string(), SourceForm::OneFile);
  ASSERT_TRUE(source) << source.reason();
  const std::string text = source->front().text;
  const auto built = authoring::BuildWorldText(text, "shared.toml");
  ASSERT_TRUE(built.world) << ProblemLines(built);
  const auto rebuilt = Written("built.qor", built.world->bytes);
  ExpectSameRecords(*DecodedWorld(world).game, *DecodedWorld(rebuilt).game);
  EXPECT_EQ(DecodedWorld(rebuilt).game->creature(2, 255).Code, SharedProgram());
  // Source, world and source again: the same text, and the program written out once.
  const auto again =
      authoring::DecompileWorldBytes(built.world->bytes, "built.qor", SourceForm::OneFile);
  ASSERT_TRUE(again) << again.reason();
  EXPECT_TRUE(again->front().text == text);
  EXPECT_EQ(text.find("@keeper"), text.rfind("@keeper")) << "the program once, not 254 times";
  EXPECT_NE(text.find("bound_to = 2\n"), std::string::npos);
}

// The one-file source decompiled from `world` builds to the same bytes.
void ExpectDecompiledBuildsTheSame(const authoring::BuiltWorld& world) {
  const auto files = authoring::DecompileWorldBytes(world.bytes, "a.qor", SourceForm::OneFile);
  ASSERT_TRUE(files) << files.reason();
  const auto again = authoring::BuildWorldText(files->front().text, "b.toml");
  ASSERT_TRUE(again.world) << ProblemLines(again);
  EXPECT_TRUE(again.world->bytes == world.bytes) << files->front().text;
}

// A stored length of -k makes a loaded creature share the program of the one k slots
// earlier, so only lengths that point before the first slot survive a round trip.
TEST(SourceTextRoundTrip, EveryStoredCodeLengthTheBuildTakesComesBack) {
  const std::string board =
      "[[board]]\n"
      "[[board.creature]]\nat = [30, 20]\n"
      "[[board.creature]]\nat = [2, 2]\nelement = \"object\"\nprogram = \"#end\"\n"
      "[[board.creature]]\nat = [3, 2]\n"
      "[[board.creature]]\nat = [4, 2]\n"
      "[[board.creature]]\nat = [10, 10]\nelement = \"star\"\ncode_length = ";
  int built = 0;
  for (int length = 0; length >= -7; --length) {
    SCOPED_TRACE(length);
    const auto first = authoring::BuildWorldText(board + std::to_string(length) + "\n", "a.toml");
    if (!first.world) continue;
    ++built;
    ExpectDecompiledBuildsTheSame(*first.world);
  }
  // 0 and -5 to -7: none of them names a creature of the board.
  EXPECT_EQ(built, 4);
}

// Loading starts a negative instruction position at 0 and a saved game keeps -1, so the
// build takes only the positions a load keeps, and each of those comes back.
TEST(SourceTextRoundTrip, EveryInstructionPositionTheBuildTakesComesBack) {
  struct Case {
    const char* header;
    int position;
    bool builds;
  };
  const Case cases[] = {
      {"", 0, true},
      {"", 5, true},
      {"", -1, false},
      {"", -7, false},
      {"saved_game_mark = 7\n", -1, true},
      {"saved_game_mark = 7\n", -2, false},
      {"saved_game_mark = 4\n", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.header) + std::to_string(c.position));
    const std::string text = std::string(c.header) +
                             "[[board]]\n[[board.creature]]\nat = [30, 20]\n"
                             "[[board.creature]]\nat = [10, 10]\nelement = \"ammo\"\n"
                             "instruction = " +
                             std::to_string(c.position) + "\n";
    const auto first = authoring::BuildWorldText(text, "a.toml");
    ASSERT_EQ(bool(first.world), c.builds) << ProblemLines(first);
    if (!first.world) continue;
    ExpectDecompiledBuildsTheSame(*first.world);
  }
}

}  // namespace
}  // namespace tessaly::testing
