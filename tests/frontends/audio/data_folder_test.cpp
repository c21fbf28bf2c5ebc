#include "audio/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_paths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, BesideTheProgramInABuildTreeElseShareBesideBin) {
  const fs::path root = testing::ScratchDir();
  fs::create_directories(root / "build");
  std::ofstream(root / "build" / "soundfx.it") << "module";
  fs::create_directories(root / "usr" / "bin");
  EXPECT_EQ(audio::DataFolderFor((root / "build").string()), (root / "build").string());
  EXPECT_EQ(audio::DataFolderFor((root / "usr" / "bin").string()),
            (root / "usr" / "share" / "tessaly").string());
}

TEST(DataFolder, TheProgramFolderIsTheTestsOwn) {
  EXPECT_TRUE(fs::exists(fs::path(audio::ProgramFolder()) / "audio_tests"));
}

}  // namespace
}  // namespace tessaly
