/*
 * Builds world files in memory, loads them and checks what the game then holds: the board scan,
 * the decoded boards and creatures, the header's flags and counters, and the refusal of bad files.
 * A test edits a FixtureWorld, or cuts or alters its bytes, and passes it to LoadedWorld, whose
 * game, board and creature accessors show the result. Loading already decodes the boards below
 * BoardCount, so most decoding tests have no need to call DecodeBoard themselves. Boards, slots
 * and tiles count from 1 in the game but from 0 in the fixture's vectors. On a fixture board the
 * player is slot 1, and records added to SmallWorld's second board start at slot 4.
 */
#include <gtest/gtest.h>

#include "codec/board_decoder.h"
#include "format/catalogue.h"
#include "play/world_reader.h"
#include "support/generated_worlds.h"
#include "support/loaded_world.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

// Compared whole, both as the status's reason and as the message box's text, so the wording and
// the double space must match exactly.
constexpr const char* kNotAWorld = "The game world is not valid.  Please select a QOR world.";

// With 0 boards this gives a file that is a header and nothing more, which the refusal test relies
// on.
FixtureWorld WorldOfBoards(int boards) {
  FixtureWorld w;
  for (int b = 1; b <= boards; ++b) w.AddBoard("Board " + std::to_string(b));
  return w;
}

// Offset of each board's record in the fixture's bytes.
std::vector<std::int32_t> RecordOffsets(const FixtureWorld& w) {
  std::vector<std::int32_t> offsets;
  // The header takes 512 bytes, so the first record starts there. Each step adds the bytes a
  // record really has, whatever its size field says.
  std::int32_t at = 512;
  for (const FixtureBoard& b : w.boards) {
    offsets.push_back(at);
    at += static_cast<std::int32_t>(b.Bytes().size());
  }
  // One entry more than there are boards: the last is the end of the file.
  offsets.push_back(at);
  return offsets;
}

// The board number counted past the last record has no bytes behind it: like every number
// without a record it has offset 0, no board.
TEST(BoardScan, CountsOneBoardMoreThanTheFileHoldsAndRecordsOffsets) {
  struct Case {
    int boards;
    int count;
  };
  // The count is the number of records plus one, held at 100. So 99 and 100 boards both give 100,
  // but with 99 the board numbered 100 has offset 0, while with 100 it has a real offset and is
  // still not decoded at load.
  for (const Case c : {Case{1, 2}, Case{5, 6}, Case{99, 100}, Case{100, 100}, Case{103, 100}}) {
    SCOPED_TRACE(c.boards);
    LoadedWorld lw;
    const FixtureWorld w = WorldOfBoards(c.boards);
    ASSERT_TRUE(lw.Load(w));
    EXPECT_EQ(lw.game->header.BoardCount, c.count);
    const auto offsets = RecordOffsets(w);
    for (int b = 1; b <= std::min(c.boards, 100); ++b)
      EXPECT_EQ(lw.game->BoardOffsets[b], offsets[b - 1]) << "board " << b;
    // For 5 boards this checks 6 to 100, including number 6, which is counted although it has no
    // record. For 100 or 103 boards the loop does not run.
    for (int b = c.boards + 1; b <= 100; ++b) EXPECT_EQ(lw.game->BoardOffsets[b], 0) << b;
    // Boards 1 .. count - 1 are decoded at load, board 1 also by showing it; board
    // `count` only when entered.
    for (int b = 1; b <= 100; ++b)
      EXPECT_EQ(lw.board(b).Loaded, b < c.count || b == 1) << "board " << b;
  }
}

TEST(BoardScan, SizeBelowOneEndsTheScanAfterCountingThatBoard) {
  for (int size : {0, -5}) {
    FixtureWorld w = WorldOfBoards(4);
    // Index 1 is board 2. Its bad size leaves the scan no way to find the next record, so 2 boards
    // are counted where the undamaged file would give 5, and board 3 gets no offset although its
    // bytes are in the file.
    w.boards[1].size = size;
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(w));
    EXPECT_EQ(lw.game->header.BoardCount, 2) << size;
    EXPECT_EQ(lw.game->BoardOffsets[3], 0);
  }
}

// Skipping past the end is not a short read: the scan counts one more board, as it does
// for a file that ends right after its last board, and that board is not in the file.
TEST(BoardScan, ARecordCutShortIsFollowedByOneBoardMore) {
  const FixtureWorld w = WorldOfBoards(2);
  const std::vector<std::uint8_t> whole = w.Bytes();
  const std::int32_t second = RecordOffsets(w)[1];
  struct Case {
    std::size_t cut;
    int count;
  };
  // The record begins with a two-byte size. With one byte of it left, the scan stops at a count of
  // 2; with both, it can skip ahead and counts 3, however little of the record follows. Board 2
  // gets its offset either way, even in the first case, where it is not decoded.
  for (const Case c :
       {Case{static_cast<std::size_t>(second) + 1, 2},
        Case{static_cast<std::size_t>(second) + 2, 3},
        Case{static_cast<std::size_t>(second) + 100, 3}, Case{whole.size() - 1, 3}}) {
    SCOPED_TRACE(c.cut);
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + c.cut)));
    EXPECT_EQ(lw.game->header.BoardCount, c.count);
    EXPECT_EQ(lw.game->BoardOffsets[2], second);
    EXPECT_EQ(lw.game->BoardOffsets[3], 0);
    EXPECT_EQ(lw.board(2).Loaded, c.count == 3);  // boards 1 .. count - 1 at load
  }
}

