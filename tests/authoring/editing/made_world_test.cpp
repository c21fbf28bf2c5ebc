// A world made entirely through the editing functions: it goes through the source format
// and back unchanged, checks clean, and plays where the author asks.
#include <gtest/gtest.h>

#include "editing/area_editing.h"
#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/document_checks.h"
#include "editing/element_defaults.h"
#include "editing/play_test.h"
#include "editing/world_info.h"
#include "format/catalogue.h"
#include "play/file_commands.h"
#include "source/world_decompile.h"
#include "source/world_source.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::editing {
namespace {

// Builds two small worlds through the editing calls and puts them through what a finished world
// must survive. SmallWorld goes to bytes, to source text and back, through the document checks,
// into a play test and up to the board size limit. WorldToPlay is saved to a file and loaded by
// the game, which then walks the player through it. The builders use EXPECT and not ASSERT, since
// a fatal assertion cannot return from a function that gives back a value.
TileContent Tile(std::uint8_t element, std::uint8_t colour) {
  return TileContent{element, colour, std::nullopt};
}

// Three boards: the title; a hall with a blue key, a talking object and a passage to the
// vault; the vault behind a blue door, east of the hall, with a passage back.
std::unique_ptr<WorldDocument> SmallWorld() {
  auto document = WorldDocument::NewWorld();
  // The information is read first and written back whole, so fields other than the name keep their
  // values.
  WorldInfo info = WorldInfoOf(*document);
  info.name = "SMALL WORLD";
  EXPECT_TRUE(testing::Succeeded(SetWorldInfo(*document, info)));
  EXPECT_TRUE(testing::Succeeded(AddBoard(*document, "Vault")));
  // The 3 links the hall to the vault and the 2 in the vault's own information links back, so the
  // two calls have to agree on the board numbers.
  EXPECT_TRUE(
      testing::Succeeded(SetBoardInfo(*document, 2, BoardInfo{"Hall", 0, 0, 0, 3, false, ""})));
  EXPECT_TRUE(
      testing::Succeeded(SetBoardInfo(*document, 3, BoardInfo{"Vault", 0, 0, 2, 0, true, ""})));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 10, 5, Tile(kKey, 0x09))));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 40, 12, Tile(kDoor, 0x1F))));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 20, 8, Tile(kObject, 0x0E))));
  // The object is slot 2: the player has slot 1, and the key and the door plotted before it make
  // no creature. Plotting a creature ahead of it would shift this number.
  EXPECT_TRUE(testing::Succeeded(
      SetProgram(*document, 2, 2, "@Guide\n#end\n:touch\nThe key opens the door.\n#end")));
  // The place given here does not matter, since Plot puts the record on the tile it draws.
  Creature passage = DefaultCreature(kPassage, 0, 0);
  passage.P3 = 2;  // the vault, board 3
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 50, 20, TileContent{kPassage, 0x1F, passage})));
  passage.P3 = 1;  // back to the hall
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 3, 50, 20, TileContent{kPassage, 0x1F, passage})));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 3, 5, 5, Tile(kGem, 0x0D))));
  // A text tile carries its character where others carry the colour. Column 1 gets 'B', column 25
  // 'Z' and column 26 'A', which fills the title's top row across all 60 columns.
  for (int x = 1; x <= 60; ++x)
    EXPECT_TRUE(testing::Succeeded(
        Plot(*document, 1, x, 1, Tile(kBlueText, static_cast<std::uint8_t>('A' + x % 26)))));
  return document;
}

std::vector<std::uint8_t> Bytes(const WorldDocument& document) {
  return testing::ValueOf(document.WorldBytes());
}

TEST(MadeWorld, GoesThroughTheSourceFormatAndBuildsToTheSameBytes) {
  const auto document = SmallWorld();
  const auto bytes = Bytes(*document);
  const auto source =
      authoring::DecompileWorldBytes(bytes, "small.qor", authoring::SourceForm::OneFile);
  ASSERT_TRUE(source) << source.reason();
  ASSERT_EQ(source->size(), 1u);
  const auto built = authoring::BuildWorldText(source->front().text, "world.toml");
  // The problems are reported before the assertion on the world, so a failed build still shows
  // why.
  for (const auto& problem : built.problems) ADD_FAILURE() << problem.Text();
  ASSERT_TRUE(built.world);
  EXPECT_EQ(built.world->bytes, bytes);
}

TEST(MadeWorld, ChecksClean) {
  const auto document = SmallWorld();
  for (const Finding& f : CheckDocument(*document))
    ADD_FAILURE() << "board " << f.board << " slot " << f.slot << ": " << f.what;
}

TEST(MadeWorld, ChecksFindWhatAnAuthorGotWrong) {
  auto document = SmallWorld();
  // The new program sends to a name no object here has, and uses a word for which it has no label.
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 2, "@Guide\n#send nobody:hello\n#jump")));
  const auto findings = CheckDocument(*document);
  ASSERT_FALSE(findings.empty());
  for (const Finding& f : findings) {
    EXPECT_EQ(f.board, 2);
    EXPECT_EQ(f.slot, 2);
    EXPECT_GE(f.line, 1);
  }
}

