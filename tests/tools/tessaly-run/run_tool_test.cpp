// tessaly-run end to end: the built program plays small fixture worlds.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "audio/offline_render.h"
#include "format/catalogue.h"
#include "support/json_reader.h"
#include "support/play_world.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"
#include "tools/tessaly-run/gem_world.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Json;

using testing::ReadFile;
using RunResult = testing::ProgramRun;

// The bare program name is enough here, while the effects-module test passes RunProgram the full
// path of a copy. A status other than 0 is no failure by itself, so each test checks the status it
// expects.
RunResult RunTool(const fs::path& dir, const std::vector<std::string>& args) {
  return testing::RunProgram("tessaly-run", args, dir);
}

using testing::WriteGemWorld;
using testing::WriteText;

// Text that does not parse is recorded as a failure without stopping the test, and an empty Json
// is returned in its place. The message holds at most the first 400 characters, because a whole
// state with its grids would bury the rest of the output.
Json ParseState(const std::string& text) {
  auto json = testing::ParseJson(text);
  EXPECT_TRUE(json) << text.substr(0, 400);
  return json ? *json : Json{};
}

// Finds a creature by its "slot" field rather than by its place in the array. The pointer leads
// into the given state, so the state must be a named value that outlives it. A null result means
// that no creature has the slot, and callers that dereference it at once rely on the slot being
// there.
const Json* Slot(const Json& state, int slot) {
  for (const Json& c : state.at("creatures"))
    if (c.at("slot").get<long>() == slot) return &c;
  return nullptr;
}