TEST(LoadWorld, SetsUpTheTitleBoard) {
  LoadedWorld lw;
  lw.game->state.ammo = 7;  // counters of the previous game survive a load
  // Health is the exception among the counters: the load puts this 3 back to 100, while ammo stays
  // at 7.
  lw.game->state.health = 3;
  ASSERT_TRUE(lw.Load(SmallWorld()));
  const GameState& st = lw.game->state;
  EXPECT_EQ(st.Mode, kModeTitle);
  EXPECT_EQ(st.CurrentBoard, 1);
  EXPECT_EQ(st.health, 100);
  EXPECT_EQ(st.ammo, 7);
  EXPECT_TRUE(st.GameActive);
  EXPECT_FALSE(st.GameOver);
  EXPECT_EQ(st.WorldFileName, (lw.folder / "world.qor").string());
  EXPECT_FALSE(lw.platform.menuEnabled.at(MenuItem::About));
  EXPECT_TRUE(lw.game->worldOpen);
  EXPECT_EQ(lw.game->header.WorldName.Meant(), "SMALL");
  EXPECT_EQ(lw.game->header.StartBoard, 1);
  EXPECT_TRUE(lw.platform.messageBoxes.empty());
}

// An empty path fails silently, whereas a file that is refused or missing brings up a message box.
TEST(LoadWorld, EmptyPathDoesNothing) {
  LoadedWorld lw;
  EXPECT_FALSE(LoadWorld(*lw.game, ""));
  EXPECT_EQ(lw.game->state.Mode, kModeNoWorld);
  EXPECT_TRUE(lw.platform.messageBoxes.empty());
}

TEST(DecodeBoard, FillsBoardInformation) {
  FixtureWorld w = SmallWorld();
  FixtureBoard& b = w.boards[1];
  b.name = std::string(40, 'N');  // longer than the 33 characters kept
  b.dark = true;
  // Exits are zero-based in the file and one-based in Board, so a stored 0 means board 1, 99 means
  // board 100 and 255 becomes 256.
  b.exitNorth = 0;
  b.exitSouth = 3;
  b.exitWest = 99;
  b.exitEast = 255;
  b.spareByte1 = 9;
  b.spareByte2 = 17;
  b.spareWord = -1234;
  b.message = "Hello there";
  b.enterX = 7;
  b.enterY = 8;
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  const Board& board = lw.board(2);
  // The stored length is kept as it is, even though the name is cut to 33 characters. Code that
  // uses it to index BoardName must allow for it being larger than the string.
  EXPECT_EQ(board.BoardNameLength, 40);
  EXPECT_EQ(board.BoardName, std::string(33, 'N'));
  EXPECT_TRUE(board.Dark);
  EXPECT_EQ(board.ExitNorth, 1);
  EXPECT_EQ(board.ExitSouth, 4);
  EXPECT_EQ(board.ExitWest, 100);
  EXPECT_EQ(board.ExitEast, 256);  // outside 1..100: no board
  EXPECT_EQ(board.SpareByte1, 9);
  EXPECT_EQ(board.SpareByte2, 17);
  EXPECT_EQ(board.SpareWord, -1234);
  EXPECT_EQ(board.MessageLength, 11);
  // The text is padded with blanks to 42 characters, 11 of text and 31 of padding, so
  // MessageLength and not the string's size tells where the message ends.
  EXPECT_EQ(board.Message, "Hello there" + std::string(31, ' '));
  EXPECT_EQ(board.MessageTime, 0);
  EXPECT_EQ(board.EnterX, 7);
  EXPECT_EQ(board.EnterY, 8);
  EXPECT_EQ(board.CreatureCount, 3);
  EXPECT_EQ(board.ElementGrid(5, 5), kSolid);
  EXPECT_EQ(board.ColorGrid(5, 5), 0x0E);
  // The runs in the file describe just the 60 by 25 inner tiles. The frame of kLine in rows 0 and
  // 26 and columns 0 and 61 is added by decoding.
  for (int x = 0; x < kGridWidth; ++x) {
    EXPECT_EQ(board.ElementGrid(x, 0), kLine);
    EXPECT_EQ(board.ElementGrid(x, 26), kLine);
  }
  for (int y = 0; y < kGridHeight; ++y) {
    EXPECT_EQ(board.ElementGrid(0, y), kLine);
    EXPECT_EQ(board.ElementGrid(61, y), kLine);
  }
}

