#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "play/safe_files.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "support/board_setup.h"
#include "support/loaded_world.h"
#include "support/result_checks.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int I16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Boards whose every field is set, laid out with each creature's element and blanks in the
// reserved bytes as the writer lays them out.
FixtureWorld VariedWorld() {
  FixtureWorld w = SmallWorld();
  FixtureBoard& third = w.AddBoard("Third board");
  third.dark = true;
  third.exitNorth = 1;
  third.exitWest = 3;
  third.spareByte1 = 5;
  third.spareByte2 = 6;
  third.spareWord = 300;
  third.message = "A message";
  third.PlacePlayer(2, 25);
  for (int x = 1; x <= 60; ++x) third.SetTile(x, 3, x % 3 == 0 ? kWater : kForest, x % 2);
  third.AddCreatureOn(kPassage, 0x3F, FixtureCreature::At(60, 25).WithParameters(0, 0, 1));
  third.AddCreatureOn(kObject, 0x0F,
                      FixtureCreature::At(7, 7)
                          .WithCode("@x\r#walk n\r:touch\r#end")
                          .WithInstruction(3)
                          .WithLinks(2, 9)
                          .WithUnder(kForest, 2));
  for (FixtureBoard& b : w.boards) {
    b.reservedFill = ' ';
    b.MarkElements();
  }
  return w;
}

// A title board and an empty second board, each with its player.
FixtureWorld WorldOfTwo() {
  FixtureWorld w;
  w.AddBoard("Title");
  w.AddBoard("Second");
  return w;
}

struct SaveFixture : ::testing::Test {
  Status Save() { return WriteSavedGame(*lw.game, target.string()); }
  std::vector<std::uint8_t> Saved() { return ReadFile(target); }

  LoadedWorld lw;
  fs::path target = lw.folder / "game.sav";
};

TEST_F(SaveFixture, BoardRecordsMatchTheDocumentedLayoutByteForByte) {
  const FixtureWorld w = VariedWorld();
  ASSERT_TRUE(lw.Load(w));
  ASSERT_TRUE(Succeeded(Save()));
  const auto saved = Saved();
  const auto expected = w.Bytes();
  ASSERT_EQ(saved.size(), expected.size());
  EXPECT_TRUE(std::equal(saved.begin() + 512, saved.end(), expected.begin() + 512));
}

TEST_F(SaveFixture, HeaderCarriesTheRunningGame) {
  FixtureWorld w = VariedWorld();
  w.header.SpareCounter = 77;
  w.header.EnergizerTime = 12;
  w.header.TimeField = -5;
  w.header.flags[0] = "OLDFLAG";
  ASSERT_TRUE(lw.Load(w));
  GameState& st = lw.game->state;
  st.CurrentBoard = 3;
  st.ammo = 11;
  st.gems = 22;
  st.health = 33;
  st.torches = 44;
  st.score = -555;
  st.Keys = {true, true, false, false, false, false, false, true};
  st.WorldFlags[0] = "";
  st.WorldFlags[2] = "GOTKEY";
  st.WorldFlags[9] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // longer than the field
  lw.game->header.EnergizerTime = 9;                // the running countdown
  ASSERT_TRUE(Succeeded(Save()));
  const auto h = Saved();
  EXPECT_EQ(h[0], 255);
  EXPECT_EQ(h[1], 255);
  EXPECT_EQ(I16At(h, 2), 4);
  EXPECT_EQ(I16At(h, 4), 11);
  EXPECT_EQ(I16At(h, 6), 22);
  const std::vector<std::uint8_t> keys(h.begin() + 8, h.begin() + 15);
  EXPECT_EQ(keys, (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 0, 255}));
  EXPECT_EQ(I16At(h, 15), 33);
  EXPECT_EQ(I16At(h, 17), 2);  // zero-based current board
  EXPECT_EQ(I16At(h, 19), 44);
  EXPECT_EQ(I16At(h, 21), 77);
  EXPECT_EQ(I16At(h, 23), 9);
  EXPECT_EQ(I16At(h, 25), 0);
  EXPECT_EQ(I16At(h, 27), -555);
  EXPECT_EQ(h[29], 5);
  EXPECT_EQ(std::string(h.begin() + 30, h.begin() + 35), "SMALL");
  EXPECT_EQ(h[50], 0);
  EXPECT_EQ(h[50 + 2 * 21], 6);
  EXPECT_EQ(std::string(h.begin() + 51 + 42, h.begin() + 51 + 42 + 20),
            "GOTKEY" + std::string(14, ' '));
  EXPECT_EQ(h[50 + 9 * 21], 20);
  EXPECT_EQ(std::string(h.begin() + 51 + 189, h.begin() + 51 + 189 + 20), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(I16At(h, 260), -5);
  EXPECT_EQ(I16At(h, 262), 0);
  EXPECT_EQ(h[264], 7);
  EXPECT_TRUE(std::all_of(h.begin() + 265, h.begin() + 512, [](auto b) { return b == 0; }));

  // Restoring gives back the counters, the flags and the board play goes on from.
  LoadedWorld restored(lw.folder);
  ASSERT_TRUE(LoadWorld(*restored.game, target.string()));
  TakeOverSavedCounters(*restored.game);
  EXPECT_EQ(restored.game->state.ammo, 11);
  EXPECT_EQ(restored.game->state.health, 33);
  EXPECT_EQ(restored.game->state.score, -555);
  EXPECT_TRUE(restored.game->state.Keys[7]);
  EXPECT_FALSE(restored.game->state.Keys[2]);
  EXPECT_EQ(restored.game->state.WorldFlags[2], "GOTKEY");
  EXPECT_EQ(restored.game->header.StartBoard + 1, 3);
  EXPECT_EQ(restored.board(3).ExitWest, 4);
}