TEST(TessalyRun, StartsOnTheTitleBoardAsAfterLoadWorld) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const RunResult run = RunTool(dir, {world.string(), "--ticks", "3", "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  EXPECT_EQ(state.at("Mode"), 0);
  // The state counts boards from 1 while the world's header counts from 0. The title is therefore
  // board 1 here, and the header's StartBoard of 1 becomes CurrentBoard 2 once a game starts.
  EXPECT_EQ(state.at("CurrentBoard"), 1);
  EXPECT_EQ(state.at("Speed"), 5);
  EXPECT_EQ(state.at("ticks"), 3);
  EXPECT_TRUE(state.at("GameActive").get<bool>());
  EXPECT_EQ(state.at("board").at("BoardName"), "Title");
}

TEST(TessalyRun, PlaysFromTheTitleIntoAGameAndPicksUpWhatItWalksOnto) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  // Each line holds its keys for the number of ticks in front, and the comment line costs none, so
  // the script lasts 1 + 1 + 1 + 1 + 2 = 6 ticks. That is the tick count expected below.
  const auto keys = WriteText(dir / "walk.keys",
                              "# start the game, then walk east twice\n"
                              "1 p\n"
                              "1 right\n"
                              "1 -\n"
                              "1 right\n"
                              "2 -\n");
  const RunResult run = RunTool(
      dir, {world.string(), "--keys", keys.string(), "--state", (dir / "s.json").string(),
            "--screenshot", (dir / "end.png").string(), "--save", (dir / "end.sav").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(ReadFile(dir / "s.json"));
  EXPECT_EQ(state.at("Mode"), 2);
  EXPECT_EQ(state.at("CurrentBoard"), 2);
  EXPECT_TRUE(state.at("Running").get<bool>());
  EXPECT_EQ(state.at("ticks"), 6);
  // Slot 1 is the player. It starts at column 30, and the two steps east take it over the gem at
  // 31 and onto the ammo at 32.
  const Json* player = Slot(state, 1);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->at("Xloc"), 32);
  EXPECT_EQ(player->at("Yloc"), 12);
  EXPECT_EQ(state.at("gems"), 1);
  // One ammo tile is worth five shots, whereas the gem tile adds a single gem.
  EXPECT_EQ(state.at("ammo"), 5);
  // Row index 11 is y = 12, and with two hex digits to a tile, offset 58 is (30 - 1) * 2. The six
  // digits cover columns 30 to 32: two empty tiles where the player has been, then the player's
  // id, 04.
  EXPECT_EQ(state.at("board").at("ElementGrid")[11].get<std::string>().substr(58, 6), "000004");
  bool heardGem = false;
  // Each entry of "sounds" is a pair of tick and sound code, and 'V' is the code of the gem's
  // chime.
  for (const Json& sound : state.at("sounds")) heardGem |= sound[1].get<long>() == 'V';
  EXPECT_TRUE(heardGem);
  // The first byte of a PNG signature is not a letter, so the check begins at the second.
  EXPECT_EQ(ReadFile(dir / "end.png").substr(1, 3), "PNG");
  EXPECT_TRUE(fs::exists(dir / "end.sav"));

  // The saved game goes on where it stopped.
  const auto more = WriteText(dir / "more.keys", "1 left\n1 -\n");
  // This script has no P: the restored run is expected to be in play already. One step west from
  // column 32 must end at 31, with gems and ammo still at the counts they had when saved.
  const RunResult restored = RunTool(
      dir, {(dir / "end.sav").string(), "--restore", "--keys", more.string(), "--state", "-"});
  ASSERT_EQ(restored.status, 0) << restored.err;
  const Json after = ParseState(restored.out);
  EXPECT_EQ(after.at("Mode"), 2);
  EXPECT_EQ(after.at("CurrentBoard"), 2);
  EXPECT_EQ(after.at("gems"), 1);
  EXPECT_EQ(after.at("ammo"), 5);
  ASSERT_NE(Slot(after, 1), nullptr);
  EXPECT_EQ(Slot(after, 1)->at("Xloc"), 31);
}

// Element id of tile (x, y) in the state's board.
int ElementAt(const Json& state, int x, int y) {
  // Tiles count from 1, but rows and characters count from 0. Tile (20, 10) is thus row 9,
  // characters 38 and 39, read as one hexadecimal number.
  return std::stoi(
      state.at("board").at("ElementGrid")[y - 1].get<std::string>().substr((x - 1) * 2, 2), nullptr,
      16);
}

// Board 2's east exit names board 3, which a file ending after board 2 does not hold: the
// step off the edge is refused as at a border with no exit.
TEST(TessalyRun, AnExitToABoardTheFileDoesNotHoldIsRefused) {
  const auto dir = testing::ScratchDir();
  testing::WorldWithAnEastExit(58, 12).WriteTo(dir / "edge.qor");
  const auto keys = WriteText(dir / "east.keys", "1 p\n5 right\n1 -\n");
  const RunResult run =
      RunTool(dir, {(dir / "edge.qor").string(), "--keys", keys.string(), "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  // Staying on board 2 is not proof enough. The checks below also want slot 1 to be the player
  // still and the grid to show it at the same tile, so a move that was only half undone would be
  // noticed.
  EXPECT_EQ(state.at("CurrentBoard"), 2);
  ASSERT_NE(Slot(state, 1), nullptr);
  EXPECT_EQ(Slot(state, 1)->at("ID"), kPlayer);
  EXPECT_EQ(Slot(state, 1)->at("Xloc"), 60);
  EXPECT_EQ(ElementAt(state, 60, 12), kPlayer);
}

// Saved while standing on the passage it arrived by, the game restores with one player, and
// the passage is back on its tile once the player walks on.
TEST(TessalyRun, ASaveOnThePassageRestoresOnePlayerAndKeepsThePassage) {
  const auto dir = testing::ScratchDir();
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  // The passage's third parameter is its target board, counted from 0 in the order the boards are
  // added: 2 is "There", which the state reports as CurrentBoard 3. The passage on "There" leads
  // back with a 1.
  world.AddBoard("Here").AddCreatureOn(
      kPassage, 0x1F, testing::FixtureCreature::At(31, 12).WithParameters(0, 0, 2));
  testing::FixtureBoard& there = world.AddBoard("There");
  // The player is placed well away from the passage, so finding it at (20, 10) after the first run
  // shows that it came in through the passage and did not just stay where the board had it.
  there.PlacePlayer(5, 5);
  there.AddCreatureOn(kPassage, 0x1F, testing::FixtureCreature::At(20, 10).WithParameters(0, 0, 1));
  world.WriteTo(dir / "passages.qor");
  const auto in = WriteText(dir / "in.keys", "1 p\n1 right\n2 -\n");
  const RunResult first = RunTool(dir, {(dir / "passages.qor").string(), "--keys", in.string(),
                                        "--save", (dir / "there.sav").string(), "--state", "-"});
  ASSERT_EQ(first.status, 0) << first.err;
  const Json arrived = ParseState(first.out);
  // These are assertions because the second run means nothing unless the game was saved with the
  // player on the passage's own tile.
  ASSERT_EQ(arrived.at("CurrentBoard"), 3);
  ASSERT_EQ(Slot(arrived, 1)->at("Xloc"), 20);
  ASSERT_EQ(Slot(arrived, 1)->at("Yloc"), 10);

  // Three ticks of right move the player three columns, from 20 to 23, which uncovers the
  // passage's tile.
  const auto on = WriteText(dir / "on.keys", "3 right\n1 -\n");
  const RunResult second = RunTool(
      dir, {(dir / "there.sav").string(), "--restore", "--keys", on.string(), "--state", "-"});
  ASSERT_EQ(second.status, 0) << second.err;
  const Json state = ParseState(second.out);
  EXPECT_EQ(state.at("CurrentBoard"), 3);
  int players = 0;
  int passages = 0;
  // Counting by kind over all creatures catches both a second player made while restoring and a
  // passage that was lost or doubled. Looking at slot 1 alone would show neither.
  for (const Json& c : state.at("creatures")) {
    players += c.at("ID").get<long>() == kPlayer;
    passages += c.at("ID").get<long>() == kPassage;
  }
  EXPECT_EQ(players, 1);
  EXPECT_EQ(passages, 1);
  EXPECT_EQ(Slot(state, 1)->at("Xloc"), 23);
  EXPECT_EQ(ElementAt(state, 20, 10), kPassage);
}

// An object below the player puts a gem north, onto the player: nothing is placed, and the
// game saved after it restores with a player that walks on.
TEST(TessalyRun, APutOntoThePlayerPlacesNothingAndTheRestoredPlayerWalks) {
  const auto dir = testing::ScratchDir();
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  // The first creature added to a board gets slot 2, after the player's slot 1. The player starts
  // at (30, 12), so its one step right puts it at (31, 12), straight north of this object.
  world.AddBoard("Here").AddCreatureOn(
      kObject, 0x0F, testing::FixtureCreature::At(31, 13).WithCode("#put n gem\r#end"));
  world.WriteTo(dir / "put.qor");
  const auto in = WriteText(dir / "in.keys", "1 p\n1 right\n2 -\n");
  const RunResult first = RunTool(dir, {(dir / "put.qor").string(), "--keys", in.string(), "--save",
                                        (dir / "put.sav").string(), "--state", "-"});
  ASSERT_EQ(first.status, 0) << first.err;
  const Json put = ParseState(first.out);
  ASSERT_EQ(Slot(put, 1)->at("Xloc"), 31);
  // "#put n gem" is ten characters and its carriage return the eleventh, so a Pointer of 11 stands
  // just past that line. Without this check the test would also pass if the object had not acted
  // yet.
  ASSERT_EQ(Slot(put, 2)->at("Pointer"), 11) << "the put has run";
  EXPECT_EQ(ElementAt(put, 31, 12), kPlayer);

  const auto on = WriteText(dir / "on.keys", "1 right\n1 -\n");
  const RunResult second = RunTool(
      dir, {(dir / "put.sav").string(), "--restore", "--keys", on.string(), "--state", "-"});
  ASSERT_EQ(second.status, 0) << second.err;
  const Json state = ParseState(second.out);
  EXPECT_EQ(Slot(state, 1)->at("ID"), kPlayer);
  EXPECT_EQ(Slot(state, 1)->at("Xloc"), 32);
  EXPECT_EQ(ElementAt(state, 32, 12), kPlayer);
  // The tile left behind must be empty: a gem here would mean the put had worked underneath the
  // player, and a player id would mean a stale copy stayed on the board.
  EXPECT_EQ(ElementAt(state, 31, 12), kEmpty);
}

// An object stands on a passage in a lower slot, as this program's writer writes such a
// world. Saved and restored, both keep their kinds; touched, the object goes on with its
// program: it steps off, the passage shows again, and it gives its points.
TEST(TessalyRun, ACreatureOnAPassageKeepsItsKindAcrossASaveAndItsProgramGoesOn) {
  const auto dir = testing::ScratchDir();
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& here = world.AddBoard("Here");
  // One tile can name one kind only, and here it names the object on top. The passage below shares
  // the position, so it needs its own mark to say what it is. The order of the two AddCreature
  // calls decides the slots: passage 2, object 3.
  here.SetTile(32, 12, kObject, 0x0F);
  here.AddCreature(testing::FixtureCreature::At(32, 12).WithParameters(0, 0, 0).WithMark(kPassage));
  // The first #end leaves the object idle until a touch sends it to its :touch label. There "/e"
  // takes it one column east, from 32 to 33, before the score is given.
  here.AddCreature(testing::FixtureCreature::At(32, 12)
                       .WithUnder(kPassage, 0x1F)
                       .WithCode("@ferry\r#end\r:touch\r/e\r#give score 7\r#end")
                       .WithMark(kObject));
  here.player().WithMark(kPlayer);
  world.WriteTo(dir / "stack.qor");
  // The player does not move in this run, so what is saved is the stack as it was loaded,
  // untouched.
  const auto in = WriteText(dir / "in.keys", "1 p\n1 -\n");
  const RunResult first = RunTool(dir, {(dir / "stack.qor").string(), "--keys", in.string(),
                                        "--save", (dir / "stack.sav").string(), "--state", "-"});
  ASSERT_EQ(first.status, 0) << first.err;
  const Json loaded = ParseState(first.out);
  ASSERT_EQ(Slot(loaded, 2)->at("ID"), kPassage);
  ASSERT_EQ(Slot(loaded, 3)->at("ID"), kObject);

  // The first right brings the player from column 30 to 31, and the second walks into the object
  // at 32, which is the touch. The four idle ticks leave the object time to step and to give its
  // points.
  const auto touch = WriteText(dir / "touch.keys", "1 right\n1 right\n4 -\n");
  const RunResult second = RunTool(
      dir, {(dir / "stack.sav").string(), "--restore", "--keys", touch.string(), "--state", "-"});
  ASSERT_EQ(second.status, 0) << second.err;
  const Json state = ParseState(second.out);
  EXPECT_EQ(Slot(state, 2)->at("ID"), kPassage);
  EXPECT_EQ(Slot(state, 3)->at("ID"), kObject);
  EXPECT_EQ(Slot(state, 3)->at("Xloc"), 33);
  EXPECT_EQ(ElementAt(state, 32, 12), kPassage);
  EXPECT_EQ(ElementAt(state, 33, 12), kObject);
  EXPECT_EQ(state.at("score"), 7);
}

TEST(TessalyRun, TheSameSeedGivesTheSameRunByteForByte) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "k.keys", "1 p\n4 right\n1 shift+up\n3 -\n");
  std::string first, firstShot;
  for (int run = 0; run < 2; ++run) {
    const auto shot = dir / ("shot" + std::to_string(run) + ".bmp");
    const RunResult r = RunTool(dir, {world.string(), "--keys", keys.string(), "--seed", "42",
                                      "--state", "-", "--screenshot", shot.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The first pass only stores its state and picture, and the second is compared with them. Each
    // pass has its own picture file, so the second cannot be matched against a leftover of the
    // first.
    if (run == 0) {
      first = r.out;
      firstShot = ReadFile(shot);
    } else {
      EXPECT_EQ(r.out, first);
      EXPECT_EQ(ReadFile(shot), firstShot);
    }
  }
  // Two empty files would also compare equal, so the BMP signature confirms that there was a
  // picture to compare.
  EXPECT_EQ(firstShot.substr(0, 2), "BM");
}

TEST(TessalyRun, QOnTheTitleEndsTheRunAndTheOutputsAreStillWritten) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  // Two idle ticks and the one with Q make three, and the fifty after them must not be played.
  const auto keys = WriteText(dir / "q.keys", "2 -\n1 q\n50 -\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string(), "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  EXPECT_EQ(state.at("ticks"), 3);
  EXPECT_EQ(state.at("Mode"), 0);
}

TEST(TessalyRun, NoSoundReportsTheMissingDeviceAndPlaysNothing) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const RunResult run = RunTool(dir, {world.string(), "--no-sound", "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  EXPECT_TRUE(state.at("sounds").empty());
  // Asserted, not expected, because the next line reads entry 0. The missing device is reported in
  // the state and on standard error, but the run still ends with status 0.
  ASSERT_EQ(state.at("messageBoxes").size(), 1u);
  EXPECT_EQ(state.at("messageBoxes")[0].at("title"), "Bass error");
  EXPECT_NE(run.err.find("Bass error: Init: "), std::string::npos) << run.err;
}

TEST(TessalyRun, AWorldThatCannotBeLoadedEndsWithStatus1AndTheFileError) {
  const auto dir = testing::ScratchDir();
  testing::WriteBytes(dir / "junk.qor", std::vector<std::uint8_t>(600, 7));
  const RunResult run = RunTool(dir, {(dir / "junk.qor").string(), "--state", "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("File Error: "), std::string::npos) << run.err;
  // Although "--state -" asks for a state, standard output stays empty when the world does not
  // load, so a reader of the output cannot take a failed run for a played one.
  EXPECT_TRUE(run.out.empty());
}

TEST(TessalyRun, BadArgumentsEndWithStatus2) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir).string();
  // Status 2 stands for a command line that cannot be carried out, including a key script that
  // cannot be opened, while an unreadable world gives status 1. The last seed is 2^64, one more
  // than an unsigned 64-bit number can hold, and 0x10 is refused because numbers are decimal.
  const std::vector<std::vector<std::string>> table = {
      {},
      {world, "--fast"},
      {world, "--ticks"},
      {world, "--ticks", "-1"},
      {world, "--seed", "x"},
      {world, "other.qor"},
      {world, "--screenshot", "shot.gif"},
      {world, "--screenshot", "r.txt"},
      {world, "--keys", (dir / "missing.keys").string()},
      {world, "--wav"},
      {world, "--state", ""},
      {world, "--ticks", "0x10"},
      {world, "--seed", "-1"},
      {world, "--seed", "18446744073709551616"},
  };
  for (const auto& args : table) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const RunResult run = RunTool(dir, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.err.empty());
    EXPECT_TRUE(run.out.empty());
  }
}

// Numbers are read as decimal digits (010 is ten), and an option given twice takes the
// later value, as scripts written for earlier versions expect.
TEST(TessalyRun, NumbersAreDecimalAndARepeatedOptionTakesTheLastValue) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir).string();
  // The three possible readings give different counts: 3 if the first option won, 8 if 010 were
  // octal, and 10 as expected. The world stands between the options, so its place on the command
  // line is tested too.
  const RunResult run = RunTool(dir, {"--ticks", "3", world, "--ticks", "010", "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ParseState(run.out).at("ticks"), 10);
}

TEST(TessalyRun, ABadKeyScriptLineIsNamedWithItsNumber) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  // Blank lines and comments count as lines, which makes the unknown key's line the fourth, as an
  // editor would number it.
  const auto keys = WriteText(dir / "bad.keys", "1 p\n\n# ok so far\n2 jump\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 4"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("jump"), std::string::npos) << run.err;
}

// Each cheat line is typed into the console that kp0 opened; Enter carries it out, plays
// the console's sound and lets the game go on.
TEST(TessalyRun, ACheatLineGivesWhatTheCheatGives) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "c.keys",
                              "1 p\n"
                              "1 kp0\ncheat ammo\n1 -\n"
                              "1 kp0\ncheat Keys\n1 -\n"
                              "1 kp0\ncheat zap\n2 -\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string(), "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  const Json state = ParseState(run.out);
  EXPECT_TRUE(state.at("GameActive").get<bool>()) << "Enter closed the console";
  // The player takes no step in this script, so the five shots come from the cheat and not from
  // the ammo tile at (32, 12).
  EXPECT_EQ(state.at("ammo"), 5);
  // Entry 0 stays false, and the seven keys are entries 1 to 7.
  EXPECT_FALSE(state.at("Keys")[0].get<bool>());
  for (std::size_t k = 1; k <= 7; ++k) EXPECT_TRUE(state.at("Keys")[k].get<bool>()) << k;
  // The gem east of the player and the wall south of it are gone; the ammo beyond stays.
  EXPECT_EQ(ElementAt(state, 31, 12), kEmpty);
  EXPECT_EQ(ElementAt(state, 30, 13), kEmpty);
  EXPECT_EQ(ElementAt(state, 32, 12), kAmmo);
  int consoleSounds = 0;
  for (const Json& sound : state.at("sounds")) consoleSounds += sound[1].get<long>() == 'l';
  // One console sound for each of the three cheat lines, so a cheat that was carried out twice or
  // not at all would change the count.
  EXPECT_EQ(consoleSounds, 3);
}

TEST(TessalyRun, ACheatLineWithNoConsoleOpenIsIgnoredWithANote) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys =
      WriteText(dir / "c.keys", "1 p\ncheat ammo\n1 kp0\ncheat gems\ncheat torches\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string(), "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("line 5"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("line 4"), std::string::npos) << run.err;
  const Json state = ParseState(run.out);
  EXPECT_EQ(state.at("ammo"), 0);
  EXPECT_EQ(state.at("gems"), 5);
  EXPECT_EQ(state.at("torches"), 0);
}

// The left channel of a 16-bit stereo WAV file at 44,100 Hz; empty when it is not one.
std::vector<float> ReadWavLeft(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  // Puts two bytes together with the low one first, as WAV files store numbers. They go through
  // unsigned char so that a byte of 0x80 or more is not sign-extended into the high bits.
  auto u16 = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  // The size is tested first, so the header fields are read only when all 44 bytes are there. For
  // the sample rate the low 16 bits are enough, as 44,100 is below 65,536.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
      u16(22) != 2 || u16(24) != 44100 || u16(34) != 16)
    return {};
  std::vector<float> left;
  // Samples are taken to start right after a 44-byte header. A frame is four bytes with the left
  // sample first, and an incomplete frame at the end is dropped.
  for (std::size_t at = 44; at + 4 <= bytes.size(); at += 4)
    left.push_back(static_cast<float>(static_cast<std::int16_t>(u16(at))) / 32768.0f);
  return left;
}