TEST(DecodeBoard, FillsEveryCreatureField) {
  FixtureWorld w = SmallWorld();
  w.boards[1].AddCreatureOn(kBullet, 0x0F,
                            FixtureCreature::At(3, 4)
                                .WithStep(-1, 0)
                                .WithCycle(5)
                                .WithParameters(11, 12, 13)
                                .WithLinks(7, -3)
                                .WithUnder(19, 0x1F)
                                .WithInstruction(42)
                                .WithCode("x\ry"));
  w.boards[1].AddCreatureOn(kObject, 0x0F, FixtureCreature::At(4, 4).WithInstruction(-9));
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  // SmallWorld's second board already has three creatures, so the two added records land in slots
  // 4 and 5.
  const Creature& c = lw.creature(2, 4);
  EXPECT_EQ(c.Xloc, 3);
  EXPECT_EQ(c.NewXloc, 3);
  EXPECT_EQ(c.Yloc, 4);
  EXPECT_EQ(c.NewYloc, 4);
  EXPECT_EQ(c.Xstep, -1);
  EXPECT_EQ(c.Ystep, 0);
  EXPECT_EQ(c.Cycle, 5);
  // The countdown is not stored: it starts from the cycle, just as NewXloc and NewYloc start from
  // the position.
  EXPECT_EQ(c.Cyclesleft, 5);
  EXPECT_EQ(c.P1, 11);
  EXPECT_EQ(c.P2, 12);
  EXPECT_EQ(c.P3, 13);
  EXPECT_EQ(c.Follower, 7);
  EXPECT_EQ(c.Leader, -3);
  EXPECT_EQ(c.UnderID, 19);
  EXPECT_EQ(c.UnderColor, 0x1F);
  // The one stored position fills both Currentinst and Pointer.
  EXPECT_EQ(c.Currentinst, 42);
  EXPECT_EQ(c.Pointer, 42);
  EXPECT_EQ(c.Length, 3);
  EXPECT_EQ(c.Code, "x\ry");
  EXPECT_EQ(c.ID, kBullet);
  EXPECT_EQ(c.Walkdirection, kWest);
  EXPECT_TRUE(c.Harmful);
  EXPECT_FALSE(c.Dead);
  EXPECT_EQ(c.Number, 4);
  EXPECT_EQ(c.Color, 0);
  EXPECT_TRUE(c.Name.empty());
  EXPECT_EQ(lw.game->CreatureAt(2).Get(3, 4), 4);

  // The stored -9 becomes 0 in both fields, as this is a world file and not a saved game. Other
  // negative values are kept, such as the Leader of -3 above.
  const Creature& negative = lw.creature(2, 5);
  EXPECT_EQ(negative.Currentinst, 0);
  EXPECT_EQ(negative.Pointer, 0);
  EXPECT_EQ(lw.creature(2, 6).Dead, true);  // slots not filled from the board
}

TEST(DecodeBoard, HarmfulIdsAndBulletDirections) {
  struct Case {
    int id;
    int stepX, stepY;
    bool harmful;
    int walk;
  };
  // A direction is derived for bullets alone: the ruffian and the object have steps and still get
  // 0. The diagonal bullets show that the horizontal step is looked at first, since (1, 1) gives 3
  // and not the 2 of (0, 1), and (-1, -1) gives 4 and not the 1 of (0, -1).
  const Case cases[] = {
      {kStar, 0, 0, true, 0},     {kBear, 0, 0, true, 0},     {kRuffian, 1, 0, true, 0},
      {kShark, 0, 0, true, 0},    {kLion, 0, 0, true, 0},     {kTiger, 0, 0, true, 0},
      {kHead, 0, 0, true, 0},     {kSegment, 0, 0, true, 0},  {kObject, 0, 1, false, 0},
      {kPassage, 0, 0, false, 0}, {kBullet, 0, -1, true, 1},  {kBullet, 0, 1, true, 2},
      {kBullet, 1, 1, true, 3},   {kBullet, -1, -1, true, 4}, {kBullet, 0, 0, true, 0}};
  FixtureWorld w = SmallWorld();
  // Each case stands on a tile of its own in row 2, so the rules for creatures that share a tile
  // do not come into play.
  int x = 1;
  for (const Case& c : cases)
    w.boards[1].AddCreatureOn(c.id, 0x0F, FixtureCreature::At(x++, 2).WithStep(c.stepX, c.stepY));
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  // Slots are handed out in file order, so the first case follows SmallWorld's own three
  // creatures.
  int slot = 4;
  for (const Case& c : cases) {
    const Creature& cr = lw.creature(2, slot++);
    EXPECT_EQ(cr.ID, c.id);
    EXPECT_EQ(cr.Harmful, c.harmful) << "id " << c.id;
    EXPECT_EQ(cr.Walkdirection, c.walk) << "id " << c.id << " step " << c.stepX << "," << c.stepY;
  }
}

