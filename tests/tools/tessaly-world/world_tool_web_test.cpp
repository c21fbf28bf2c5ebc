// tessaly-world web, run as an author runs it: the page's files and the world, which the
// page opens, in a folder ready to upload.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

// The page is there only in a build made with it (-DTESSALY_WEB=ON).
bool PageBuilt() {
  return fs::exists(BinaryDir() / "web" / "index.html");
}

TEST(WorldToolWeb, PublishesTheWorldAsThePagesDefault) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto folder = ScratchDir();
  // A name that a web address would have to escape is made plain.
  const auto world = folder / "my world#2.qor";
  fs::copy_file(BundledWorld("stress"), world);
  const auto out = folder / "site";
  fs::create_directories(out);
  std::ofstream(out / "notes.txt") << "the author's own\n";
  const auto run = RunProgram("tessaly-world", {"web", world.string(), out.string()}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(out / "my-world-2.qor"), ReadFile(world));
  const std::string page = ReadFile(out / "index.html");
  EXPECT_NE(page.find("<meta name=\"tessaly-world\" content=\"my-world-2.qor\">"),
            std::string::npos)
      << page;
  for (const char* file : {"tessaly.js", "tessaly.wasm", "soundfx.it.gz",
                           "chiptune3/libopenmpt.wasm.gz", "tessaly-sound-worklet.js"}) {
    // A name the page no longer has would compare empty with empty.
    ASSERT_TRUE(fs::exists(BinaryDir() / "web" / file)) << file;
    EXPECT_EQ(ReadFile(out / file), ReadFile(BinaryDir() / "web" / file)) << file;
  }
  EXPECT_FALSE(fs::exists(out / "demo.qor")) << "the published world stands in for the demo";
  EXPECT_EQ(ReadFile(out / "notes.txt"), "the author's own\n");
}

TEST(WorldToolWeb, AFileThatIsNoWorldIsNotPublished) {
  const auto folder = ScratchDir();
  const auto notes = folder / "notes.qor";
  std::ofstream(notes) << "not a world";
  const auto out = folder / "site";
  const auto run = RunProgram("tessaly-world", {"web", notes.string(), out.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(out));
  if (PageBuilt())
    EXPECT_NE(run.err.find("File Error"), std::string::npos) << run.err;
  else
    EXPECT_NE(run.err.find("the web page is not built"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tessaly::testing
