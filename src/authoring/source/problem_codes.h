// The code of each kind of problem a source can have. A code never changes once released:
// editors and CI scripts name problems by it.
#pragma once

namespace tessaly::authoring::codes {

// Reading the files.
inline constexpr const char* kUnreadableFile = "unreadable-file";
inline constexpr const char* kWorldFileGiven = "world-file-given";
inline constexpr const char* kNoWorldToml = "no-world-toml";
inline constexpr const char* kSyntax = "syntax";
inline constexpr const char* kUnclosedText = "unclosed-text";
inline constexpr const char* kDuplicateKey = "duplicate-key";
inline constexpr const char* kControlCharacter = "control-character";
// For nesting past kDeepestNesting, 32 levels, with header parts, key parts, lists and inline
// tables counted together.
inline constexpr const char* kTooDeep = "too-deep";
inline constexpr const char* kBoardFileName = "board-file-name";
inline constexpr const char* kBoardMissing = "board-missing";
inline constexpr const char* kBoardFileTwice = "board-file-twice";
inline constexpr const char* kTooManyBoards = "too-many-boards";
inline constexpr const char* kNoBoards = "no-boards";
inline constexpr const char* kBoardsInWorldFile = "boards-in-world-file";
inline constexpr const char* kProgramFile = "program-file";

// The values.
inline constexpr const char* kUnknownKey = "unknown-key";
// Covers a value of the wrong type as well as a number out of range: with limits 1 to 25, both "7"
// in quotes and a plain 30 get this code. An `allow` that is no list gets it too, while a bad
// entry inside the list gets kUnknownAllow.
inline constexpr const char* kBadValue = "bad-value";
// TextValue gives this when StoredText cannot turn a text into stored bytes. That comes before the
// length check, so one text gets this code or kTextTooLong, not both.
inline constexpr const char* kNotInCodePage = "not-in-code-page";
// The length compared is that of the stored bytes, not of the UTF-8 in the source.
inline constexpr const char* kTextTooLong = "text-too-long";
inline constexpr const char* kExitToTitle = "exit-to-title";
inline constexpr const char* kUnknownKeyColour = "unknown-key-colour";
// Also given to an entry that is no text at all, such as a number in the list.
inline constexpr const char* kUnknownAllow = "unknown-allow";

// The tiles.
inline constexpr const char* kLegendKey = "legend-key";
inline constexpr const char* kUnknownTile = "unknown-tile";
inline constexpr const char* kNotInLegend = "not-in-legend";
inline constexpr const char* kNotUtf8 = "not-utf8";
inline constexpr const char* kRowTooLong = "row-too-long";
inline constexpr const char* kTooManyRows = "too-many-rows";
inline constexpr const char* kTextOffBoard = "text-off-board";

// The creatures.
inline constexpr const char* kTooManyCreatures = "too-many-creatures";
inline constexpr const char* kBadPlace = "bad-place";
inline constexpr const char* kPlaceNotOnce = "place-not-once";
inline constexpr const char* kDestinationAndP3 = "destination-and-p3";
inline constexpr const char* kProgramTwice = "program-twice";
inline constexpr const char* kCodeLength = "code-length";
inline constexpr const char* kBoundTo = "bound-to";
inline constexpr const char* kBoardTooLarge = "board-too-large";

}  // namespace tessaly::authoring::codes