// Creatures sharing a tile, in a file whose records are not marked with their elements:
// the lowest slot stands on top and owns the tile's element; each one below is what the one
// above it holds underneath. The player on the passage it arrived
// by stays the only player, and the passage stays a passage.
TEST(DecodeBoard, CreaturesSharingATileTakeTheirElementsFromTheOneAbove) {
  FixtureWorld w = WorldOfBoards(2);
  FixtureBoard& b = w.boards[1];
  b.PlacePlayer(10, 10);
  // What the player holds underneath is what slot 2 should become: a passage. The passage's own
  // under element has nobody below it to name.
  b.player().WithUnder(kPassage, 0x1F);
  b.AddCreature(FixtureCreature::At(10, 10).WithParameters(0, 0, 0).WithUnder(kEmpty, 0));
  // Three on one tile: a bullet over a creature of element 0 over a fake-wall creature.
  b.AddCreatureOn(kBullet, 0x0F, FixtureCreature::At(20, 5).WithStep(1, 0).WithUnder(0, 0));
  // This is slot 4. It becomes kEmpty because the bullet in slot 3 holds element 0 underneath, and
  // its own kFake then names slot 5, the last of the stack.
  b.AddCreature(FixtureCreature::At(20, 5).WithUnder(kFake, 0x07));
  b.AddCreature(FixtureCreature::At(20, 5).WithCode("@under"));
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  const struct {
    int slot;
    int id;
    bool harmful;
    int walk;
  } expected[] = {{1, kPlayer, false, 0},
                  {2, kPassage, false, 0},
                  {3, kBullet, true, kEast},
                  {4, kEmpty, false, 0},
                  {5, kFake, false, 0}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.slot);
    const Creature& c = lw.creature(2, e.slot);
    // Being of element kEmpty does not make a creature dead: slot 4 must come back alive, or it
    // would be lost from the stack.
    EXPECT_FALSE(c.Dead);
    EXPECT_EQ(c.ID, e.id);
    EXPECT_EQ(c.Harmful, e.harmful);
    EXPECT_EQ(c.Walkdirection, e.walk);
  }
  EXPECT_EQ(lw.creature(2, 5).Code, "@under");
  // The tile map names the slot placed there last, as the tick's rebuild does.
  EXPECT_EQ(lw.game->CreatureAt(2).Get(10, 10), 2);
  EXPECT_EQ(lw.game->CreatureAt(2).Get(20, 5), 5);
  // The grid shows the top creature while the tile map names slot 2, so on a shared tile the two
  // do not point to the same creature.
  EXPECT_EQ(lw.board(2).ElementGrid(10, 10), kPlayer);
}

// A record marked with its own element is that element wherever it stands: an object on
// top of a passage in a lower slot, a lion on a tile that no longer shows it. Spare bytes
// that are no mark, as other writers leave them, keep the rule above.
TEST(DecodeBoard, ARecordMarkedWithItsElementIsThatElement) {
  // Where no mark is accepted, the first record at (10, 5) takes the kObject the tile shows, the
  // second takes the kEmpty that the first holds underneath, and the lion takes the empty tile it
  // stands on. With marks the three come back as passage, object and lion.
  const struct {
    const char* what;
    std::uint8_t fill;
    bool marked;
    bool thirdByteWrong;
    int passage, object, lion;  // the elements the three records come back as
  } cases[] = {
      {"marked", ' ', true, false, kPassage, kObject, kLion},
      {"blanks", ' ', false, false, kObject, kEmpty, kEmpty},
      {"zeros", 0, false, false, kObject, kEmpty, kEmpty},
      {"all ones", 0xFF, false, false, kObject, kEmpty, kEmpty},
      {"element and complement only", ' ', true, true, kObject, kEmpty, kEmpty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld w = WorldOfBoards(2);
    FixtureBoard& b = w.boards[1];
    // The fill goes into the spare bytes of the records, the place where a mark would be, so three
    // different fills must all fail to pass for one.
    b.reservedFill = c.fill;
    b.SetTile(10, 5, kObject, 0x0F);
    FixtureCreature passage = FixtureCreature::At(10, 5).WithUnder(kEmpty, 0);
    FixtureCreature object = FixtureCreature::At(10, 5).WithUnder(kPassage, 0x1F);
    FixtureCreature lion = FixtureCreature::At(20, 5);
    if (c.marked) {
      passage.WithMark(kPassage);
      object.WithMark(kObject);
      lion.WithMark(kLion);
    }
    b.AddCreature(passage);
    b.AddCreature(object);
    b.AddCreature(lion);
    // A record without a program is 33 bytes, so stepping back 33 at a time from the end reaches
    // the start of each of the three, and byte 27 is the one changed. Flipping a single bit there
    // must be enough to have the whole mark ignored.
    std::vector<std::uint8_t> bytes = w.Bytes();
    // The third mark byte of each of the three records, the file's last 99 bytes.
    if (c.thirdByteWrong)
      for (std::size_t record = 1; record <= 3; ++record)
        bytes[bytes.size() - 33 * record + 27] ^= 1;
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(bytes));
    EXPECT_EQ(lw.creature(2, 2).ID, c.passage);
    EXPECT_EQ(lw.creature(2, 3).ID, c.object);
    EXPECT_EQ(lw.creature(2, 4).ID, c.lion);
    // Harmful follows the element that was settled on, so a lion that comes back as kEmpty does no
    // harm.
    EXPECT_EQ(lw.creature(2, 4).Harmful, c.lion == kLion);
    // The tile map does not depend on the marks: slot 3 was placed last in all five cases.
    EXPECT_EQ(lw.game->CreatureAt(2).Get(10, 5), 3);
  }
}

