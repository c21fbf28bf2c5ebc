// A dialogue played end to end in tessaly-run: an object greets the player with choices,
// the key script picks one, and the state shows where the object went.
#include <gtest/gtest.h>

#include <fstream>

#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"
#include "world/catalogue.h"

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

TEST(Dialogue, AChoiceInTheWindowSendsTheObjectToItsLabel) {
  const fs::path dir = testing::ScratchDir();
  const fs::path world = WriteHostWorld(dir);
  // A game starts paused until the player moves.
  std::ofstream(dir / "greet.keys") << "1 p\n1 -\n1 left\n2 -\n";
  const auto greeted = testing::RunProgram(
      "tessaly-run", {world.string(), "--keys", (dir / "greet.keys").string(), "--state", "-"},
      dir);
  ASSERT_EQ(greeted.status, 0) << greeted.err;
  const auto open = testing::ParseJson(greeted.out);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->at("ScrollOpen").get<bool>());
  EXPECT_EQ(open->at("ScrollTitle"), "Host");
  EXPECT_EQ(Lines(*open), (std::vector<std::string>{"Good evening!", "What will it be?",
                                                    "A cup of tea", "Nothing, thanks"}));

  // Down to "A cup of tea" (line 2), then Enter: the host answers in the same tick.
  std::ofstream(dir / "tea.keys")
      << "1 p\n1 -\n1 left\n2 -\n1 down\n1 -\n1 down\n1 -\n1 enter\n1 -\n";
  const auto chosen = testing::RunProgram(
      "tessaly-run", {world.string(), "--keys", (dir / "tea.keys").string(), "--state", "-"}, dir);
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  const auto answered = testing::ParseJson(chosen.out);
  ASSERT_TRUE(answered);
  const Json* host = Host(*answered);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->at("Pointer"), OffsetOf("#end\r:leave")) << "on the #end after :tea";
  EXPECT_TRUE(answered->at("ScrollOpen").get<bool>());
  EXPECT_EQ(Lines(*answered), (std::vector<std::string>{"Here you are.", "Mind, it is hot."}));
}

}  // namespace
}  // namespace tessaly
