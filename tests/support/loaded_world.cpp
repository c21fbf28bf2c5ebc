#include "support/loaded_world.h"

#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "support/test_paths.h"

namespace tessaly::testing {

LoadedWorld::LoadedWorld() : LoadedWorld(ScratchDir()) {}

LoadedWorld::LoadedWorld(std::filesystem::path inFolder)
    : folder(std::move(inFolder)), game(MakeGame(platform.seams())) {
  StartUp(*game);
}

Status LoadedWorld::Load(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  const auto path = folder / name;
  WriteBytes(path, bytes);
  return LoadWorld(*game, path.string());
}

FixtureWorld SmallWorld() {
  FixtureWorld w;
  w.header.StartBoard = 1;
  w.header.WorldName = "SMALL";
  w.AddBoard("Title");
  FixtureBoard& start = w.AddBoard("Start");
  start.SetTile(5, 5, 21, 0x0E);
  start.exitEast = 0;
  start.AddCreatureOn(
      36, 0x0F, FixtureCreature::At(10, 10).WithCycle(3).WithParameters(2).WithCode("@bob\r#end"));
  start.AddCreatureOn(41, 0x0C, FixtureCreature::At(20, 20).WithCycle(2).WithParameters(4));
  return w;
}

}  // namespace tessaly::testing
