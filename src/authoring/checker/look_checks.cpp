#include "checker/look_checks.h"

#include <set>
#include <string>
#include <utility>

#include "checker/finding_codes.h"
#include "format/catalogue.h"

namespace tessaly {
namespace {

// What the title's status line shows of the world's name.
constexpr std::size_t kShownNameLength = 12;

// Elements that show nothing by design, or whose look does not come from the tile's
// colour: empty, invisible walls, and text, whose colour byte is its glyph.
bool ShowsItsColour(int element) {
  return element != kEmpty && element != kInvisible && !IsTextElement(element);
}

// The foreground drawn on the background of its own colour; a background from 8 on blinks
// the same colour.
bool SameOnSame(std::uint8_t colour) {
  return colour % 16 == (colour / 16) % 8;
}

std::string ElementNameOf(int id) {
  const std::string_view name = ElementName(id);
  return name.empty() ? "element " + std::to_string(id) : std::string(name);
}

void CheckInvisibleTiles(const Game& game, int b, std::vector<Finding>& findings) {
  const Board& board = game.boards[b - 1];
  std::set<std::pair<int, int>> reported;
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x) {
      const int element = board.ElementGrid(x, y);
      const std::uint8_t colour = board.ColorGrid(x, y);
      if (!ShowsItsColour(element) || !SameOnSame(colour)) continue;
      if (!reported.emplace(element, colour).second) continue;
      Finding f(Severity::kWarning, b, 0, -1,
                "the " + ElementNameOf(element) + " at " + std::to_string(x) + ", " +
                    std::to_string(y) + " has one colour for its glyph and its background" +
                    (colour == 0 ? " (no colour is black on black)" : "") +
                    ", so it shows nothing; the same tile elsewhere on the board is not named",
                codes::kInvisibleTile);
      f.x = x;
      f.y = y;
      findings.push_back(std::move(f));
    }
}

// An object shows the glyph of its character, p1: 0 and the blanks show nothing.
void CheckInvisibleObjects(const Game& game, int b, std::vector<Finding>& findings) {
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creatures[b - 1][s - 1];
    if (c.Dead || c.ID != kObject) continue;
    if (c.P1 != 0 && c.P1 != 32 && c.P1 != 255) continue;
    findings.push_back({Severity::kWarning, b, s, -1,
                        "the object's character, p1, is " + std::to_string(c.P1) +
                            ", which shows nothing (65 shows an A, 2 a face)",
                        codes::kInvisibleObject});
  }
}

void CheckWorldName(const Game& game, std::vector<Finding>& findings) {
  const std::string name = game.header.WorldName.Meant();
  if (name.size() <= kShownNameLength) return;
  findings.push_back({Severity::kWarning, 0, 0, -1,
                      "the world's name has " + std::to_string(name.size()) +
                          " characters, and the title's status line shows the first " +
                          std::to_string(kShownNameLength) + ": \"" +
                          name.substr(0, kShownNameLength) + "\"",
                      codes::kLongWorldName});
}

}  // namespace

void CheckLooks(const Game& game, const std::vector<int>& boards, std::vector<Finding>& findings) {
  CheckWorldName(game, findings);
  for (int b : boards) {
    CheckInvisibleTiles(game, b, findings);
    CheckInvisibleObjects(game, b, findings);
  }
}

}  // namespace tessaly
