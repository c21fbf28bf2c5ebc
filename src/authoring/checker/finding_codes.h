// The code of each kind of finding the checker reports. A code never changes once released:
// editors, CI scripts and a source's `allow` lists name findings by it.
#pragma once

#include <string_view>
#include <vector>

namespace tessaly::codes {

// The world and its boards.
inline constexpr const char* kUnreadableWorld = "unreadable-world";
inline constexpr const char* kStartBoardMissing = "start-board-missing";
inline constexpr const char* kStartWithoutPlayer = "start-without-player";
inline constexpr const char* kUnreachableBoard = "unreachable-board";
inline constexpr const char* kExitToNowhere = "exit-to-nowhere";
inline constexpr const char* kArrivalTakesSlot = "arrival-takes-slot";
inline constexpr const char* kPassageToNowhere = "passage-to-nowhere";
inline constexpr const char* kPassageToTitle = "passage-to-title";
inline constexpr const char* kPassageUnmatched = "passage-unmatched";
inline constexpr const char* kProgramNeverRuns = "program-never-runs";
inline constexpr const char* kBoardTooLargeToSave = "board-too-large-to-save";
inline constexpr const char* kInvisibleTile = "invisible-tile";
inline constexpr const char* kInvisibleObject = "invisible-object";
inline constexpr const char* kDoorWithoutKey = "door-without-key";
inline constexpr const char* kLongWorldName = "long-world-name";

// Programs.
inline constexpr const char* kUnknownCommand = "unknown-command";
inline constexpr const char* kUnknownLabel = "unknown-label";
inline constexpr const char* kBadMessage = "bad-message";
inline constexpr const char* kNoHearer = "no-hearer";
inline constexpr const char* kBindUnknown = "bind-unknown";
inline constexpr const char* kIfWithoutCondition = "if-without-condition";
inline constexpr const char* kEmptyCondition = "empty-condition";
inline constexpr const char* kNotNot = "not-not";
inline constexpr const char* kUnknownElement = "unknown-element";
inline constexpr const char* kUnknownFlag = "unknown-flag";
inline constexpr const char* kNothingAfterCondition = "nothing-after-condition";
inline constexpr const char* kConditionReadsCommand = "condition-reads-command";
inline constexpr const char* kUnknownCounter = "unknown-counter";
inline constexpr const char* kNoAmount = "no-amount";
inline constexpr const char* kUnknownWord = "unknown-word";
inline constexpr const char* kUnknownDirection = "unknown-direction";
inline constexpr const char* kCharNotNumber = "char-not-number";
inline constexpr const char* kCycleWithoutNumber = "cycle-without-number";
inline constexpr const char* kCutText = "cut-text";
inline constexpr const char* kWideText = "wide-text";
inline constexpr const char* kLoneChoice = "lone-choice";
inline constexpr const char* kTooManyChoices = "too-many-choices";
inline constexpr const char* kScrollChoices = "scroll-choices";
inline constexpr const char* kChoiceToNowhere = "choice-to-nowhere";

// The codes of the kinds of warning, which a source's `allow` may name.
const std::vector<std::string_view>& WarningCodes();
// Whether `code` names a kind of warning: only warnings can be silenced.
[[nodiscard]] bool IsWarningCode(std::string_view code);

}  // namespace tessaly::codes
