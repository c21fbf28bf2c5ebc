/*
 * Takes a world file through its source form and back, and loads a world with its boards decoded,
 * so that tests can compare the two. Failures are recorded as test failures and the helpers then
 * carry on or return an empty result, so a caller has to expect empty bytes.
 */
#include "authoring/source/source_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "codec/board_decoder.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "support/run_program.h"

namespace tessaly::testing {

Bytes ThroughSource(const std::filesystem::path& world, authoring::SourceForm form,
                    const std::filesystem::path& folder) {
  const auto files = authoring::DecompileWorld(world.string(), form);
  // EXPECT and a return by hand, because ASSERT returns nothing and cannot be used in a function
  // with a result.
  EXPECT_TRUE(files) << files.reason();
  if (!files) return {};
  const auto source = folder / (form == authoring::SourceForm::OneFile ? "one" : "folder");
  for (const authoring::SourceFile& file : *files) {
    // A one-file source gets its path from `folder` alone; the name that came with the file counts
    // only in the folder form.
    const auto path = form == authoring::SourceForm::OneFile ? source.string() + ".toml"
                                                             : (source / file.name).string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary, so that line ends reach the disk unchanged.
    std::ofstream(path, std::ios::binary) << file.text;
  }
  const auto outcome = authoring::BuildWorldSource(
      form == authoring::SourceForm::OneFile ? std::filesystem::path(source.string() + ".toml")
                                             : source);
  EXPECT_TRUE(outcome.world) << ProblemLines(outcome);
  return outcome.world ? outcome.world->bytes : Bytes{};
}

DecodedWorld::DecodedWorld(const std::filesystem::path& path) : game(MakeGame(platform.seams())) {
  EXPECT_TRUE(LoadWorld(*game, path.string())) << path;
  for (int b = 1; b <= kBoardCount; ++b) {
    const auto offset = static_cast<std::size_t>(game->BoardOffsets[b]);
    // Skips a board whose offset is 0 or lies beyond the file, and one that loading has already
    // decoded.
    if (offset > 0 && offset < game->worldFile.size() && !game->board(b).Loaded)
      DecodeBoard(*game, b);
  }
}

void WriteSourceFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ProblemLines(const authoring::BuildOutcome& outcome) {
  std::string lines;
  for (const auto& problem : outcome.problems) lines += problem.Text() + "\n";
  return lines;
}

}  // namespace tessaly::testing