TEST(TessalyRun, TheWavFileHoldsEachSoundAtTheTickItWasPlayed) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "gem.keys", "1 p\n1 right\n3 -\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string(), "--state", "-",
                                      "--wav", (dir / "run.wav").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  long gemTick = -1;
  for (const Json& sound : state.at("sounds"))
    if (sound[1].get<long>() == 'V') gemTick = sound[0].get<long>();
  // The tick stays -1 if no chime was recorded. It must also be above 0, or there would be no
  // stretch before the gem for the silence check to look at.
  ASSERT_GT(gemTick, 0);

  const std::vector<float> wav = ReadWavLeft(dir / "run.wav");
  // Two passes to a tick, each sleeping Speed x 10 ms; and a second more at the end.
  const double tickSeconds = 2 * state.at("Speed").get<double>() * 0.010;
  const auto frame = [](double seconds) { return static_cast<std::size_t>(seconds * 44100); };
  // At Speed 5 a tick lasts 2 * 5 * 0.010 = 0.1 seconds. The script's five ticks and the extra
  // second make 1.5 seconds, or 66,150 frames.
  ASSERT_EQ(wav.size(), frame(state.at("ticks").get<double>() * tickSeconds + 1.0));
  const std::size_t gemAt = frame(static_cast<double>(gemTick) * tickSeconds);
  for (std::size_t i = 0; i < gemAt; ++i) ASSERT_LT(std::abs(wav[i]), 1e-3) << "before the gem";

  audio::ModulePlayer player;
  ASSERT_EQ(player.Load((testing::BinaryDir() / "soundfx.it").string()), 0);
  // The expected sound is rendered from the same effects module, with the chime alone at time 0.
  // The result holds left and right samples in turn, which is why the comparison reads gem[2 * i]
  // against the left channel alone.
  std::vector<float> gem = audio::RenderTimeline(player, {{0, 'V'}}, 0.4);
  double worst = 0;
  // The 0.4 seconds compared stay inside the recording, because a full second follows the last
  // tick. The small tolerance allows for rounding to 16 bits in the file.
  for (std::size_t i = 0; i < frame(0.4); ++i)
    worst = std::max(worst, static_cast<double>(std::abs(wav[gemAt + i] - gem[2 * i])));
  EXPECT_LT(worst, 1e-3) << "the gem's chime, from the tick it was played";
}

