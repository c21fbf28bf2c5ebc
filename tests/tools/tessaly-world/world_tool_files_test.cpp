// What tessaly-world does with the files it writes and reads, run as a user runs it: a full
// disk leaves the old file whole, it never writes over its inputs or a file it did not
// make, and a folder, a device or a FIFO is refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

// Writes past 1024 bytes fail as on a full disk: more than the small world, less than the
// demo.
RunOptions FullDisk() {
  RunOptions options;
  options.fileSizeLimit = 1024;
  return options;
}

// A command that would hang ends as a failure.
RunOptions Guarded() {
  RunOptions options;
  options.timeoutSeconds = 60;
  return options;
}

// A scratch folder with a small world, its source in both forms, and pictures of it.
struct ToolFiles {
  fs::path folder = ScratchDir();
  fs::path source = folder / "tiny.toml";
  fs::path sourceFolder = folder / "tiny";
  fs::path world = folder / "tiny.qor";

  ToolFiles() {
    std::ofstream(source) << "name = \"Tiny\"\n[[board]]\nname = \"Title\"\n";
    Run({"build", source, world});
    Run({"decompile", world, sourceFolder});
    Run({"render", world, "1", folder / "old.png"});
    Run({"render", world, "1", folder / "old.bmp"});
  }

  // Runs tessaly-world with the words; the run is expected to succeed.
  void Run(const std::vector<fs::path>& words) const {
    const ProgramRun run = World(words);
    ASSERT_EQ(run.status, 0) << run.err;
  }

  ProgramRun World(const std::vector<fs::path>& words, const RunOptions& options = {}) const {
    const std::vector<std::string> arguments(words.begin(), words.end());
    return RunProgram("tessaly-world", arguments, folder, options);
  }

  // The names in the folder, but the files the runs' output goes to.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = fs::relative(entry.path(), folder).string();
      if (name != "stdout.txt" && name != "stderr.txt") names.insert(name);
    }
    return names;
  }
};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(WorldToolFiles, AWriteOnAFullDiskSaysWhyAndLeavesTheOldFileByteForByte) {
  const ToolFiles files;
  const fs::path demo = BundledWorld("demo");
  const struct {
    const char* name;
    std::vector<fs::path> words;
    fs::path out;
  } cases[] = {
      {"build", {"build", SourceDir() / "worlds" / "demo", files.world}, files.world},
      {"render png", {"render", demo, "2", files.folder / "old.png"}, files.folder / "old.png"},
      {"render bmp", {"render", demo, "2", files.folder / "old.bmp"}, files.folder / "old.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = ReadFile(c.out);
    const std::set<std::string> names = files.Names();
    const ProgramRun run = files.World(c.words, FullDisk());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Holds(run.err, "cannot write " + c.out.string() + ": File too large")) << run.err;
    EXPECT_TRUE(ReadFile(c.out) == before) << "the old file changed";
    EXPECT_EQ(files.Names(), names) << "no scratch file is left behind";
  }
}

TEST(WorldToolFiles, ADecompileOnAFullDiskLeavesNothingThatBlocksItsRetry) {
  const ToolFiles files;
  fs::create_directory(files.folder / "empty");
  const fs::path demo = BundledWorld("demo");
  for (const fs::path& out :
       {files.folder / "demo", files.folder / "demo.toml", files.folder / "empty"}) {
    SCOPED_TRACE(out.string());
    const std::set<std::string> names = files.Names();
    ProgramRun run = files.World({"decompile", demo, out}, FullDisk());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Holds(run.err, "File too large")) << run.err;
    EXPECT_EQ(files.Names(), names);
    run = files.World({"decompile", demo, out});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(out.extension() == ".toml" ? out : out / "world.toml"));
  }
}

