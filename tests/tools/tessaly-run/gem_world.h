// The small world that tessaly-run's tests play, and a helper for their text files.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "format/catalogue.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

// A title board and a start board where the player stands west of a gem and then ammo.
inline std::filesystem::path WriteGemWorld(const std::filesystem::path& dir,
                                           const std::string& name = "GEMS") {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.header.WorldName = name;
  world.AddBoard("Title");
  FixtureBoard& play = world.AddBoard("Gem row");
  play.SetTile(31, 12, kGem, 0x0A);
  play.SetTile(32, 12, kAmmo, 0x03);
  play.SetTile(30, 13, kSolid, 0x0E);
  const auto path = dir / "gems.qor";
  world.WriteTo(path);
  return path;
}

inline std::filesystem::path WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

}  // namespace tessaly::testing
