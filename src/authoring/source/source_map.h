// Where each board, creature and program line of a world built from source was written,
// so that findings about the built world can point at the source.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tessaly::authoring {

struct SourcePlace {
  std::string file;
  int line = 0;  // 1-based
  bool operator==(const SourcePlace&) const = default;
};

// Boards are numbered 1..100 and slots 1..255 as in the game; program lines count from 0,
// as lines of the program text.
class SourceMap {
 public:
  std::optional<SourcePlace> Board(int b) const;
  std::optional<SourcePlace> Creature(int b, int slot) const;
  std::optional<SourcePlace> ProgramLine(int b, int slot, int line) const;

  void SetBoard(int b, SourcePlace place);
  void SetCreature(int b, int slot, SourcePlace place);
  // The source lines of each line of the creature's program, program line 0 first.
  void SetProgram(int b, int slot, std::string file, std::vector<int> lines);

 private:
  struct Program {
    std::string file;
    std::vector<int> lines;
  };
  std::map<int, SourcePlace> boards_;
  std::map<std::pair<int, int>, SourcePlace> creatures_;
  std::map<std::pair<int, int>, Program> programs_;
};

}  // namespace tessaly::authoring