TEST(TileRuns, EncodingCases) {
  struct Case {
    const char* name;
    void (*paint)(Board&);
    std::vector<std::uint8_t> runs;
  };
  auto repeat = [](std::vector<std::uint8_t> run, int times) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), run.begin(), run.end());
    return out;
  };
  auto join = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const std::vector<Case> cases = {
      {"all empty", [](Board&) {}, join({repeat({255, 0, 0}, 5), {225, 0, 0}})},
      {"solid at the end of row 1",
       [](Board& b) { b.ElementGrid(60, 1) = kSolid, b.ColorGrid(60, 1) = 4; },
       join({{59, 0, 0, 1, kSolid, 4}, repeat({255, 0, 0}, 5), {165, 0, 0}})},
      {"colour alone splits a run", [](Board& b) { b.ColorGrid(2, 1) = 1; },
       join({{1, 0, 0, 1, 0, 1}, repeat({255, 0, 0}, 5), {223, 0, 0}})},
      {"last tile differs", [](Board& b) { b.ElementGrid(60, 25) = kGem; },
       join({repeat({255, 0, 0}, 5), {224, 0, 0, 1, kGem, 0}})},
      {"all solid",
       [](Board& b) {
         for (int y = 1; y <= 25; ++y)
           for (int x = 1; x <= 60; ++x) b.ElementGrid(x, y) = kSolid;
       },
       join({repeat({255, kSolid, 0}, 5), {225, kSolid, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedWorld lw;
    Board& board = lw.board(5);
    board.Loaded = true;
    c.paint(board);
    board.ElementGrid(0, 0) = kLine;  // the ring is never encoded
    EXPECT_EQ(EncodeTileRuns(*lw.game, 5), c.runs);
  }
}

TEST_F(SaveFixture, OnlyLiveCreaturesAreWrittenAndTheSizeCountsTheirCode) {
  FixtureWorld w = WorldOfTwo();
  FixtureBoard& b = w.boards[1];
  b.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(5, 5).WithCode("0123456789"));
  b.AddCreatureOn(kLion, 0x0C, FixtureCreature::At(6, 5));
  b.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(7, 5));
  ASSERT_TRUE(lw.Load(w));
  lw.creature(2, 3).Dead = true;  // the lion died in play
  ASSERT_TRUE(Succeeded(Save()));
  const auto saved = Saved();
  const std::size_t second = 512 + 2 + static_cast<std::size_t>(I16At(saved, 512));
  const int runs = static_cast<int>(EncodeTileRuns(*lw.game, 2).size()) / 3;
  EXPECT_EQ(I16At(saved, second), 139 + 99 + 10 + 3 * runs);
  EXPECT_EQ(I16At(saved, second + 2 + 51 + 3 * runs + 86), 2);  // status element count

  LoadedWorld back(lw.folder);
  ASSERT_TRUE(LoadWorld(*back.game, target.string()));
  EXPECT_EQ(back.creature(2, 2).Code, "0123456789");
  EXPECT_EQ(back.creature(2, 3).Xloc, 7);  // compacted: slot 4 became slot 3
  EXPECT_TRUE(back.creature(2, 4).Dead);
}

TEST_F(SaveFixture, StepAndCodeLengthFollowTheRunningCreature) {
  ASSERT_TRUE(lw.Load(WorldOfTwo()));
  Creature& bullet = lw.creature(2, 2);
  bullet = lw.creature(2, 1);
  bullet.ID = kBullet;
  bullet.Xloc = bullet.NewXloc = 9;
  lw.board(2).ElementGrid(9, 9) = kBullet;
  bullet.Yloc = bullet.NewYloc = 9;
  bullet.Walkdirection = kEast;
  bullet.Xstep = 0;
  bullet.Ystep = -1;
  Creature& unresolved = lw.creature(2, 3);
  unresolved = bullet;
  unresolved.Xloc = 10;
  unresolved.Walkdirection = kIdle;
  unresolved.Xstep = 2;
  unresolved.Ystep = 3;
  unresolved.Length = -40;  // an unresolved shared program is written as it stands
  Creature& changed = lw.creature(2, 4);
  changed = unresolved;
  changed.Xloc = 11;
  changed.Code = "#end";
  changed.Length = 99;  // stale: the bytes written decide
  ASSERT_TRUE(Succeeded(Save()));

  LoadedWorld back(lw.folder);
  ASSERT_TRUE(LoadWorld(*back.game, target.string()));
  EXPECT_EQ(back.creature(2, 2).Xstep, 1);
  EXPECT_EQ(back.creature(2, 2).Ystep, 0);
  EXPECT_EQ(back.creature(2, 2).Walkdirection, kEast);
  EXPECT_EQ(back.creature(2, 3).Xstep, 2);
  EXPECT_EQ(back.creature(2, 3).Ystep, 3);
  EXPECT_EQ(back.creature(2, 3).Length, -40);
  EXPECT_EQ(back.creature(2, 4).Code, "#end");
  EXPECT_EQ(back.creature(2, 4).Length, 4);
  EXPECT_EQ(back.board(2).CreatureCount, 4);
}

// Stars and objects keep their walking through a saved game in their step; standing ones
// are saved with step (0, 0), so that no leftover step sets them walking. A world file's
// steps never set them walking.
TEST_F(SaveFixture, WalkingStarsAndObjectsWalkOnAfterARestore) {
  ASSERT_TRUE(lw.Load(WorldOfTwo()));
  struct Case {
    int id;
    int walk;
    int stepX, stepY;  // as they stand in the record before the save
    int savedX, savedY;
  };
  const Case cases[] = {{kObject, kEast, 0, 1, 1, 0},
                        {kStar, kNorth, 0, 0, 0, -1},
                        {kObject, kIdle, 0, 1, 0, 0},
                        {kStar, kIdle, -1, 0, 0, 0}};
  int slot = 2;
  for (const Case& c : cases) {
    Creature& made = lw.creature(2, slot);
    made = lw.creature(2, 1);
    made.ID = static_cast<std::int16_t>(c.id);
    made.Number = static_cast<std::uint8_t>(slot);
    made.Xloc = made.NewXloc = static_cast<std::uint8_t>(10 + 3 * slot);
    made.Yloc = made.NewYloc = 12;
    made.Walkdirection = static_cast<std::uint8_t>(c.walk);
    made.Xstep = static_cast<std::int16_t>(c.stepX);
    made.Ystep = static_cast<std::int16_t>(c.stepY);
    lw.board(2).ElementGrid(made.Xloc, made.Yloc) = static_cast<std::uint8_t>(c.id);
    ++slot;
  }
  ASSERT_TRUE(Succeeded(Save()));

  LoadedWorld back(lw.folder);
  ASSERT_TRUE(LoadWorld(*back.game, target.string()));
  slot = 2;
  for (const Case& c : cases) {
    const Creature& restored = back.creature(2, slot++);
    SCOPED_TRACE(slot);
    EXPECT_EQ(restored.ID, c.id);
    EXPECT_EQ(restored.Walkdirection, c.walk);
    EXPECT_EQ(restored.Xstep, c.savedX);
    EXPECT_EQ(restored.Ystep, c.savedY);
  }
}

// Where creatures share a tile, the tile shows one element and the file keeps no order;
// each record carries its own element, so every one comes back as what it was: an object
// on top of a passage in a lower slot, a tiger on top of a lion whose element the tile
// stopped showing (a cheat emptied it), a bear under a gem.
TEST_F(SaveFixture, CreaturesSharingATileComeBackAsWhatTheyWere) {
  ASSERT_TRUE(lw.Load(WorldOfTwo()));
  const struct {
    int id;
    int x, y;
    int under;
  } standing[] = {{kPassage, 10, 5, kEmpty},
                  {kObject, 10, 5, kPassage},
                  {kTiger, 20, 5, kEmpty},
                  {kLion, 20, 5, kEmpty},
                  {kBear, 30, 5, kEmpty}};
  int slot = 2;
  for (const auto& c : standing) {
    Creature& made = PutCreature(*lw.game, 2, slot++, c.id, c.x, c.y);
    made.UnderID = static_cast<std::uint8_t>(c.under);
  }
  lw.board(2).ElementGrid(10, 5) = kObject;
  lw.board(2).ElementGrid(20, 5) = kTiger;
  lw.board(2).ElementGrid(30, 5) = kGem;
  ASSERT_TRUE(Succeeded(Save()));

  LoadedWorld back(lw.folder);
  ASSERT_TRUE(LoadWorld(*back.game, target.string()));
  slot = 2;
  for (const auto& c : standing) {
    SCOPED_TRACE(slot);
    const Creature& restored = back.creature(2, slot++);
    EXPECT_FALSE(restored.Dead);
    EXPECT_EQ(restored.ID, c.id);
    EXPECT_EQ(restored.UnderID, c.under);
    EXPECT_EQ(restored.Harmful, c.id != kPassage && c.id != kObject);
  }
  EXPECT_EQ(back.game->CreatureAt(2).Get(10, 5), 3);
  EXPECT_EQ(back.board(2).ElementGrid(30, 5), kGem);
}

TEST_F(SaveFixture, BoardsNotDecodedAreCopiedFromTheWorldFile) {
  FixtureWorld w = VariedWorld();
  w.AddBoard("Fourth").SetTile(1, 1, kGem, 9);
  ASSERT_TRUE(lw.Load(w));
  lw.board(2) = Board{};  // thrown away on return to the title board
  lw.board(3).ElementGrid(1, 1) = kBomb;
  ASSERT_TRUE(Succeeded(Save()));
  const auto saved = Saved();
  const auto original = w.Bytes();
  const std::size_t second = static_cast<std::size_t>(lw.game->BoardOffsets[2]);
  const std::size_t third = static_cast<std::size_t>(lw.game->BoardOffsets[3]);
  EXPECT_TRUE(std::equal(saved.begin() + second, saved.begin() + third, original.begin() + second));
  LoadedWorld back(lw.folder);
  ASSERT_TRUE(LoadWorld(*back.game, target.string()));
  EXPECT_EQ(back.game->header.BoardCount, 5);
  EXPECT_EQ(back.board(2).BoardName, "Start");
  EXPECT_EQ(back.board(3).ElementGrid(1, 1), kBomb);
  EXPECT_EQ(back.board(4).ElementGrid(1, 1), kGem);
}

// A record whose bytes the decoder reads past its size field (a size below 1 ends the
// scan; a record cut by the end of the file with the board after it entered) cannot be
// copied as it lies without losing it or the board after it: it is written as it decodes.
TEST_F(SaveFixture, RecordsTheSizeFieldDoesNotCoverAreWrittenAsTheyDecode) {
  FixtureWorld sizeZero = SmallWorld();
  sizeZero.boards[1].size = 0;
  const std::vector<std::uint8_t> small = SmallWorld().Bytes();
  const std::vector<std::uint8_t> cut(small.begin(), small.end() - 3);  // inside the lion
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int entered;  // a board entered in play before saving, or 0
    bool copied;  // board 2 is copied as it lies
  };
  // A board after a record cut short has no bytes in the file, so it cannot be entered.
  for (const Case& c : {Case{"size field 0", sizeZero.Bytes(), 0, false},
                        Case{"cut short, nothing after it", cut, 0, true}}) {
    SCOPED_TRACE(c.name);
    LoadedWorld original(ScratchDir());
    ASSERT_TRUE(original.Load(c.bytes));
    if (c.entered) DecodeBoard(*original.game, c.entered);
    original.board(2) = Board{};  // thrown away on return to the title board
    const auto saved = original.folder / "game.sav";
    ASSERT_TRUE(Succeeded(WriteSavedGame(*original.game, saved.string())));

    const auto savedBytes = ReadFile(saved);
    const auto second = static_cast<std::ptrdiff_t>(original.game->BoardOffsets[2]);
    EXPECT_EQ(std::vector<std::uint8_t>(savedBytes.begin() + second, savedBytes.end()) ==
                  std::vector<std::uint8_t>(c.bytes.begin() + second, c.bytes.end()),
              c.copied);

    LoadedWorld back(original.folder);
    ASSERT_TRUE(LoadWorld(*back.game, saved.string()));
    for (int b = 2; b <= std::max(2, c.entered); ++b) {
      if (!original.board(b).Loaded) DecodeBoard(*original.game, b);
      if (!back.board(b).Loaded) DecodeBoard(*back.game, b);
      EXPECT_TRUE(back.board(b).Loaded) << "board " << b;
      EXPECT_EQ(back.board(b).ElementGrid, original.board(b).ElementGrid) << "board " << b;
      EXPECT_EQ(back.board(b).ColorGrid, original.board(b).ColorGrid) << "board " << b;
      EXPECT_TRUE(back.game->creatures[b - 1] == original.game->creatures[b - 1]) << "board " << b;
    }
    EXPECT_EQ(back.board(2).ElementGrid(10, 10), kObject);
    EXPECT_EQ(back.creature(2, 2).Code, "@bob\r#end");
  }
}

