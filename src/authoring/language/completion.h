// What an editor offers to complete at a place of a world source: in a program the words
// its line reads there, the labels of this program and the names of the board's objects;
// in a legend value element and colour words; in a destination or an exit the boards.
#pragma once

#include <string>
#include <vector>

#include "language/world_document.h"

namespace tessaly::language {

enum class CompletionKind {
  kCommand,
  kCondition,
  kDirection,
  kLabel,
  kName,
  kElement,
  kColour,
  kCounter,
  kBoard,
  kFlag
};

struct Completion {
  std::string label;
  std::string insert;  // what replaces `range`
  CompletionKind kind = CompletionKind::kCommand;
  std::string detail;         // one line beside the label
  std::string documentation;  // a few lines below it
  TextRange range;
};

// `boards` are the world's boards, for destinations and exits.
std::vector<Completion> CompletionsAt(const WorldDocument& document, TextPlace place,
                                      const std::vector<WorldBoard>& boards);

}  // namespace tessaly::language