TEST(DecodeBoard, RunPastTheLastTileIsCutAndTheBoardInformationFollows) {
  FixtureWorld w = WorldOfBoards(2);
  // 1499 empty tiles, then a run of 10 solids: only (60, 25) takes one.
  std::vector<std::uint8_t> runs = {255, 0,   0, 255, 0,   0, 255, 0,  0,  255, 0,
                                    0,   255, 0, 0,   224, 0, 0,   10, 21, 7};
  // A run is three bytes: length, element and colour. Five runs of 255 and one of 224 cover 1499
  // of the 1500 tiles, so 9 of the 10 solids have nowhere to go.
  w.boards[0].rawRuns = runs;
  // These two are stored behind the runs. They come back right only if reading continues after the
  // last run's three bytes, whatever part of that run was used.
  w.boards[0].dark = true;
  w.boards[0].exitSouth = 1;
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  const Board& b = lw.board(1);
  EXPECT_EQ(b.ElementGrid(60, 25), kSolid);
  EXPECT_EQ(b.ColorGrid(60, 25), 7);
  EXPECT_EQ(b.ElementGrid(59, 25), kEmpty);
  EXPECT_TRUE(b.Dark);
  EXPECT_EQ(b.ExitSouth, 2);
  EXPECT_EQ(lw.creature(1, 1).Xloc, 30);  // the player record read after the information
}

TEST(DecodeBoard, RunsFillRowByRowAndZeroRunsFillNothing) {
  FixtureWorld w = WorldOfBoards(2);
  // The second run has length 0. Were it to fill even one tile, that would be (60, 1), and the
  // solids would move on to (1, 2) and (2, 2).
  std::vector<std::uint8_t> runs = {59, 0, 0, 0, 5, 5, 2, 21, 9};  // (60,1) and (1,2) solid
  // The runs so far cover 59 + 0 + 2 = 61 tiles. The 1439 left take five runs of 255 and one of
  // 164, since a length has to fit in a byte.
  for (int left = 1500 - 61; left > 0; left -= std::min(left, 255))
    runs.insert(runs.end(), {static_cast<std::uint8_t>(std::min(left, 255)), 0, 0});
  w.boards[0].rawRuns = runs;
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  const Board& b = lw.board(1);
  EXPECT_EQ(b.ElementGrid(59, 1), kEmpty);
  EXPECT_EQ(b.ElementGrid(60, 1), kSolid);
  EXPECT_EQ(b.ElementGrid(1, 2), kSolid);
  EXPECT_EQ(b.ElementGrid(2, 2), kEmpty);
  EXPECT_EQ(lw.creature(1, 1).Xloc, 30);
}

TEST(DecodeBoard, CreatureOffTheBoardStaysDeadAndItsCodeIsSkipped) {
  // The four positions lie one step outside the playing field, on the left, right, top and bottom
  // of the frame.
  for (auto [x, y] : {std::pair{0, 5}, std::pair{61, 5}, std::pair{5, 0}, std::pair{5, 26}}) {
    FixtureWorld w = SmallWorld();
    w.boards[1].AddCreature(FixtureCreature::At(x, y).WithCode("twelve bytes"));
    w.boards[1].AddCreatureOn(kObject, 0x0F, FixtureCreature::At(2, 2).WithCode("#end"));
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(w));
    // The record still uses up slot 4, so later creatures keep their numbers, which links and
    // shared programs refer to.
    EXPECT_TRUE(lw.creature(2, 4).Dead);
    EXPECT_EQ(lw.game->CreatureAt(2).Get(x, y), 0);
    // If the twelve bytes of program were not passed over, this record would be read from the
    // middle of that text.
    const Creature& next = lw.creature(2, 5);
    EXPECT_FALSE(next.Dead);
    EXPECT_EQ(next.Xloc, 2);
    EXPECT_EQ(next.Code, "#end");
  }
}