TEST(MadeWorld, APlayTestStartsOnTheBoardAndTileAskedAndLeavesTheDocumentAlone) {
  const auto document = SmallWorld();
  // Taken before the play test, to show at the end that the document itself was not touched.
  const auto before = Bytes(*document);
  const auto played = PlayTestWorld(*document, 3, 30, 20);
  ASSERT_TRUE(played) << played.reason();
  auto opened = WorldDocument::FromWorldBytes(*played, "play.qor");
  ASSERT_TRUE(opened) << opened.reason();
  WorldDocument& playable = **opened;
  EXPECT_EQ(WorldInfoOf(playable).startBoard, 3);
  // Slot 1 is the player, which the copy has moved to the tile asked for, along with the board's
  // entry place.
  EXPECT_EQ(SlotAt(playable, 3, 30, 20), 1);
  EXPECT_EQ(playable.game().board(3).EnterX, 30);
  EXPECT_EQ(Bytes(*document), before);
  // The small world has three boards, so board 4 is refused.
  EXPECT_FALSE(PlayTestWorld(*document, 4, 1, 1));
}

TEST(MadeWorld, ABoardPastItsSizeIsRefusedBeforeItCanBeSaved) {
  auto document = SmallWorld();
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 3, 10, 10, Tile(kObject, 0x0F))));
  // The slot is asked for because the passage already takes one in the vault.
  const int slot = SlotAt(*document, 3, 10, 10);
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 3, slot, std::string(20000, 'a'))));
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 3, 11, 10, Tile(kObject, 0x0F))));
  const long size = EncodedSize(*document, 3);
  // The second object comes right after the first, hence slot + 1. Its text differs from the
  // first, so the two cannot be stored as one, and together they would pass the limit.
  const Status refused = SetProgram(*document, 3, slot + 1, std::string(20000, 'b'));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.reason().find(std::to_string(SizeLimit())), std::string::npos)
      << refused.reason();
  // A refused program leaves the board as it was, down to its encoded size.
  EXPECT_EQ(EncodedSize(*document, 3), size);
  // So is a paste that would carry a program past it. A copy of a program that stays the
  // same is stored once with it, and fits.
  const auto copied = CopyArea(*document, 3, Area{10, 10, 1, 1});
  // The copy above still holds the program of 'a's. With the object now changed to 'c's, pasting
  // it would add a second long program, while a fresh copy matches what is on the board.
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 3, slot, std::string(20000, 'c'))));
  EXPECT_FALSE(PasteArea(*document, 3, 20, 20, copied));
  EXPECT_TRUE(testing::Succeeded(
      PasteArea(*document, 3, 20, 20, CopyArea(*document, 3, Area{10, 10, 1, 1}))));
  // The 100 bytes leave room for the pasted object's tile and record, far too little for another
  // 20000 characters.
  EXPECT_LT(EncodedSize(*document, 3), size + 100) << "the pasted copy shares the program";
  EXPECT_FALSE(Bytes(*document).empty());
}

// The hall of a world to play: east of the player a blue key, a blue door and the passage
// to the vault; below the key an object that speaks when touched.
std::unique_ptr<WorldDocument> WorldToPlay() {
  auto document = WorldDocument::NewWorld();
  EXPECT_TRUE(testing::Succeeded(AddBoard(*document, "Vault")));
  // The player's place is the origin for the whole layout, so the walk in PlaysAsMade can count
  // its steps from there.
  const Creature& player = document->game().creature(2, 1);
  const int x = player.Xloc;
  const int y = player.Yloc;
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, x + 1, y, Tile(kKey, 0x09))));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, x + 2, y, Tile(kDoor, 0x1F))));
  Creature passage = DefaultCreature(kPassage, 0, 0);
  passage.P3 = 2;
  EXPECT_TRUE(
      testing::Succeeded(Plot(*document, 2, x + 4, y, TileContent{kPassage, 0x1F, passage})));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, x + 1, y + 1, Tile(kObject, 0x0E))));
  // The passage was plotted before the object, so the object's slot is looked up here.
  EXPECT_TRUE(
      testing::Succeeded(SetProgram(*document, 2, SlotAt(*document, 2, x + 1, y + 1),
                                    "@Guide\n#end\n:touch\nThe key opens the door.\n#end")));
  return document;
}

TEST(MadeWorld, PlaysAsMade) {
  testing::TestGame t;
  const auto path = testing::ScratchDir() / "made.qor";
  testing::WriteBytes(path, Bytes(*WorldToPlay()));
  // The load command gets its file name from this prepared dialog answer, so it has to be set
  // before the command runs.
  t.platform.dialogAnswers = {path.string()};
  ASSERT_TRUE(LoadWorldCommand(*t.game));
  testing::TickWith(*t.game, {'P'});
  Game& game = *t.game;
  ASSERT_EQ(game.state.Mode, kModePlaying);
  ASSERT_EQ(game.state.CurrentBoard, 2);
  // Holds a key for the given ticks, then lets four ticks pass without one, so that a step is over
  // before the next begins.
  const auto walk = [&game](int key, int ticks) {
    for (int n = 0; n < ticks; ++n) testing::TickWith(game, {key});
    for (int n = 0; n < 4; ++n) testing::TickWith(game, {});
  };
  walk(kKeyRight, 1);
  EXPECT_TRUE(game.state.Keys[1]);  // the blue key
  walk(kKeyDown, 1);                // into the object, which speaks
  // The object's program needs some ticks to run after the touch before its text is in the board's
  // message.
  for (int n = 0; n < 10; ++n) testing::TickWith(game, {});
  EXPECT_NE(game.current().Message.find("The key opens the door."), std::string::npos)
      << game.current().Message;
  // From the key at x + 1 the passage at x + 4 is three tiles away. Six tries leave room for a
  // press that does not move the player, and the loop ends with the change of board so the player
  // does not walk on in the vault.
  for (int step = 0; step < 6 && game.state.CurrentBoard == 2; ++step) walk(kKeyRight, 1);
  EXPECT_FALSE(game.state.Keys[1]);  // it opened the door
  EXPECT_EQ(game.state.CurrentBoard, 3);
}

}  // namespace
}  // namespace tessaly::editing