TEST(TessalyRun, WithoutSoundTheWavFileIsSilence) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "gem.keys", "1 p\n1 right\n3 -\n");
  const RunResult run = RunTool(dir, {world.string(), "--keys", keys.string(), "--no-sound",
                                      "--wav", (dir / "run.wav").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<float> wav = ReadWavLeft(dir / "run.wav");
  // ReadWavLeft returns nothing for a file that is not the expected WAV, and the loop below would
  // then pass without checking a sample.
  ASSERT_FALSE(wav.empty());
  for (float s : wav) ASSERT_EQ(s, 0.0f);
}

TEST(TessalyRun, WithoutTheEffectsModuleTheWavFileIsRefusedAndTheRestWritten) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  // A copy of the program in a folder with no effects module beside it or in ../share.
  fs::create_directories(dir / "bin");
  fs::copy_file(testing::BinaryDir() / "tessaly-run", dir / "bin" / "tessaly-run");
  const RunResult run =
      testing::RunProgram((dir / "bin" / "tessaly-run").string(),
                          {world.string(), "--ticks", "2", "--state", (dir / "s.json").string(),
                           "--wav", (dir / "run.wav").string()},
                          dir);
  // One output that cannot be made turns the status to 1 but does not hold back the others: the
  // state is there, and no partial sound file is.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("soundfx.it: Can't Open the File"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(dir / "s.json"));
  EXPECT_FALSE(fs::exists(dir / "run.wav"));
}