TEST(DecodeBoard, SharedPrograms) {
  struct Case {
    int length;
    std::string code;
    int length2;
  };
  // Slots 2 and 3 hold programs; slot 4 refers back.
  const Case cases[] = {
      {-2, "second", 6},   // 4 - 2 = slot 2
      {-1, "third!!", 7},  // slot 3
      {-3, "", 0},         // slot 1, the player, whose code is empty
      {0, "", 0},          // its own slot: nothing to share
      {-4, "", -4},        // slot 0 does not exist
      {-9, "", -9},        // before the first slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    FixtureWorld w = SmallWorld();
    FixtureBoard& b = w.boards[1];
    // Index 1 is slot 2 and index 2 is slot 3, as the vector counts from 0 and the slots from 1.
    b.creatures[1].code = "second";
    b.creatures[2].code = "third!!";
    b.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(2, 2).WithLength(c.length));
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(w));
    EXPECT_EQ(lw.creature(2, 4).Code, c.code);
    // Once the program is found, the negative length gives way to the real one: -2 turns into the
    // 6 of "second". Where the slot referred to does not exist, the negative value stays, so a
    // Length below 0 can occur in a loaded board next to an empty Code.
    EXPECT_EQ(lw.creature(2, 4).Length, c.length2);
    EXPECT_FALSE(lw.creature(2, 4).Dead);
  }
}

TEST(DecodeBoard, StatusCountsAreLimitedToTheSlots) {
  struct Case {
    int statusCount;
    int records;  // written
    int count;    // CreatureCount
    int live;
  };
  // The stored count is one less than the number of creatures, so -1 means none, 2 means three and
  // 254 fills the 255 slots. A count of 300 claims more than the slots hold, and -7 is treated
  // like -1.
  for (const Case c : {Case{-1, 0, 0, 0}, Case{-7, 0, 0, 0}, Case{2, 3, 3, 3},
                       Case{254, 255, 255, 255}, Case{300, 260, 255, 255}}) {
    SCOPED_TRACE(c.statusCount);
    FixtureWorld w = WorldOfBoards(2);
    FixtureBoard& b = w.boards[0];
    // The player goes too, so that a board can have no creatures at all and the records written
    // match the case exactly.
    b.creatures.clear();
    for (int i = 0; i < c.records; ++i)
      b.AddCreatureOn(kGem + (i % 2), 0x0F, FixtureCreature::At(1 + i % 60, 1 + i / 60));
    b.statusCount = c.statusCount;
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(w));
    EXPECT_EQ(lw.board(1).CreatureCount, c.count);
    int live = 0;
    for (int s = 1; s <= kSlotCount; ++s) live += lw.creature(1, s).Dead ? 0 : 1;
    EXPECT_EQ(live, c.live);
  }
}

TEST(DecodeBoard, ExtraRecordsBeyondTheSlotsDoNotDisturbTheNextBoard) {
  FixtureWorld w = WorldOfBoards(3);
  // Together with the player that makes 271 records, 16 more than there are slots. A mistake in
  // handling the surplus would show in the board after it.
  for (int i = 0; i < 270; ++i)
    w.boards[0].AddCreature(FixtureCreature::At(1 + i % 60, 1 + i / 60));
  w.boards[1].SetTile(9, 9, kSolid, 3);
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(w));
  EXPECT_EQ(lw.board(2).ElementGrid(9, 9), kSolid);
  EXPECT_EQ(lw.board(2).BoardName, "Board 2");
}

TEST(DecodeBoard, BoardsCutShortByTheEndOfTheFile) {
  const FixtureWorld w = SmallWorld();
  const std::vector<std::uint8_t> whole = w.Bytes();
  const std::size_t second = 512 + w.boards[0].Bytes().size();
  // Board 2 has 53 bytes in front of its runs and 88 bytes of information behind them. Then come
  // the records of 33 bytes, each followed by its program, which is how the cuts below are worked
  // out.
  const std::size_t runsEnd =
      second + 53 + EncodeFixtureRuns(w.boards[1].elements, w.boards[1].colours).size();
  struct Case {
    std::size_t cut;
    int live;  // creatures placed on board 2
  };
  // Cut inside the name, the runs, the information, the player, the object's code, the lion.
  for (const Case c : {Case{second + 10, 0}, Case{second + 60, 0}, Case{runsEnd + 40, 0},
                       Case{runsEnd + 88 + 20, 0}, Case{runsEnd + 88 + 33 + 33 + 3, 1},
                       Case{whole.size() - 1, 2}}) {
    SCOPED_TRACE(c.cut);
    LoadedWorld lw;
    ASSERT_TRUE(lw.Load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + c.cut)));
    ASSERT_EQ(lw.game->header.BoardCount, 3);
    // The load has decoded this board already, as the count is 3. Decoding it a second time from
    // the same short data must give the same outcome.
    DecodeBoard(*lw.game, 2);
    const Board& b = lw.board(2);
    // A short board still counts as loaded and has its frame, even when the cut falls within its
    // name.
    EXPECT_TRUE(b.Loaded);
    EXPECT_EQ(b.ElementGrid(0, 0), kLine);
    int live = 0;
    for (int s = 1; s <= kSlotCount; ++s) live += lw.creature(2, s).Dead ? 0 : 1;
    EXPECT_EQ(live, c.live);
    // An object dropped for its incomplete program must not leave its slot number behind in the
    // tile map.
    if (c.live == 1) {
      EXPECT_EQ(lw.game->CreatureAt(2).Get(10, 10), 0);
    }
  }
}

