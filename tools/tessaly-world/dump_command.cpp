#include "dump_command.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "describe.h"
#include "format/catalogue.h"
#include "opened_world.h"
#include "source/terminal_text.h"
#include "text/labels.h"

namespace tessaly {
namespace {

// One character per element id, so a map reads at a glance.
constexpr std::string_view kMapCharacters = " ???@atgkDsPubEx/\\.~f#%+O|-=iwTLr:BRoSKGHly;hm";

// No two named elements may share a character.
constexpr bool MapCharactersDistinct() {
  for (std::size_t i = 4; i < kMapCharacters.size(); ++i)
    for (std::size_t j = i + 1; j < kMapCharacters.size(); ++j)
      if (kMapCharacters[i] == kMapCharacters[j]) return false;
  return true;
}
static_assert(MapCharactersDistinct());

char MapCharacter(int element, int colour) {
  if (IsTextElement(element)) return colour >= 33 && colour < 127 ? static_cast<char>(colour) : '?';
  if (element >= 0 && static_cast<std::size_t>(element) < kMapCharacters.size())
    return kMapCharacters[static_cast<std::size_t>(element)];
  return '?';
}

std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
  return text;
}

void PrintMap(const Board& board) {
  std::map<int, std::map<int, int>> used;  // element -> colour -> tiles
  std::cout << "Tiles:\n  +" << std::string(kPlayWidth, '-') << "+\n";
  for (int y = 1; y <= kPlayHeight; ++y) {
    std::string row;
    for (int x = 1; x <= kPlayWidth; ++x) {
      const int e = board.ElementGrid(x, y);
      const int c = board.ColorGrid(x, y);
      row += MapCharacter(e, c);
      ++used[e][c];
    }
    std::cout << "  |" << row << "|\n";
  }
  std::cout << "  +" << std::string(kPlayWidth, '-') << "+\nLegend:\n";
  for (const auto& [element, colours] : used) {
    std::cout << "  '" << MapCharacter(element, colours.begin()->first) << "' " << element << " "
              << ElementLabel(element) << ":";
    for (const auto& [colour, tiles] : colours) std::cout << " " << Hex(colour) << " x" << tiles;
    std::cout << "\n";
  }
}

void PrintInformation(const Board& board) {
  std::cout << "Board information:\n"
            << "  name " << Quoted(board.BoardName) << " (length byte "
            << int{board.BoardNameLength} << ")\n"
            << "  exits " << ExitsText(board) << "\n"
            << "  dark " << (board.Dark ? "yes" : "no") << "\n"
            << "  message " << Quoted(board.Message.substr(0, board.MessageLength)) << "\n"
            << "  entry (" << int{board.EnterX} << ", " << int{board.EnterY} << ")\n"
            << "  spare bytes " << int{board.SpareByte1} << ", " << int{board.SpareByte2}
            << ", spare word " << board.SpareWord << "\n"
            << "  creature records " << board.CreatureCount << "\n";
}

// The program line by line, the line its pointer is on marked with ">", then its labels.
void PrintCode(const std::string& code, std::int32_t pointer) {
  std::size_t start = 0;
  while (start < code.size()) {
    std::size_t end = code.find('\r', start);
    if (end == std::string::npos) end = code.size();
    const bool here =
        pointer >= static_cast<std::int32_t>(start) && pointer <= static_cast<std::int32_t>(end);
    // The program's own bytes must not drive the terminal.
    std::cout << (here ? "    > " : "      ")
              << authoring::TerminalSafe(code.substr(start, end - start)) << "\n";
    start = end + 1;
  }
  const auto labels = LabelsOf(code);
  if (labels.empty()) return;
  // Each label with the offset of its line, the value a jump gives the pointer.
  std::cout << "    labels:";
  for (std::size_t i = 0; i < labels.size(); ++i)
    std::cout << (i ? ", " : " ") << authoring::TerminalSafe(labels[i].line) << " ("
              << labels[i].offset << ")";
  std::cout << "\n";
}

void PrintCreature(int slot, const Creature& c) {
  std::cout << "  slot " << slot << ": " << ElementLabel(c.ID) << " (" << c.ID << ") at ("
            << int{c.Xloc} << ", " << int{c.Yloc} << "), step (" << c.Xstep << ", " << c.Ystep
            << "), cycle " << c.Cycle << ", P1 " << int{c.P1} << ", P2 " << int{c.P2} << ", P3 "
            << int{c.P3} << ", follower " << c.Follower << ", leader " << c.Leader << ", under "
            << int{c.UnderID} << "/" << Hex(c.UnderColor) << ", instruction " << c.Currentinst
            << ", walk " << int{c.Walkdirection} << (c.Harmful ? ", harmful" : "")
            << ", code length " << c.Length << "\n";
  if (!c.Code.empty()) std::cout << "    program, pointer " << c.Pointer << ":\n";
  PrintCode(c.Code, c.Pointer);
}

}  // namespace

int DumpCommand(const std::string& path, int b) {
  const auto world = OpenWorld(path);
  if (!world) return 1;
  if (!world->Decode(b)) {
    std::cerr << "tessaly-world: " << path << " has no board " << b << " (it holds "
              << world->BoardsInFile() << ")\n";
    return 1;
  }
  const Game& game = *world->game;
  std::cout << "Board " << b << "\n";
  PrintMap(game.boards[b - 1]);
  PrintInformation(game.boards[b - 1]);
  std::cout << "Creatures:\n";
  for (int s = 1; s <= kSlotCount; ++s)
    if (!game.creatures[b - 1][s - 1].Dead) PrintCreature(s, game.creatures[b - 1][s - 1]);
  return 0;
}

}  // namespace tessaly
