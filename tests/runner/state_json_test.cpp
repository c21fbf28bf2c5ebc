#include "headless/state_json.h"

#include <gtest/gtest.h>

#include "support/board_setup.h"
#include "support/json_reader.h"
#include "world/catalogue.h"

namespace tessaly {
namespace {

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
    const auto back = ParseJson(json);
    ASSERT_TRUE(back) << json;
    EXPECT_EQ(back->text, text);
  }
}

TEST(StateJson, HoldsExactlyTheKeysInOrderAndTheBoard) {
  testing::TestGame t;
  t.Play();
  Game& game = *t.game;
  game.board(1).BoardName = "Caf\xe9 \"one\"";
  game.board(1).Message = "line\r";
  game.board(1).ColorGrid(60, 25) = 0xAB;
  game.board(1).ElementGrid(1, 1) = kGem;
  game.state.Keys[0] = true;
  game.state.WorldFlags[9] = "DOOR";
  game.creature(1, 1).Name = "me";
  testing::PutCreature(game, 1, 7, kBear, 3, 4);
  std::vector<RecordedMessageBox> boxes = {{"File Error", "no such file"}};
  std::vector<std::pair<long, int>> sounds = {{0, 112}, {4, 86}};
  const auto json = ParseJson(StateJson(game, RunRecord{&boxes, &sounds}));
  ASSERT_TRUE(json);
  EXPECT_EQ(json->keyOrder,
            (std::vector<std::string>{
                "Mode",        "CurrentBoard",  "Running",      "GameOver",      "GameActive",
                "Speed",       "health",        "ammo",         "gems",          "torches",
                "score",       "Keys",          "WorldFlags",   "EnergizerTime", "ScrollOpen",
                "ScrollTitle", "ScrollCurrent", "ScrollLines",  "MusicString",   "ticks",
                "board",       "creatures",     "messageBoxes", "sounds"}));
  EXPECT_EQ((*json)["Mode"].Int(), 2);
  EXPECT_TRUE((*json)["Keys"][0].boolean);
  EXPECT_EQ((*json)["Keys"].items.size(), 8u);
  EXPECT_EQ((*json)["WorldFlags"][9].text, "DOOR");
  const Json& board = (*json)["board"];
  EXPECT_EQ(board["BoardName"].text, "Caf\xe9 \"one\"");
  EXPECT_EQ(board["Message"].text, "line\r");
  ASSERT_EQ(board["ElementGrid"].items.size(), 25u);
  EXPECT_EQ(board["ElementGrid"][0].text.substr(0, 4), "0700");
  EXPECT_EQ(board["ColorGrid"][24].text.size(), 120u);
  EXPECT_EQ(board["ColorGrid"][24].text.substr(118), "ab");
  const Json& creatures = (*json)["creatures"];
  ASSERT_EQ(creatures.items.size(), 2u);
  EXPECT_EQ(creatures[0]["slot"].Int(), 1);
  EXPECT_EQ(creatures[0]["Name"].text, "me");
  EXPECT_EQ(creatures[1]["slot"].Int(), 7);
  EXPECT_EQ(creatures[1]["ID"].Int(), kBear);
  EXPECT_EQ(creatures[1]["Yloc"].Int(), 4);
  EXPECT_EQ((*json)["messageBoxes"][0]["title"].text, "File Error");
  EXPECT_EQ((*json)["sounds"][1][0].Int(), 4);
  EXPECT_EQ((*json)["sounds"][1][1].Int(), 86);
}

}  // namespace
}  // namespace tessaly
