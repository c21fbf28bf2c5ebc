#include "support/play_world.h"

#include "play/file_commands.h"
#include "support/test_paths.h"

namespace tessaly::testing {

FixtureWorld WorldWithAnEastExit(int x, int y) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  FixtureBoard& start = world.AddBoard("From");
  start.PlacePlayer(x, y);
  start.exitEast = 2;
  return world;
}

std::string LoadFixtureWorld(TestGame& t, const FixtureWorld& world) {
  const auto path = ScratchDir() / "world.qor";
  world.WriteTo(path);
  t.platform.dialogAnswers = {path.string()};
  return LoadWorldCommand(*t.game) ? path.string() : std::string();
}

bool PlayFixtureWorld(TestGame& t, const FixtureWorld& world) {
  if (LoadFixtureWorld(t, world).empty()) return false;
  TickWith(*t.game, {'P'});
  return t.game->state.Mode == kModePlaying;
}

}  // namespace tessaly::testing