// Each command names why it leaves the file it was pointed at as it is.
TEST(WorldToolFiles, NoCommandWritesOverItsInputOrAFileItDidNotMake) {
  const ToolFiles files;
  const fs::path& f = files.folder;
  std::ofstream(f / "notes.txt") << "my notes\n";
  std::ofstream(f / "notes.png") << "my notes\n";
  fs::copy_file(files.source, f / "tiny.src");
  fs::copy_file(files.world, f / "world.png");
  fs::copy_file(files.world, f / "world.toml");
  fs::create_directory(f / "folder");
  fs::create_symlink(files.sourceFolder / "world.toml", f / "link.qor");
  ASSERT_EQ(mkfifo((f / "fifo").c_str(), 0600), 0);
  const fs::path boardFile = files.sourceFolder / "boards" / "1-title.toml";
  ASSERT_TRUE(fs::exists(boardFile));
  const struct {
    std::vector<fs::path> words;
    fs::path kept;
    const char* why;
  } cases[] = {
      {{"build", files.source, files.source}, files.source, "it is a source of this world"},
      {{"build", f / "tiny.src", f / "tiny.src"}, f / "tiny.src", "it is a source"},
      {{"build", files.sourceFolder, files.sourceFolder / "world.toml"},
       files.sourceFolder / "world.toml",
       "it is a source"},
      {{"build", files.sourceFolder, boardFile}, boardFile, "it is a source"},
      {{"build", files.sourceFolder, f / "link.qor"}, f / "link.qor", "it is a source"},
      {{"build", files.source, f / "new.toml"}, f / "new.toml", "ending in .toml"},
      {{"build", files.source, f / "notes.txt"}, f / "notes.txt", "it is not a world file"},
      {{"build", files.source, f / "folder"}, f / "folder", "is a folder"},
      {{"build", files.source, f / "fifo"}, f / "fifo", "is not a regular file"},
      {{"render", f / "world.png", "1", f / "world.png"}, f / "world.png", "the world being read"},
      {{"render", files.world, "1", f / "notes.png"}, f / "notes.png", "it is not a picture"},
      {{"decompile", f / "world.toml", f / "world.toml"}, f / "world.toml", "already exists"},
      {{"decompile", files.world, files.world}, files.world, "already exists"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[0].string() + " " + c.words.back().string());
    const bool existed = fs::exists(fs::symlink_status(c.kept));
    const std::string before = fs::is_regular_file(c.kept) ? ReadFile(c.kept) : "";
    const ProgramRun run = files.World(c.words, Guarded());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Holds(run.err, c.words.back().string())) << run.err;
    EXPECT_TRUE(Holds(run.err, c.why)) << run.err;
    EXPECT_EQ(fs::exists(fs::symlink_status(c.kept)), existed);
    if (fs::is_regular_file(c.kept)) {
      EXPECT_TRUE(ReadFile(c.kept) == before) << "the file changed";
    }
  }
  EXPECT_TRUE(fs::is_empty(f / "folder"));
  EXPECT_TRUE(fs::is_fifo(f / "fifo"));
}

// Opening a FIFO would wait for a writer and /dev/zero never ends: each input is refused
// before it is read, with its name. The timeout only turns a hang into a failure.
TEST(WorldToolFiles, EveryReadingCommandRefusesAFolderADeviceAndAFifoAtOnce) {
  const ToolFiles files;
  const fs::path& f = files.folder;
  fs::create_directory(f / "folder");
  ASSERT_EQ(mkfifo((f / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((f / "fifo.toml").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", f / "zero.toml");
  // A source too large for any world, empty but for its size.
  std::ofstream(f / "huge.toml").close();
  fs::resize_file(f / "huge.toml", std::uintmax_t{65} << 20);
  // Sources whose world.toml is a folder, and whose board file is a FIFO.
  fs::create_directories(f / "folder-world" / "world.toml");
  fs::copy(files.sourceFolder, f / "fifo-board", fs::copy_options::recursive);
  ASSERT_EQ(mkfifo((f / "fifo-board" / "boards" / "2-fifo.toml").c_str(), 0600), 0);
  const auto commands = [&f](const fs::path& input) {
    return std::vector<std::vector<fs::path>>{{"info", input},
                                              {"dump", input, "1"},
                                              {"render", input, "1", f / "out.png"},
                                              {"check", input},
                                              {"build", input, f / "out.qor"},
                                              {"decompile", input, f / "out"}};
  };
  for (const fs::path& input : {f / "folder", fs::path("/dev/zero"), f / "fifo"}) {
    for (const auto& words : commands(input)) {
      SCOPED_TRACE(words[0].string() + " " + input.string());
      const ProgramRun run = files.World(words, Guarded());
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(Holds(run.out + run.err, input.string())) << run.out << run.err;
    }
  }
  const struct {
    fs::path source;
    std::string named;
    const char* why;
  } sources[] = {
      {f / "fifo.toml", (f / "fifo.toml").string(), "is not a regular file"},
      {f / "zero.toml", (f / "zero.toml").string(), "is not a regular file"},
      {f / "huge.toml", (f / "huge.toml").string(), "is larger than"},
      {f / "folder-world", (f / "folder-world" / "world.toml").string(), "is a folder"},
      {f / "fifo-board", (f / "fifo-board" / "boards" / "2-fifo.toml").string(),
       "is not a regular file"},
  };
  for (const auto& s : sources) {
    for (const auto& words : {std::vector<fs::path>{"check", s.source},
                              std::vector<fs::path>{"build", s.source, f / "out.qor"}}) {
      SCOPED_TRACE(words[0].string() + " " + s.source.string());
      const ProgramRun run = files.World(words, Guarded());
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(Holds(run.out + run.err, s.named + ":1: error: " + s.why)) << run.out << run.err;
    }
  }
  EXPECT_FALSE(fs::exists(f / "out.qor"));
  EXPECT_FALSE(fs::exists(f / "out"));
}

TEST(WorldToolFiles, OutputThatCannotBeWrittenEndsTheCommandWithStatusOne) {
  const ToolFiles files;
  const fs::path demo = BundledWorld("demo");
  std::ofstream(files.folder / "bad.toml") << "nmae = \"X\"\n";
  for (const auto& words :
       {std::vector<fs::path>{"info", demo}, std::vector<fs::path>{"dump", demo, "2"},
        std::vector<fs::path>{"check", files.folder / "bad.toml"},
        std::vector<fs::path>{"--help"}}) {
    SCOPED_TRACE(words[0].string());
    RunOptions full;
    full.standardOutput = "/dev/full";
    const ProgramRun run = files.World(words, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "tessaly-world: cannot write the standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace tessaly::testing
