#include "scratch_files.h"

#include <unistd.h>

#include "fixtures/busy_world.h"
#include "fixtures/distinct_programs_world.h"
#include "fixtures/largest_world.h"

namespace tessaly::bench {

ScratchFiles::ScratchFiles()
    : folder(std::filesystem::temp_directory_path() /
             ("tessaly-bench-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(folder);
  busyWorld = (folder / "busy.qor").string();
  largestWorld = (folder / "largest.qor").string();
  distinctWorld = (folder / "distinct.qor").string();
  WriteBusyWorld(busyWorld);
  WriteLargestWorld(largestWorld);
  WriteDistinctProgramsWorld(distinctWorld);
}

ScratchFiles::~ScratchFiles() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

const ScratchFiles& Scratch() {
  static const ScratchFiles files;
  return files;
}

}  // namespace tessaly::bench
