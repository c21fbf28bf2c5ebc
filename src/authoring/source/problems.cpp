/*
 * Gathers problems in the order they are added and writes each as one message, without a line
 * number when its line is 0.
 */
#include "source/problems.h"

#include "source/terminal_text.h"

namespace tessaly::authoring {

std::string SourceProblem::Text() const {
  const std::string line = place.line > 0 ? ":" + std::to_string(place.line) : "";
  return TerminalSafe(place.file + line + ": error: " + what);
}

void Problems::Add(SourcePlace place, const char* code, std::string what) {
  all_.push_back(SourceProblem{std::move(place), std::move(what), code});
}

}  // namespace tessaly::authoring