TEST_F(SaveFixture, FailureLeavesTheTargetAsItWas) {
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const std::vector<std::uint8_t> before = {1, 2, 3};
  WriteBytes(target, before);

  const auto missing = lw.folder / "no such folder" / "game.sav";
  const Status failure = WriteSavedGame(*lw.game, missing.string());
  ASSERT_FALSE(failure);
  EXPECT_NE(failure.reason().find(missing.string()), std::string::npos);
  EXPECT_NE(failure.reason().find("No such file or directory"), std::string::npos);

  // A board too large for its size field is refused before anything is written (programs
  // that differ, which no sharing makes smaller).
  for (int s = 2; s <= 255; ++s) {
    Creature& c = lw.creature(2, s);
    c.Dead = false;
    c.Xloc = c.Yloc = 1;
    c.Code = std::string(200, '#') + std::to_string(s);
    c.Length = static_cast<std::int16_t>(c.Code.size());
  }
  const Status tooLarge = Save();
  ASSERT_FALSE(tooLarge);
  EXPECT_NE(tooLarge.reason().find("board 2"), std::string::npos);
  EXPECT_EQ(Saved(), before);

  const auto folderTarget = lw.folder / "a folder";
  fs::create_directory(folderTarget);
  fs::create_directory(folderTarget / "inside");
  EXPECT_FALSE(WriteSavedGame(*lw.game, folderTarget.string()));
  EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));

  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(lw.folder))
    left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"a folder", "game.sav", "world.qor"}));
}

