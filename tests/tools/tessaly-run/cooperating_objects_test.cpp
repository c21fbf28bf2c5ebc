// tessaly-run plays a world whose objects work together: a door that wants two gems, a
// guard that opens the wall once the door says it was paid, and a music box the guard
// starts.
#include <gtest/gtest.h>

#include <fstream>

#include "format/catalogue.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Json;

std::string Program(std::string text) {
  for (char& ch : text)
    if (ch == '\n') ch = '\r';
  return text;
}

constexpr int kRow = 12;    // the player starts at (30, 12) and walks east along it
constexpr int kDoorX = 32;  // the door stands in the way
constexpr int kWallX = 36;  // a wall further on, the guard just above it

fs::path WriteGuardedWorld(const fs::path& dir) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.header.WorldName = "GUARDED";
  world.AddBoard("Title");
  testing::FixtureBoard& play = world.AddBoard("The gate");
  play.SetTile(31, kRow - 1, kGem, 0x0A);
  play.SetTile(31, kRow - 2, kGem, 0x0A);
  play.SetTile(kWallX, kRow, kNormal, 0x0E);
  play.AddCreatureOn(
      kObject, 0x0F,
      testing::FixtureCreature::At(kDoorX, kRow)
          .WithParameters(10)
          .WithCode(Program("@door\n#end\n:touch\n#take gems 2 refuse\n#set paid\n#guard:open\n"
                            "You paid two gems.\n#die\n:refuse\nTwo gems, please.\n#end")));
  play.AddCreatureOn(kObject, 0x0C,
                     testing::FixtureCreature::At(kWallX, kRow - 1)
                         .WithParameters(2)
                         .WithCode(Program("@guard\n#end\n:open\n#if paid put s empty\n"
                                           "#box:tune\n#end")));
  play.AddCreatureOn(kObject, 0x0D,
                     testing::FixtureCreature::At(40, 5).WithParameters(14).WithCode(
                         Program("@box\n#end\n:tune\n#play icdeg\n#end")));
  const fs::path path = dir / "guarded.qor";
  world.WriteTo(path);
  return path;
}

Json RunWithKeys(const fs::path& dir, const fs::path& world, const std::string& keys) {
  const fs::path keyFile = dir / "play.keys";
  std::ofstream(keyFile, std::ios::binary) << keys;
  const testing::ProgramRun run = testing::RunProgram(
      "tessaly-run", {world.string(), "--keys", keyFile.string(), "--state", "-"}, dir);
  EXPECT_EQ(run.status, 0) << run.err;
  auto state = testing::ParseJson(run.out);
  EXPECT_TRUE(state) << run.out.substr(0, 400);
  return state ? *state : Json{};
}

int ElementAt(const Json& state, int x, int y) {
  // Rows y 1..25 of the element grid, two hexadecimal digits for each x 1..60.
  const std::string& row =
      state.at("board").at("ElementGrid")[static_cast<std::size_t>(y - 1)].get<std::string>();
  return std::stoi(row.substr(static_cast<std::size_t>(2 * (x - 1)), 2), nullptr, 16);
}

TEST(CooperatingObjects, TheDoorRefusesWithoutGems) {
  const auto dir = testing::ScratchDir();
  const Json state = RunWithKeys(dir, WriteGuardedWorld(dir), "1 p\n1 right\n1 -\n1 right\n2 -\n");
  EXPECT_EQ(state.at("board").at("Message"), "Two gems, please.");
  EXPECT_EQ(ElementAt(state, kDoorX, kRow), kObject);
  EXPECT_EQ(ElementAt(state, kWallX, kRow), kNormal);
  EXPECT_EQ(state.at("WorldFlags")[0], "");
  EXPECT_EQ(state.at("MusicString"), "");
}

TEST(CooperatingObjects, PaidTheDoorOpensTheGuardsWallAndTheMusicPlays) {
  const auto dir = testing::ScratchDir();
  // Refused once, fetch the two gems north, come back and pay, then walk through.
  const std::string keys =
      "1 p\n1 right\n1 -\n1 right\n1 -\n"
      "1 up\n1 -\n1 up\n1 -\n1 down\n1 -\n1 down\n1 -\n"
      "1 right\n4 -\n"
      "1 right\n1 -\n1 right\n1 -\n1 right\n1 -\n1 right\n1 -\n1 right\n1 -\n1 right\n20 -\n";
  const Json state = RunWithKeys(dir, WriteGuardedWorld(dir), keys);
  EXPECT_EQ(state.at("gems"), 0);
  EXPECT_EQ(state.at("WorldFlags")[0], "paid");
  EXPECT_EQ(ElementAt(state, kDoorX, kRow), kEmpty) << "the door died once paid";
  EXPECT_EQ(ElementAt(state, kWallX, kRow), kEmpty) << "the guard opened the wall";
  EXPECT_EQ(ElementAt(state, kWallX + 1, kRow), kPlayer) << "and the player walked through";

  // The music box's tune: c, d, e and g of the second octave, in that order.
  std::vector<long> notes;
  for (const Json& sound : state.at("sounds")) {
    const long code = sound[1].get<long>();
    if (code >= 25 && code <= 36) notes.push_back(code);
  }
  EXPECT_EQ(notes, (std::vector<long>{25, 27, 29, 32}));
}

}  // namespace
}  // namespace tessaly
