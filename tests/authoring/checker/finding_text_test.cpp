// The checker's report lines: the place in the world, or in the source it was built from.
#include <gtest/gtest.h>

#include "checker/finding_text.h"
#include "support/checked_world.h"

namespace tessaly::testing {
namespace {

TEST(FindingText, NamesTheWorldsPlaceOrTheSourceLine) {
  const CheckedWorld checked(WorldWithPrograms({}));
  const Game& game = *checked.game;
  const Finding inProgram{Severity::kError, 2, 5, 11, "what is wrong", "unknown-label"};
  const Finding onBoard{Severity::kWarning, 2, 0, -1, "on the board", "invisible-tile"};
  const Finding onCreature{Severity::kError, 2, 3, -1, "of the creature", "passage-to-nowhere"};
  const Finding inWorld{Severity::kError, 0, 0, -1, "of the world", "start-board-missing"};
  EXPECT_EQ(FindingText(inProgram, game, "w.qor"),
            "w.qor: board 2 \"Hall\", slot 5, line 12: error: what is wrong");
  EXPECT_EQ(FindingText(onBoard, game, "w.qor"), "w.qor: board 2 \"Hall\": warning: on the board");
  EXPECT_EQ(FindingText(onCreature, game, "w.qor"),
            "w.qor: board 2 \"Hall\", slot 3: error: of the creature");
  EXPECT_EQ(FindingText(inWorld, game, "w.qor"), "w.qor: error: of the world");

  // A source known for program lines only: the rest keep the world's places.
  const SourceLineOf source = [](const Finding& f) -> std::optional<SourceLine> {
    if (f.line < 0) return std::nullopt;
    return SourceLine{"hall.txt", 40 + f.line};
  };
  EXPECT_EQ(FindingText(inProgram, game, "src", source), "hall.txt:51: error: what is wrong");
  EXPECT_EQ(FindingText(onBoard, game, "src", source),
            "src: board 2 \"Hall\": warning: on the board");
}

}  // namespace
}  // namespace tessaly::testing