// The superuser writes into read-only folders; an immutable folder (chattr +i) refuses
// even the superuser, where the file system has that flag.
bool MakeUnwritable(const fs::path& folder) {
  if (geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return true;
  }
  const std::string command = "chattr +i '" + folder.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

void MakeWritable(const fs::path& folder) {
  if (geteuid() == 0) {
    const std::string command = "chattr -i '" + folder.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(SaveFixture, ReadOnlyFolderLeavesTheTargetAsItWas) {
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const std::vector<std::uint8_t> before = {9, 9};
  WriteBytes(target, before);
  if (!MakeUnwritable(lw.folder)) GTEST_SKIP() << "the superuser writes into this folder";
  const Status failure = Save();
  MakeWritable(lw.folder);
  ASSERT_FALSE(failure);
  const bool refused = failure.reason().find("Permission denied") != std::string::npos ||
                       failure.reason().find("Operation not permitted") != std::string::npos;
  EXPECT_TRUE(refused) << failure.reason();
  EXPECT_EQ(Saved(), before);
}

// A saved game replaced by a save keeps its permissions, even while the new file is being
// written (the first sync sees the new file before it takes the old one's name); a new
// saved game gets the permissions the umask leaves.
TEST_F(SaveFixture, ASaveKeepsThePermissionsOfTheFileItReplaces) {
  using fs::perms;
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const std::vector<std::uint8_t> encoded = ValueOf(EncodeSavedGame(*lw.game));
  for (const auto& [mask, made] : {std::pair{022, perms(0644)}, std::pair{077, perms(0600)}}) {
    fs::remove(target);
    const mode_t before = umask(mask);
    const Status saved = Save();
    umask(before);
    ASSERT_TRUE(Succeeded(saved));
    EXPECT_EQ(fs::status(target).permissions(), made) << "umask " << mask;
  }
  const mode_t before = umask(022);
  for (const perms kept : {perms(0600), perms(0640), perms(0200), perms(0755)}) {
    SCOPED_TRACE(static_cast<int>(kept));
    WriteBytes(target, {1, 2, 3});
    fs::permissions(target, kept);
    std::vector<perms> whileWritten;
    lw.platform.beforeSync = [&](const std::string& path) {
      if (fs::is_regular_file(path)) whileWritten.push_back(fs::status(path).permissions());
    };
    ASSERT_TRUE(Succeeded(Save()));
    EXPECT_EQ(fs::status(target).permissions(), kept);
    EXPECT_EQ(Saved(), encoded);
    ASSERT_EQ(whileWritten.size(), 1u);
    EXPECT_EQ(whileWritten[0], kept | perms::owner_read | perms::owner_write)
        << "no one else may read the new file before it replaces the old";
  }
  umask(before);
}

// A file its owner may not write is never replaced, whoever saves (the superuser's writes
// pass the permissions, so the writer reads them), nor one a link leads to; a file the owner
// may write but others may not is no read-only file.
TEST_F(SaveFixture, AReadOnlyFileIsRefusedAndKept) {
  using fs::perms;
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const std::vector<std::uint8_t> before = {7, 7, 7};
  fs::create_symlink("game.sav", lw.folder / "link.sav");
  for (const perms mode : {perms(0444), perms(0400), perms(0555), perms(0044)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    std::error_code none;  // no file yet the first time
    fs::permissions(target, perms::owner_write, fs::perm_options::add, none);
    WriteBytes(target, before);
    fs::permissions(target, mode);
    for (const fs::path& saved : {target, lw.folder / "link.sav"}) {
      const Status failure = WriteSavedGame(*lw.game, saved.string());
      ASSERT_FALSE(failure);
      EXPECT_NE(failure.reason().find(saved.string()), std::string::npos) << failure.reason();
      EXPECT_NE(failure.reason().find("the file is read-only"), std::string::npos)
          << failure.reason();
      EXPECT_EQ(WriteFileSafely(saved.string(), {1}, lw.platform).reason(), kReadOnly);
      EXPECT_EQ(Saved(), before);
      EXPECT_EQ(fs::status(target).permissions(), mode);
    }
  }
  fs::permissions(target, perms(0644));
  EXPECT_TRUE(Succeeded(Save()));
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(lw.folder))
    left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"game.sav", "link.sav", "world.qor"}));
}

