// World files through their sources and back, for the authoring tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headless/headless.h"
#include "source/world_decompile.h"
#include "source/world_source.h"
#include "state/game.h"

namespace tessaly::testing {

using Bytes = std::vector<std::uint8_t>;

// Decompiles the world file in the form, writes the source into `folder` and builds it;
// the problems of a failed build are added to the test's failures.
Bytes ThroughSource(const std::filesystem::path& world, authoring::SourceForm form,
                    const std::filesystem::path& folder);

// A world loaded with every board whose record lies in the file decoded.
struct DecodedWorld {
  explicit DecodedWorld(const std::filesystem::path& path);
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
};

// Writes a file of a source, making its folders.
void WriteSourceFile(const std::filesystem::path& path, const std::string& text);

// The problems of a build, one line each.
std::string ProblemLines(const authoring::BuildOutcome& outcome);

}  // namespace tessaly::testing