TEST(DecodeBoard, BoardNumbersWithoutABoardDoNothing) {
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(SmallWorld()));
  // Decoding board 1 again would overwrite this name, so it shows whether a bad number was quietly
  // turned into a valid one.
  lw.board(1).BoardName = "kept";
  // SmallWorld has two boards, so 4 lies inside the table but has no record, while the others lie
  // outside it; 256 is what a stored exit of 255 becomes.
  for (int b : {-1, 0, 4, 101, 256}) DecodeBoard(*lw.game, b);
  EXPECT_EQ(lw.board(1).BoardName, "kept");
  EXPECT_FALSE(lw.board(4).Loaded);
}

TEST(LoadWorld, FlagsAreCutToTheirLengthAndTrimmed) {
  FixtureWorld w = SmallWorld();
  w.header.flags[0] = "ABCD";
  w.header.flagLengths[0] = 4;
  w.header.flags[1] = "ABCD";
  // The text is present but its length is 0, so the flag is empty: the length decides, not the
  // bytes.
  w.header.flagLengths[1] = 0;
  w.header.flags[2] = "  key  ";
  w.header.flags[3] = "ABCDEFGH";
  w.header.flagLengths[3] = 3;
  w.header.flags[4] = std::string(20, 'Z');
  // A length past the end of the field is held to the field's 20 characters.
  w.header.flagLengths[4] = 200;  // more than the field holds
  LoadedWorld lw;
  // Flags belong to the world, so an old one in a place the new file leaves empty has to go,
  // unlike the ammo of the previous game.
  lw.game->state.WorldFlags[9] = "OLD";
  ASSERT_TRUE(lw.Load(w));
  const auto& flags = lw.game->state.WorldFlags;
  EXPECT_EQ(flags[0], "ABCD");
  EXPECT_EQ(flags[1], "");
  EXPECT_EQ(flags[2], "key");
  EXPECT_EQ(flags[3], "ABC");
  EXPECT_EQ(flags[4], std::string(20, 'Z'));
  EXPECT_EQ(flags[9], "");
}

TEST(LoadWorld, SavedCountersAreKeptForRestoreGame) {
  FixtureWorld w = SmallWorld();
  w.header.health = 42;
  w.header.ammo = 5;
  w.header.gems = 6;
  w.header.torches = 7;
  w.header.score = 1234;
  // The file holds seven bytes, and any value other than 0 means the key is held, so 1 counts like
  // 255. They go to Keys one place further on: the first byte to Keys[1], the last to Keys[7],
  // leaving Keys[0] false.
  w.header.keys = {255, 0, 1, 0, 0, 0, 255};
  w.header.SavedGameMark = 7;
  LoadedWorld lw;
  lw.game->state.ammo = 99;
  ASSERT_TRUE(lw.Load(w));
  EXPECT_EQ(lw.game->state.ammo, 99);  // loading alone leaves the running counters
  EXPECT_EQ(lw.game->state.health, 100);
  // This has to follow the load, which sets health to 100; the saved 42 waits in the header until
  // then.
  TakeOverSavedCounters(*lw.game);
  const GameState& st = lw.game->state;
  EXPECT_EQ(st.health, 42);
  EXPECT_EQ(st.ammo, 5);
  EXPECT_EQ(st.gems, 6);
  EXPECT_EQ(st.torches, 7);
  EXPECT_EQ(st.score, 1234);
  const std::array<bool, 8> keys{false, true, false, true, false, false, false, true};
  EXPECT_EQ(st.Keys, keys);
}

