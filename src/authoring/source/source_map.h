// Where each board, creature and program line of a world built from source was written,
// so that findings about the built world can point at the source.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "source/allowances.h"

namespace tessaly::authoring {

struct SourcePlace {
  std::string file;
  int line = 0;    // 1-based
  int column = 0;  // 1-based, in characters; 0 where it is not known
  bool operator==(const SourcePlace&) const = default;
};

// Boards are numbered 1..100 and slots 1..255 as in the game; program lines count from 0,
// as lines of the program text.
class SourceMap {
 public:
  std::optional<SourcePlace> World() const { return world_; }
  std::optional<SourcePlace> Board(int b) const;
  std::optional<SourcePlace> Creature(int b, int slot) const;
  std::optional<SourcePlace> ProgramLine(int b, int slot, int line) const;
  // The character of the tile art that stands for tile (x, y).
  std::optional<SourcePlace> Tile(int b, int x, int y) const;
  // Where a key was written: of the world (b = 0), a board (slot = 0) or a creature.
  std::optional<SourcePlace> Key(int b, int slot, const std::string& key) const;

  void SetWorld(SourcePlace place) { world_ = std::move(place); }
  void SetBoard(int b, SourcePlace place);
  void SetCreature(int b, int slot, SourcePlace place);
  // The source lines of each line of the creature's program, program line 0 first.
  void SetProgram(int b, int slot, std::string file, std::vector<int> lines);
  // The same with the place of each line, its column included.
  void SetProgram(int b, int slot, std::vector<SourcePlace> lines);
  // `first` is where the character of tile (1, 1) stands; the rows below start at column 1.
  void SetArt(int b, SourcePlace first);
  void SetKey(int b, int slot, const std::string& key, SourcePlace place);

  // The warnings the source silences.
  Allowances allowed;

 private:
  std::optional<SourcePlace> world_;
  std::map<int, SourcePlace> boards_;
  std::map<std::pair<int, int>, SourcePlace> creatures_;
  std::map<std::pair<int, int>, std::vector<SourcePlace>> programs_;
  std::map<int, SourcePlace> art_;
  std::map<std::tuple<int, int, std::string>, SourcePlace> keys_;
};

}  // namespace tessaly::authoring
