// tessaly-run plays a small world: items, a key and its door, a passage to another board, a
// transporter there and a boxed-in monster.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "format/catalogue.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

// Board 2: the player at (30, 12) faces a gem, ammo, a blue key, a blue door and a passage to
// board 3. Board 3: two passages of that colour, a transporter facing east beside the later
// one, a torch beyond it, and a lion walled in.
fs::path WriteWorld(const fs::path& dir) {
  FixtureWorld world;
  // The start board counts from zero, so 1 is the hall, which the saved state calls board 3's
  // neighbour 2.
  world.header.StartBoard = 1;
  world.AddBoard("Title");

  FixtureBoard& hall = world.AddBoard("Hall");
  hall.SetTile(31, 12, kGem, 0x0A);
  hall.SetTile(32, 12, kAmmo, 0x03);
  hall.SetTile(33, 12, kKey, 0x09);
  // Door colour 0x1F belongs to key colour 0x09. It is the same pairing that PlaceElement produces
  // for a door placed with colour 9.
  hall.SetTile(34, 12, kDoor, 0x1F);
  FixtureCreature toCaves;
  toCaves.x = 36;
  toCaves.y = 12;
  toCaves.cycle = 0;
  toCaves.p3 = 2;
  hall.AddCreatureOn(kPassage, 0x1F, toCaves);

  FixtureBoard& caves = world.AddBoard("Caves");
  // This matching passage lies in an earlier row than the one at (20, 8). An arrival that took the
  // first match would put the player here, away from the transporter.
  caves.SetTile(10, 5, kPassage, 0x1F);
  FixtureCreature back;
  back.x = 20;
  back.y = 8;
  back.cycle = 0;
  back.p3 = 1;
  caves.AddCreatureOn(kPassage, 0x1F, back);
  FixtureCreature transporter;
  transporter.x = 21;
  transporter.y = 8;
  // Facing east from (21, 8), the transporter drops the player at (22, 8), so the torch at (23, 8)
  // takes one more step.
  transporter.stepX = 1;
  transporter.cycle = 2;
  caves.AddCreatureOn(kTransporter, 0x0F, transporter);
  caves.SetTile(23, 8, kTorch, 0x06);
  FixtureCreature lion;
  lion.x = 40;
  lion.y = 20;
  lion.p1 = 8;
  caves.AddCreatureOn(kLion, 0x0C, lion);
  // Walls on all four sides keep the lion on its tile, so its position in the final state can be
  // checked exactly.
  for (auto [x, y] : {std::pair{39, 20}, {41, 20}, {40, 19}, {40, 21}})
    caves.SetTile(x, y, kSolid, 0x0E);

  const fs::path path = dir / "play.qor";
  world.WriteTo(path);
  return path;
}

// Each row is a string with two hex digits per tile, and x and y count from 1. Tile (23, 8) is
// therefore the two characters at offset 44 of the string at index 7.
int TileOf(const Json& grid, int x, int y) {
  return std::stoi(grid[static_cast<std::size_t>(y - 1)].get<std::string>().substr((x - 1) * 2, 2),
                   nullptr, 16);
}

TEST(PlayThrough, ItemsKeyDoorPassageAndTransporter) {
  const fs::path dir = ScratchDir();
  const fs::path world = WriteWorld(dir);
  // The eight steps right cover columns 31 to 36 on board 2, then the jump from (20, 8) to (22, 8)
  // and the step to (23, 8) on board 3. The temporary stream closes at the end of this statement,
  // so the file is complete before the program reads it.
  std::ofstream(dir / "walk.keys") << "1 p\n"
                                      "# gem, ammo, key, door, floor, passage, transporter, torch\n"
                                      "8 right\n"
                                      "2 -\n";
  const ProgramRun run = RunProgram("tessaly-run",
                                    {world.string(), "--keys", (dir / "walk.keys").string(),
                                     "--state", (dir / "state.json").string()},
                                    dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto parsed = ParseJson(ReadFile(dir / "state.json"));
  ASSERT_TRUE(parsed);
  const Json& state = *parsed;

  EXPECT_EQ(state.at("Mode"), 2);
  EXPECT_EQ(state.at("CurrentBoard"), 3);
  EXPECT_TRUE(state.at("Running").get<bool>());
  // One gem accounts for both the extra point of health over 100 and the score of 10.
  EXPECT_EQ(state.at("health"), 101);
  EXPECT_EQ(state.at("gems"), 1);
  EXPECT_EQ(state.at("score"), 10);
  EXPECT_EQ(state.at("ammo"), 5);
  EXPECT_EQ(state.at("torches"), 1);
  for (const Json& key : state.at("Keys")) EXPECT_FALSE(key.get<bool>()) << "the door used it";

  const Json& board = state.at("board");
  EXPECT_EQ(board.at("BoardName"), "Caves");
  EXPECT_EQ(board.at("Message"), "Torch - used for lighting in the underground.");
  const Json& tiles = board.at("ElementGrid");
  EXPECT_EQ(TileOf(tiles, 23, 8), kPlayer);
  EXPECT_EQ(TileOf(tiles, 20, 8), kPassage) << "the arrival passage is back under nobody";
  // The player landed here from the transporter and walked on, so the tile must be free again.
  EXPECT_EQ(TileOf(tiles, 22, 8), kEmpty);
  EXPECT_EQ(TileOf(tiles, 21, 8), kTransporter);
  EXPECT_EQ(TileOf(tiles, 40, 20), kLion);

  std::vector<long> effects;
  for (const Json& sound : state.at("sounds")) {
    const long code = sound[1].get<long>();
    // The range keeps the codes from 'R' to 'o', which covers the effects compared below. Sounds
    // outside it are left out of the comparison.
    if (code >= 82 && code <= 111) effects.push_back(code);
  }
  // The order follows the walk: gem, ammo, key, door, passage, transporter, torch.
  EXPECT_EQ(effects, (std::vector<long>{'V', 'W', 'R', 'U', '[', 'o', 'X'}));

  // Without this flag the lion's position checks would pass unseen if no lion were listed at all.
  bool lionFound = false;
  for (const Json& c : state.at("creatures")) {
    if (c.at("ID").get<long>() == kPlayer) {
      EXPECT_EQ(c.at("Xloc"), 23);
      EXPECT_EQ(c.at("Yloc"), 8);
    }
    if (c.at("ID").get<long>() == kLion) {
      lionFound = true;
      EXPECT_EQ(c.at("Xloc"), 40);
      EXPECT_EQ(c.at("Yloc"), 20);
    }
  }
  EXPECT_TRUE(lionFound);
}

}  // namespace
}  // namespace tessaly::testing