TEST_F(SaveFixture, AnExistingLongerFileIsReplacedWhole) {
  ASSERT_TRUE(lw.Load(SmallWorld()));
  WriteBytes(target, std::vector<std::uint8_t>(100000, 0xAB));
  ASSERT_TRUE(Succeeded(Save()));
  EXPECT_EQ(Saved(), ValueOf(EncodeSavedGame(*lw.game)));
}

// A saved game kept behind a link (in another folder, through a second link) is replaced
// where it lies; the links stay links and nothing is left beside them.
TEST_F(SaveFixture, ALinkedSaveReplacesTheFileItPointsTo) {
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const fs::path saves = lw.folder / "saves";
  fs::create_directory(saves);
  const fs::path real = saves / "real.sav";
  WriteBytes(real, {1, 2, 3});
  fs::create_symlink("saves/real.sav", lw.folder / "middle.sav");
  fs::create_symlink("middle.sav", target);

  ASSERT_TRUE(Succeeded(Save()));
  EXPECT_EQ(ReadFile(real), ValueOf(EncodeSavedGame(*lw.game)));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(fs::read_symlink(target), "middle.sav");
  EXPECT_TRUE(fs::is_symlink(lw.folder / "middle.sav"));
  std::vector<fs::path> left;
  for (const auto& entry : fs::recursive_directory_iterator(lw.folder))
    left.push_back(entry.path().lexically_relative(lw.folder));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"game.sav", "middle.sav", "saves", "saves/real.sav",
                                         "world.qor"}));

  // A chain of links that never ends at a file is refused, and the links stay.
  fs::remove(target);
  fs::create_symlink("game.sav", target);
  const Status failure = Save();
  ASSERT_FALSE(failure);
  EXPECT_NE(failure.reason().find("symbolic links"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(target));
}

}  // namespace
}  // namespace tessaly::testing
