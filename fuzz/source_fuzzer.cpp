// Any text as a one-file world source: it builds, or every problem found names its file and
// line; a world that builds decompiles to a source that builds to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "source/world_decompile.h"
#include "source/world_source.h"

using namespace tessaly;
using namespace tessaly::fuzz;

namespace {

void CheckProblems(const authoring::BuildOutcome& outcome, const std::string& file) {
  if (!outcome.world && outcome.problems.empty()) fuzz::Finding("a failed build named no problem");
  if (outcome.world && !outcome.problems.empty())
    fuzz::Finding("a world was built despite " + outcome.problems.front().Text());
  for (const authoring::SourceProblem& problem : outcome.problems)
    if (problem.place.file != file || problem.place.line < 1 || problem.what.empty())
      fuzz::Finding("a problem without its place: " + problem.Text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto outcome = authoring::BuildWorldText(text, "fuzz.toml");
  CheckProblems(outcome, "fuzz.toml");
  if (!outcome.world) return 0;

  const auto& bytes = outcome.world->bytes;
  const auto files =
      authoring::DecompileWorldBytes(bytes, "fuzz.qor", authoring::SourceForm::OneFile);
  if (!files) fuzz::Finding("the built world does not load: " + files.reason());
  const auto again = authoring::BuildWorldText(files->front().text, "again.toml");
  CheckProblems(again, "again.toml");
  if (!again.world)
    fuzz::Finding("the decompiled source does not build: " + again.problems.front().Text());
  if (again.world->bytes != bytes) fuzz::Finding("the decompiled source builds to other bytes");
  return 0;
}
