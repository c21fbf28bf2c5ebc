/*
 * Turns an offset in a command's argument text into a place in its line to carry on from.
 */
#include "script/continuation.h"

#include "script/script_run.h"
#include "text/short_find.h"

namespace tessaly {

std::size_t ArgumentOffset(const ScriptRun& run) {
  // run.line may carry an added '#', which would shift the offset that StartContinuation adds to
  // Pointer.
  const std::string_view asRead = run.AsRead();
  const auto blank = FindInShort(asRead, ' ');
  return blank == std::string_view::npos ? std::string_view::npos : blank + 1;
}

bool ContinueAt(ScriptRun& run, std::size_t offsetInRest) {
  const std::size_t start = ArgumentOffset(run);
  if (start == std::string_view::npos) return false;
  const std::size_t offset = start + offsetInRest;
  if (offset >= run.AsRead().size()) return false;
  StartContinuation(run, offset);
  return true;
}

}  // namespace tessaly
