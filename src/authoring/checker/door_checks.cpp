#include "checker/door_checks.h"

#include <array>
#include <string>

#include "checker/finding_codes.h"
#include "checker/program_walk.h"
#include "format/catalogue.h"
#include "script/command_arguments.h"
#include "text/case_fold.h"
#include "text/text_reading.h"

namespace tessaly {
namespace {

// Bright and dark shades of a colour are one key and one door; 0 is black.
int ColourIndex(int nibble) {
  return nibble > 7 ? nibble - 8 : nibble;
}

using KeyColours = std::array<bool, 8>;

// A key a program makes: the colour it names, or any when it names none (the put or change
// then keeps a colour this check does not follow).
void AddKeyMade(int element, int colour, KeyColours& keys) {
  if (element != kKey) return;
  if (colour < 0) {
    keys.fill(true);
    return;
  }
  keys[static_cast<std::size_t>(ColourIndex(colour))] = true;
}

void AddKeysMadeBy(std::string_view code, KeyColours& keys) {
  ForEachStatement(code, [&keys](const Statement& s) {
    if (s.text.front() != '#') return;
    const std::string command = LowerAscii(CommandWordAsWritten(s.text));
    const std::string_view rest = CommandRest(s.text);
    if (command == "put") {
      const PutWords put = ReadPutWords(rest);
      AddKeyMade(put.element, put.colour, keys);
    } else if (command == "become") {
      const BecomeWords become = ReadBecomeWords(rest);
      AddKeyMade(become.element, become.colour, keys);
    } else if (command == "change") {
      const ChangeKinds change = ReadChangeKinds(rest);
      AddKeyMade(change.element2, change.colour2, keys);
    }
  });
}

// Every key colour the player can come to hold: held at the start, lying on a board or under
// a creature, or made by a program.
KeyColours KeysOfTheWorld(const Game& game, const std::vector<BoardPrograms>& boards) {
  KeyColours keys{};
  // The header holds the seven keys blue to white; no world starts with the black one.
  for (std::size_t k = 0; k < game.header.keys.size(); ++k) keys[k + 1] = game.header.keys[k] != 0;
  for (const BoardPrograms& programs : boards) {
    const int b = programs.board;
    const Board& board = game.boards[b - 1];
    for (int y = 1; y <= kPlayHeight; ++y)
      for (int x = 1; x <= kPlayWidth; ++x)
        if (board.ElementGrid(x, y) == kKey)
          keys[static_cast<std::size_t>(ColourIndex(board.ColorGrid(x, y) % 16))] = true;
    for (int s = 1; s <= kSlotCount; ++s) {
      const Creature& c = game.creatures[b - 1][s - 1];
      if (!c.Dead && c.UnderID == kKey)
        keys[static_cast<std::size_t>(ColourIndex(c.UnderColor % 16))] = true;
    }
    for (const BoardPrograms::Program& p : programs.programs) AddKeysMadeBy(p.creature->Code, keys);
  }
  return keys;
}

std::string KeyColourName(int index) {
  return index == 0 ? "black" : std::string(ColorName(index));
}

}  // namespace

void CheckDoors(const Game& game, const std::vector<BoardPrograms>& boards,
                std::vector<Finding>& findings) {
  const KeyColours keys = KeysOfTheWorld(game, boards);
  for (const BoardPrograms& programs : boards) {
    const int b = programs.board;
    const Board& board = game.boards[b - 1];
    KeyColours reported{};
    for (int y = 1; y <= kPlayHeight; ++y)
      for (int x = 1; x <= kPlayWidth; ++x) {
        if (board.ElementGrid(x, y) != kDoor) continue;
        const int d = ColourIndex(board.ColorGrid(x, y) / 16 % 8);
        if (keys[static_cast<std::size_t>(d)] || reported[static_cast<std::size_t>(d)]) continue;
        reported[static_cast<std::size_t>(d)] = true;
        const std::string colour = KeyColourName(d);
        Finding f(Severity::kWarning, b, 0, -1,
                  "the " + colour + " door at " + std::to_string(x) + ", " + std::to_string(y) +
                      " never opens: no key tile of the world is " + colour +
                      ", none is held at the start, and no #put, #become or #change makes one",
                  codes::kDoorWithoutKey);
        f.x = x;
        f.y = y;
        findings.push_back(std::move(f));
      }
  }
}

}  // namespace tessaly
