#include "checker/board_checks.h"

#include <array>
#include <string>

#include "checker/finding_codes.h"
#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "play/world_reader.h"

namespace tessaly {

namespace {

constexpr std::array<const char*, 4> kExitNames = {"north", "south", "west", "east"};

std::array<int, 4> ExitsOf(const Board& board) {
  return {board.ExitNorth, board.ExitSouth, board.ExitWest, board.ExitEast};
}

const Creature& SlotOf(const Game& game, int b, int s) {
  return game.creatures[b - 1][s - 1];
}

std::string BoardName(const Game& game, int b) {
  return "board " + std::to_string(b) + " \"" + game.boards[b - 1].BoardName + "\"";
}

// The boards a board leads to by its exits and passages; an exit to itself is none.
std::vector<int> NextBoards(const Game& game, int b) {
  std::vector<int> next;
  for (int exit : ExitsOf(game.boards[b - 1]))
    if (exit > 1 && exit != b && BoardExists(game, exit)) next.push_back(exit);
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = SlotOf(game, b, s);
    if (!c.Dead && c.ID == kPassage && BoardExists(game, c.P3 + 1)) next.push_back(c.P3 + 1);
  }
  return next;
}

void CheckExits(const Game& game, int b, std::vector<Finding>& findings) {
  const std::array<int, 4> exits = ExitsOf(game.boards[b - 1]);
  for (std::size_t i = 0; i < exits.size(); ++i) {
    if (exits[i] == 1 || BoardExists(game, exits[i])) continue;
    findings.push_back({Severity::kError, b, 0, -1,
                        std::string("the ") + kExitNames[i] + " exit leads to board " +
                            std::to_string(exits[i]) + ", which the world does not have",
                        codes::kExitToNowhere});
  }
}

// "a lion", or "element 99" for a number the catalogue lacks.
std::string ElementPhrase(int id) {
  const std::string_view name = ElementName(id);
  if (name.empty()) return "element " + std::to_string(id);
  const bool vowel = std::string_view("aeiou").find(name.front()) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(name);
}

// Play starts in the start board's slot 1 as the file has it: only the player's turn ends
// the pause a game starts in, so without it the game never moves.
void CheckStartPlayer(const Game& game, int start, std::vector<Finding>& findings) {
  const Creature& first = SlotOf(game, start, 1);
  if (!first.Dead && first.ID == kPlayer) return;
  // A title board that is played is shown more than played.
  const Severity severity = start == 1 ? Severity::kWarning : Severity::kError;
  const std::string stuck = ", so play starts paused and stays paused for good";
  if (first.Dead) {
    bool anyone = false;
    for (int s = 2; s <= kSlotCount && !anyone; ++s) anyone = !SlotOf(game, start, s).Dead;
    findings.push_back({severity, start, 0, -1,
                        (anyone ? "slot 1 of the start board, the player's, stands outside the "
                                  "board"
                                : "the start board has no creatures, not even the player") +
                            stuck,
                        codes::kStartWithoutPlayer});
    return;
  }
  findings.push_back({severity, start, 1, -1,
                      "slot 1 of the start board, the player's, holds " + ElementPhrase(first.ID) +
                          ", not the player" + stuck,
                      codes::kStartWithoutPlayer});
}

// A player arriving by an exit or a passage takes over slot 1 whatever it holds, so a
// creature there is gone once the player comes.
void CheckArrivalSlot(const Game& game, int b, std::vector<Finding>& findings) {
  const Creature& first = SlotOf(game, b, 1);
  if (first.Dead || first.ID == kPlayer) return;
  findings.push_back({Severity::kWarning, b, 1, -1,
                      "slot 1, the player's, holds " + ElementPhrase(first.ID) +
                          ": a player arriving here takes it over, and it is gone",
                      codes::kArrivalTakesSlot});
}

bool HasPassageOfColour(const Board& board, std::uint8_t colour) {
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x)
      if (board.ElementGrid(x, y) == kPassage && board.ColorGrid(x, y) == colour) return true;
  return false;
}