TEST(LoadWorld, RefusalKeepsTheRunningWorld) {
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(SmallWorld()));
  // The file does not have this gem, so the comparison at the end would also notice a board that
  // was decoded afresh from the old world.
  lw.game->board(2).ElementGrid(3, 3) = kGem;  // a change made in play
  const std::vector<Board> boards(lw.game->boards.begin(), lw.game->boards.end());
  const auto creatures = lw.game->creatures;
  const auto offsets = lw.game->BoardOffsets;
  const auto file = lw.game->worldFile;
  const WorldHeader header = lw.game->header;
  const std::string name = lw.game->state.WorldFileName;
  // A successful load sets health to 100, so the 12 below, like the open scroll, shows that a
  // refusal leaves the state alone.
  lw.game->state.ScrollOpen = true;
  lw.game->state.health = 12;

  std::vector<std::uint8_t> bad = SmallWorld().Bytes();
  // One wrong byte in the two-byte mark at the start is enough for a refusal, although the rest is
  // a valid world.
  bad[1] = 254;
  // With the mark but too short for a header, or a header with no board after it.
  const std::vector<std::uint8_t> headerOnly = WorldOfBoards(0).Bytes();
  const std::vector<std::uint8_t> cutHeader(headerOnly.begin(), headerOnly.end() - 1);
  const std::vector<std::vector<std::uint8_t>> refused = {
      bad, {}, {255}, {0, 0, 0}, {255, 255}, cutHeader, headerOnly};
  for (const auto& bytes : refused) {
    // Cleared for each file, so that a size of 1 means one message box per refusal.
    lw.platform.messageBoxes.clear();
    const Status loaded = lw.Load(bytes, "bad.qor");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.reason(), kNotAWorld);
    ASSERT_EQ(lw.platform.messageBoxes.size(), 1u);
    EXPECT_EQ(lw.platform.messageBoxes[0].title, "File Error");
    EXPECT_EQ(lw.platform.messageBoxes[0].text, kNotAWorld);
  }
  // A file that cannot be opened gives a different reason from one that is no world: it names the
  // file and carries the system's own error text, which the test expects to contain "No such
  // file".
  const Status missing = LoadWorld(*lw.game, (lw.folder / "missing.qor").string());
  EXPECT_FALSE(missing);
  EXPECT_EQ(lw.platform.messageBoxes.back().title, "File Error");
  EXPECT_EQ(lw.platform.messageBoxes.back().text, missing.reason());
  EXPECT_NE(missing.reason().find("missing.qor"), std::string::npos);
  EXPECT_NE(missing.reason().find("No such file"), std::string::npos);
  EXPECT_FALSE(LoadWorld(*lw.game, lw.folder.string()));  // a folder cannot be read

  // Whole copies are compared, so a refusal that changed a board, slot, offset or header field
  // before giving up would be caught.
  EXPECT_TRUE(std::equal(boards.begin(), boards.end(), lw.game->boards.begin()));
  EXPECT_TRUE(creatures == lw.game->creatures);
  EXPECT_EQ(offsets, lw.game->BoardOffsets);
  EXPECT_EQ(file, lw.game->worldFile);
  EXPECT_EQ(header, lw.game->header);
  EXPECT_EQ(name, lw.game->state.WorldFileName);
  EXPECT_TRUE(lw.game->state.ScrollOpen);
  EXPECT_EQ(lw.game->state.health, 12);
}

TEST(LoadWorld, ANewWorldReplacesEveryBoardOfTheOldOne) {
  LoadedWorld lw;
  ASSERT_TRUE(lw.Load(WorldOfBoards(6)));
  ASSERT_TRUE(lw.Load(SmallWorld(), "second.qor"));
  EXPECT_EQ(lw.game->header.BoardCount, 3);
  // Board 3 is included although it is counted, since it has no record in the new file. Boards 3
  // to 6 held data of the old world that must be gone.
  for (int b = 3; b <= 100; ++b) {
    EXPECT_FALSE(lw.board(b).Loaded) << b;
    EXPECT_TRUE(lw.board(b).BoardName.empty()) << b;
    EXPECT_TRUE(lw.creature(b, 1).Dead) << b;
  }
}

// Slots and strings are reused from world to world: nothing of the previous world's
// creatures, programs, names or tile maps may show through, on boards decoded again or not.
TEST(LoadWorld, ALoadAfterAnotherWorldLeavesWhatAFreshLoadLeaves) {
  struct Case {
    FixtureWorld first, second;
  };
  FixtureWorld cut = GeneratedWorld(7);
  // At most two boards are kept, so that boards the first world may have filled have no
  // counterpart in the second and must be emptied by the load.
  if (cut.boards.size() > 2) cut.boards.erase(cut.boards.begin() + 2, cut.boards.end());
  for (Case& c : std::vector<Case>{{GeneratedWorld(1), GeneratedWorld(2)},
                                   {GeneratedWorld(3), cut},
                                   {GeneratedWorld(4), SmallWorld()},
                                   {SmallWorld(), GeneratedWorld(5)}}) {
    LoadedWorld reused;
    ASSERT_TRUE(reused.Load(c.first));
    ASSERT_TRUE(reused.Load(c.second, "second.qor"));
    // The yardstick is a game that has loaded nothing before, so any difference comes from the
    // first world.
    LoadedWorld fresh;
    ASSERT_TRUE(fresh.Load(c.second, "second.qor"));
    // All 100 boards are compared, not just those in the second file, because leftovers would sit
    // in the ones it does not fill.
    for (int b = 1; b <= 100; ++b) {
      SCOPED_TRACE(b);
      EXPECT_EQ(reused.board(b), fresh.board(b));
      EXPECT_EQ(reused.game->CreatureAt(b), fresh.game->CreatureAt(b));
      for (int s = 1; s <= kSlotCount; ++s)
        ASSERT_EQ(reused.creature(b, s), fresh.creature(b, s)) << "slot " << s;
    }
  }
}

}  // namespace
}  // namespace tessaly::testing
