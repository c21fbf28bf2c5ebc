// A dialogue played end to end in tessaly-run: an object greets the player with choices,
// the key script picks one, and the state shows where the object went.
#include <gtest/gtest.h>

#include <fstream>

#include "format/catalogue.h"
#include "state/game_state.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Json;

constexpr const char* kHost =
    "@Host\r$Good evening!\rWhat will it be?\r!tea;A cup of tea\r!leave;Nothing, thanks\r#end\r"
    ":tea\rHere you are.\rMind, it is hot.\r#end\r"
    ":leave\rAs you wish.\r#end";

fs::path WriteHostWorld(const fs::path& dir) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& inn = world.AddBoard("Inn");
  inn.AddCreatureOn(kObject, 0x0F, testing::FixtureCreature::At(34, 12).WithCode(kHost));
  const fs::path path = dir / "inn.qor";
  world.WriteTo(path);
  return path;
}

std::int32_t OffsetOf(const std::string& line) {
  return static_cast<std::int32_t>(std::string(kHost).find(line));
}

const Json* Host(const Json& state) {
  for (const Json& c : state.at("creatures"))
    if (c.at("ID").get<long>() == kObject) return &c;
  return nullptr;
}

std::vector<std::string> Lines(const Json& state) {
  std::vector<std::string> lines;
  for (const Json& line : state.at("ScrollLines")) lines.push_back(line.get<std::string>());
  return lines;
}

// The keys that start the game and let the host greet: a game starts paused until the
// player moves.
constexpr const char* kGreeted = "1 p\n1 -\n1 left\n2 -\n";

// Plays the inn world written to `dir` from a key script, with the further arguments.
testing::ProgramRun PlayInn(const fs::path& dir, const std::string& keys,
                            const std::vector<std::string>& more = {"--state", "-"}) {
  std::ofstream(dir / "play.keys") << keys;
  std::vector<std::string> args = {(dir / "inn.qor").string(), "--keys",
                                   (dir / "play.keys").string()};
  args.insert(args.end(), more.begin(), more.end());
  return testing::RunProgram("tessaly-run", args, dir);
}

TEST(Dialogue, AChoiceInTheWindowSendsTheObjectToItsLabel) {
  const fs::path dir = testing::ScratchDir();
  WriteHostWorld(dir);
  const auto greeted = PlayInn(dir, kGreeted);
  ASSERT_EQ(greeted.status, 0) << greeted.err;
  const auto open = testing::ParseJson(greeted.out);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->at("ScrollOpen").get<bool>());
  EXPECT_EQ(open->at("ScrollTitle"), "Host");
  EXPECT_EQ(Lines(*open), (std::vector<std::string>{"Good evening!", "What will it be?",
                                                    "A cup of tea", "Nothing, thanks"}));

  // Down to "A cup of tea" (line 2), then Enter: the host answers in the same tick.
  const auto chosen =
      PlayInn(dir, std::string(kGreeted) + "1 down\n1 -\n1 down\n1 -\n1 enter\n1 -\n");
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  const auto answered = testing::ParseJson(chosen.out);
  ASSERT_TRUE(answered);
  const Json* host = Host(*answered);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->at("Pointer"), OffsetOf("#end\r:leave")) << "on the #end after :tea";
  EXPECT_TRUE(answered->at("ScrollOpen").get<bool>());
  EXPECT_EQ(Lines(*answered), (std::vector<std::string>{"Here you are.", "Mind, it is hot."}));
}

// Escape held over several ticks closes the greeting and nothing more: the game goes on
// and the player walks.
TEST(Dialogue, EscapeClosingTheWindowLeavesTheGameInPlay) {
  const fs::path dir = testing::ScratchDir();
  WriteHostWorld(dir);
  const auto run = PlayInn(dir, std::string(kGreeted) + "3 escape\n1 -\n1 right\n1 -\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto state = testing::ParseJson(run.out);
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->at("ScrollOpen").get<bool>());
  EXPECT_EQ(state->at("Mode"), kModePlaying);
  EXPECT_EQ(state->at("board").at("BoardName"), "Inn");
  const Json* player = nullptr;
  for (const Json& c : state->at("creatures"))
    if (c.at("slot").get<long>() == 1) player = &c;
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->at("Xloc"), 30) << "stepped left, then right again";
}

// A saved game cannot hold the open window: the run says so, leaves the file as it was,
// still writes its other outputs and ends with status 1. Closed, the game saves.
TEST(Dialogue, NoSaveWhileTheWindowIsOpen) {
  const fs::path dir = testing::ScratchDir();
  WriteHostWorld(dir);
  const fs::path save = dir / "inn.sav";
  std::ofstream(save) << "old";
  const auto open = PlayInn(dir, kGreeted, {"--save", save.string(), "--state", "-"});
  EXPECT_EQ(open.status, 1);
  EXPECT_NE(open.err.find("scroll window"), std::string::npos) << open.err;
  EXPECT_EQ(testing::ReadFile(save), "old");
  const auto state = testing::ParseJson(open.out);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->at("ScrollOpen").get<bool>());

  const auto closed =
      PlayInn(dir, std::string(kGreeted) + "1 escape\n1 -\n", {"--save", save.string()});
  EXPECT_EQ(closed.status, 0) << closed.err;
  EXPECT_NE(testing::ReadFile(save), "old");
}

}  // namespace
}  // namespace tessaly