void CheckPassage(const Game& game, int b, int s, std::vector<Finding>& findings) {
  const Creature& passage = SlotOf(game, b, s);
  const int destination = passage.P3 + 1;
  if (!BoardExists(game, destination)) {
    findings.push_back({Severity::kError, b, s, -1,
                        "the passage leads to board " + std::to_string(destination) +
                            ", which the world does not have",
                        codes::kPassageToNowhere});
    return;
  }
  // Exits never lead there; a passage would put the player on the title in mid-game.
  if (destination == 1) {
    findings.push_back({Severity::kError, b, s, -1,
                        "the passage leads to the title board, which would put the player on "
                        "the title in the middle of the game",
                        codes::kPassageToTitle});
    return;
  }
  const std::uint8_t colour = game.boards[b - 1].ColorGrid(passage.Xloc, passage.Yloc);
  if (HasPassageOfColour(game.boards[destination - 1], colour)) return;
  const std::string arrives =
      "no passage on " + BoardName(game, destination) + " has this passage's colour, so ";
  // Arriving where slot 1 stands, a player that stands nowhere never takes a turn.
  if (SlotOf(game, destination, 1).Dead) {
    findings.push_back({Severity::kError, b, s, -1,
                        arrives + "the player arrives where that board's player stands, and it has "
                                  "none: play there stays paused for good",
                        codes::kPassageUnmatched});
    return;
  }
  findings.push_back({Severity::kWarning, b, s, -1,
                      arrives + "the player arrives where that board's player stands",
                      codes::kPassageUnmatched});
}

// Only objects run their programs on their turns, and scrolls when they are read.
void CheckProgramHolder(const Game& game, int b, int s, std::vector<Finding>& findings) {
  const Creature& c = SlotOf(game, b, s);
  if (c.Code.empty() || c.ID == kObject || c.ID == kScroll) return;
  const std::string_view name = ElementName(c.ID);
  findings.push_back({Severity::kWarning, b, s, -1,
                      "the program of this " +
                          (name.empty() ? "element " + std::to_string(c.ID) : std::string(name)) +
                          " never runs: only objects and scrolls run programs",
                      codes::kProgramNeverRuns});
}

void CheckSavedSize(const Game& game, int b, std::vector<Finding>& findings) {
  const long size = BoardRecordSize(game, b);
  if (size <= kLargestBoardRecord) return;
  findings.push_back({Severity::kError, b, 0, -1,
                      "saved, the board would take " + std::to_string(size) +
                          " bytes, more than the " + std::to_string(kLargestBoardRecord) +
                          " a board can hold, so saving the game fails",
                      codes::kBoardTooLargeToSave});
}

using Reached = std::array<bool, kBoardCount + 1>;

// The boards a player can enter from the start board; none when the start board is missing.
Reached CheckReachable(const Game& game, const std::vector<int>& boards,
                       std::vector<Finding>& findings) {
  Reached reached{};
  const int start = game.header.StartBoard + 1;
  if (!BoardExists(game, start)) {
    findings.push_back({Severity::kError, 0, 0, -1,
                        "the start board, board " + std::to_string(start) + ", is not in the world",
                        codes::kStartBoardMissing});
    return reached;
  }
  std::vector<int> waiting = {start};
  reached[static_cast<std::size_t>(start)] = true;
  while (!waiting.empty()) {
    const int b = waiting.back();
    waiting.pop_back();
    for (int next : NextBoards(game, b)) {
      if (reached[static_cast<std::size_t>(next)]) continue;
      reached[static_cast<std::size_t>(next)] = true;
      waiting.push_back(next);
    }
  }
  // The title board is shown, not reached.
  for (int b : boards)
    if (b != 1 && !reached[static_cast<std::size_t>(b)])
      findings.push_back(
          {Severity::kError, b, 0, -1,
           "no exit or passage leads here from the start board, board " + std::to_string(start),
           codes::kUnreachableBoard});
  return reached;
}

}  // namespace

void CheckBoards(const Game& game, const std::vector<int>& boards, std::vector<Finding>& findings) {
  const Reached reached = CheckReachable(game, boards, findings);
  const int start = game.header.StartBoard + 1;
  if (BoardExists(game, start)) CheckStartPlayer(game, start, findings);
  for (int b : boards) {
    // A passage to the title board is reported at the passage.
    if (reached[static_cast<std::size_t>(b)] && b != start && b != 1)
      CheckArrivalSlot(game, b, findings);
    CheckExits(game, b, findings);
    CheckSavedSize(game, b, findings);
    for (int s = 1; s <= kSlotCount; ++s) {
      const Creature& c = SlotOf(game, b, s);
      if (c.Dead) continue;
      if (c.ID == kPassage) CheckPassage(game, b, s, findings);
      CheckProgramHolder(game, b, s, findings);
    }
  }
}

}  // namespace tessaly