// The file is whole or not there: on a full disk the old one stays byte for byte, with the
// system's reason and no scratch file left beside it.
TEST(TessalyRun, AWavFileThatDoesNotFitLeavesTheOldOneWhole) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  fs::create_directory(dir / "out");
  const auto wav = WriteText(dir / "out" / "run.wav", "the sounds of an earlier run");
  testing::RunOptions full;
  // Far too small for this run: at 0.1 seconds a tick, twenty ticks and the closing second make 3
  // seconds, about 529,000 bytes of samples at four bytes a frame.
  full.fileSizeLimit = 4096;
  const RunResult run = testing::RunProgram(
      "tessaly-run", {world.string(), "--ticks", "20", "--wav", wav.string()}, dir, full);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not write the sound file " + wav.string() + ": File too large"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFile(wav), "the sounds of an earlier run");
  // The one entry left in the folder is the old sound file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 1);
}

// An object plays a tune once the game starts: one note every two ticks (duration 4 is
// four loop passes), then the tune's closing carriage return silences the last note.
TEST(TessalyRun, AnObjectsTuneIsHeardNoteByNoteAtItsTicks) {
  const auto dir = testing::ScratchDir();
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& play = world.AddBoard("Band stand");
  play.AddCreatureOn(kObject, 0x0F,
                     testing::FixtureCreature::At(20, 5).WithCode("@piper\r#play icde\r#end\r"));
  world.WriteTo(dir / "tune.qor");
  // The first step ends the entry pause; until then nobody acts.
  const auto keys = WriteText(dir / "tune.keys", "1 p\n1 left\n1 -\n");
  // The script alone lasts three ticks, but the last sound comes six ticks after the first note,
  // so --ticks is needed to keep the game going until the tune is over.
  const RunResult run = RunTool(
      dir, {(dir / "tune.qor").string(), "--keys", keys.string(), "--ticks", "12", "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json state = ParseState(run.out);
  std::vector<std::pair<long, long>> heard;  // (tick, code) from the first note on
  // Collecting starts at the first code 25 and then keeps all that follows, so a stray sound
  // between the notes or after them would break the comparison.
  for (const Json& sound : state.at("sounds"))
    if (!heard.empty() || sound[1].get<long>() == 25)
      heard.emplace_back(sound[0].get<long>(), sound[1].get<long>());
  ASSERT_FALSE(heard.empty()) << "the tune was never heard";
  const long t = heard[0].first;
  // The notes c, d and e arrive as codes 25, 27 and 29, two apart because each is a whole tone
  // above the one before. Ticks are compared relative to the first note, so the test does not
  // depend on when the object starts to play.
  EXPECT_EQ(heard,
            (std::vector<std::pair<long, long>>{{t, 25}, {t + 2, 27}, {t + 4, 29}, {t + 6, 112}}));
}

}  // namespace
}  // namespace tessaly
