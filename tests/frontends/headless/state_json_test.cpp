/*
 * Checks the JSON text that describes a game: how strings are escaped, which keys appear and in
 * what order, and how the text is laid out. The tests set up a game in play, turn it into text
 * with StateJson and either parse that text or search it for exact pieces. CodePageText turns
 * parsed strings back into the game's one-byte characters, so both directions are compared.
 */
#include "headless/state_json.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "support/board_setup.h"
#include "support/json_reader.h"

namespace tessaly {
namespace {

using testing::CodePageText;
using testing::Json;
using testing::ParseJson;

TEST(JsonString, EscapesSoAnyTextStaysValid) {
  const std::pair<std::string, std::string> table[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"line\rnext\n", "\"line\\u000dnext\\u000a\""},
      {std::string("a\0b", 3), "\"a\\u0000b\""},
      // Every other code is the character the screen shows for it.
      {std::string("\x01\x1f", 2), "\"\\u263a\\u25bc\""},
      {"\xaftitle\xae", "\"\\u00bbtitle\\u00ab\""},
      {"\xe9t\xe9", "\"\\u0398t\\u0398\""},
      {"\xff\x80\x7f", "\"\\u00a0\\u00c7\\u2302\""},
  };
  for (const auto& [text, json] : table) {
    EXPECT_EQ(JsonString(text), json);
    // Parsing the result and mapping it back must give the same bytes, so no two characters in a
    // text may be merged on the way out.
    const auto back = ParseJson(json);
    ASSERT_TRUE(back) << json;
    EXPECT_EQ(CodePageText(*back), text);
  }
}

TEST(StateJson, HoldsExactlyTheKeysInOrderAndTheBoard) {
  testing::TestGame t;
  t.Play();
  Game& game = *t.game;
  game.board(1).BoardName = "Caf\xe9 \"one\"";
  game.board(1).Message = "line\r";
  // The last cell of the board, column 60 of row 25. Coordinates count from 1 but JSON rows from
  // 0, so it is looked up in row 24 below.
  game.board(1).ColorGrid(60, 25) = 0xAB;
  game.board(1).ElementGrid(1, 1) = kGem;
  game.state.Keys[0] = true;
  game.state.WorldFlags[9] = "DOOR";
  game.creature(1, 1).Name = "me";
  // Slot 7 is filled while 2 to 6 stay empty, to show that the list skips empty slots.
  testing::PutCreature(game, 1, 7, kBear, 3, 4);
  std::vector<RecordedMessageBox> boxes = {{"File Error", "no such file"}};
  std::vector<std::pair<long, int>> sounds = {{0, 112}, {4, 86}};
  // RunRecord is given the addresses of both vectors, so they must live until StateJson returns.
  const auto json = ParseJson(StateJson(game, RunRecord{&boxes, &sounds}));
  ASSERT_TRUE(json);
  std::vector<std::string> keys;
  for (const auto& member : json->items()) keys.push_back(member.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "Mode",        "CurrentBoard",  "Running",      "GameOver",      "GameActive",
                      "Speed",       "health",        "ammo",         "gems",          "torches",
                      "score",       "Keys",          "WorldFlags",   "EnergizerTime", "ScrollOpen",
                      "ScrollTitle", "ScrollCurrent", "ScrollLines",  "MusicString",   "ticks",
                      "board",       "creatures",     "messageBoxes", "sounds"}));
  EXPECT_EQ(json->at("Mode"), 2);
  EXPECT_EQ(json->at("Keys")[0], true);
  EXPECT_EQ(json->at("Keys").size(), 8u);
  EXPECT_EQ(json->at("WorldFlags")[9], "DOOR");
  const Json& board = json->at("board");
  EXPECT_EQ(CodePageText(board.at("BoardName")), "Caf\xe9 \"one\"");
  EXPECT_EQ(CodePageText(board.at("Message")), "line\r");
  ASSERT_EQ(board.at("ElementGrid").size(), 25u);
  // Each cell is two hex digits: the gem at column 1 gives "07" and the empty cell beside it "00".
  EXPECT_EQ(board.at("ElementGrid")[0].get<std::string>().substr(0, 4), "0700");
  const std::string lastRow = board.at("ColorGrid")[24];
  // 60 columns of two digits make 120 characters, so the last cell starts at 118, where 0xAB reads
  // "ab".
  EXPECT_EQ(lastRow.size(), 120u);
  EXPECT_EQ(lastRow.substr(118), "ab");
  const Json& creatures = json->at("creatures");
  ASSERT_EQ(creatures.size(), 2u);
  EXPECT_EQ(creatures[0].at("slot"), 1);
  EXPECT_EQ(creatures[0].at("Name"), "me");
  // The second entry says slot 7: a creature's place in the list is not its slot number, which is
  // why the slot is written out.
  EXPECT_EQ(creatures[1].at("slot"), 7);
  EXPECT_EQ(creatures[1].at("ID"), kBear);
  EXPECT_EQ(creatures[1].at("Yloc"), 4);
  EXPECT_EQ(json->at("messageBoxes")[0].at("title"), "File Error");
  EXPECT_EQ(json->at("sounds")[1], Json::array({4, 86}));
}

// Short records of fixed shape stay on one line, everything else has a member or item a
// line; runs are compared byte for byte, so the layout must not drift.
TEST(StateJson, ShortRecordsOnOneLineAndTheRestOneALine) {
  testing::TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.Keys[1] = true;
  game.state.WorldFlags[0] = "A";
  std::vector<RecordedMessageBox> boxes = {{"File Error", "no such file"}, {"Bass error", ""}};
  std::vector<std::pair<long, int>> sounds = {{0, 112}, {4, 86}};
  const std::string json = StateJson(game, RunRecord{&boxes, &sounds});
  // The newline and spaces that start a piece pin it to the beginning of a line at its exact
  // depth. The last piece runs on to the closing brace and its newline, so it also fixes how the
  // text ends and that the sounds come last.
  const std::string parts[] = {
      "{\n  \"Mode\": 2,\n  \"CurrentBoard\": 1,\n",
      "\n  \"Keys\": [false, true, false, false, false, false, false, false],\n",
      "\n  \"WorldFlags\": [\"A\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"],\n",
      "\n  \"ScrollLines\": [],\n",
      "\n  \"board\": {\n    \"BoardName\": ",
      "\n    \"ElementGrid\": [\n      \"",
      "\n  \"creatures\": [\n    {\n      \"slot\": 1,\n      \"ID\": 4,\n",
      "\n  \"messageBoxes\": [\n"
      "    {\"title\": \"File Error\", \"text\": \"no such file\"},\n"
      "    {\"title\": \"Bass error\", \"text\": \"\"}\n  ],\n"
      "  \"sounds\": [\n    [0, 112],\n    [4, 86]\n  ]\n}\n",
  };
  // Each piece is sought on its own, so a failure prints the one that is missing.
  for (const std::string& part : parts) EXPECT_NE(json.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace tessaly
