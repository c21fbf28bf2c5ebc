// The files tessaly-run reads and writes: a write that fails says why and leaves the old
// file whole, no output goes over an input or another output, and what cannot be read as
// its kind (a folder, a device, a named pipe, a file too large) is refused at once.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/key_script.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "tools/tessaly-run/gem_world.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteGemWorld;
using testing::WriteText;

// A hang is a failure, not a wait: every refusal here comes before the game starts.
constexpr int kPromptly = 60;

testing::ProgramRun RunTool(const fs::path& dir, const std::vector<std::string>& args,
                            testing::RunOptions options = {}) {
  if (options.timeoutSeconds > kPromptly) options.timeoutSeconds = kPromptly;
  return testing::RunProgram("tessaly-run", args, dir, options);
}

// Bytes no output of a run could be.
std::string OldBytes() {
  std::string bytes;
  for (int i = 0; i < 20'000; ++i) bytes += static_cast<char>(i * 7 % 251);
  return bytes;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A disk with room for 512 bytes more: each output of a long random game is larger, and its old
// file is left byte for byte, with no scratch file beside it.
TEST(RunToolFiles, AFullDiskLeavesEachOutputsOldFileWhole) {
  const struct {
    const char* option;
    const char* file;
    const char* reason;
  } table[] = {
      {"--state", "end.json", "could not write the state"},
      {"--record", "run.replay", "could not write the recording"},
      {"--screenshot", "end.png", "could not write the screenshot"},
      {"--screenshot", "end.bmp", "could not write the screenshot"},
      {"--save", "end.sav", "Cannot save the game"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.option + std::string(" ") + c.file);
    const auto dir = testing::ScratchDir();
    const auto world = WriteGemWorld(dir);
    fs::create_directory(dir / "out");
    const auto out = WriteText(dir / "out" / c.file, OldBytes());
    testing::RunOptions full;
    full.fileSizeLimit = 512;
    const auto run = RunTool(
        dir,
        {world.string(), "--ticks", "2000", "--random-keys", "--seed", "3", c.option, out.string()},
        full);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(out.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_TRUE(ReadFile(out) == OldBytes()) << "the old file changed";
    EXPECT_EQ(FilesIn(dir / "out"), std::vector<std::string>{c.file});
  }
}

TEST(RunToolFiles, AStateThatCannotReachStandardOutputEndsWithStatus1AndTheReason) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  testing::RunOptions full;
  full.standardOutput = "/dev/full";
  const auto run = RunTool(
      dir, {world.string(), "--ticks", "3", "--state", "-", "--record", (dir / "r").string()},
      full);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not write the state to standard output: No space left on device"),
            std::string::npos)
      << run.err;
  EXPECT_NE(ReadFile(dir / "r").find("\nend 3\n"), std::string::npos) << "the other outputs";
}

// Each output over each input, named another way: through a link or with a dot in the way.
// A screenshot's name must end in .png, so it reaches the input through a link so named.
TEST(RunToolFiles, NoOutputIsWrittenOverAnInputOrAnotherOutput) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "walk.keys", "1 p\n1 right\n");
  ASSERT_EQ(RunTool(dir, {world.string(), "--keys", keys.string(), "--record",
                          (dir / "run.replay").string(), "--state", (dir / "end.json").string()})
                .status,
            0);
  const std::string worldBytes = ReadFile(world);
  const struct {
    std::string role;
    fs::path file;
    std::vector<std::string> run;
  } inputs[] = {
      {"the world", world, {world.string()}},
      {"the key script", keys, {world.string(), "--keys", keys.string()}},
      {"the recording", dir / "run.replay", {"--replay", (dir / "run.replay").string()}},
      {"the world", world, {"--replay", (dir / "run.replay").string()}},
      {"the expected state",
       dir / "end.json",
       {"--replay", (dir / "run.replay").string(), "--check-state", (dir / "end.json").string()}},
  };
  for (const auto& input : inputs) {
    const std::string held = ReadFile(input.file);
    const fs::path link = dir / "link.png";
    fs::remove(link);
    fs::create_symlink(input.file, link);
    const std::pair<std::string, std::string> outputs[] = {
        {"--save", (dir / "." / input.file.filename()).string()},
        {"--state", input.file.string()},
        {"--record", link.string()},
        {"--wav", (dir / "." / input.file.filename()).string()},
        {"--screenshot", link.string()},
    };
    for (const auto& [option, name] : outputs) {
      SCOPED_TRACE(input.run.back() + " " + option + " " + name);
      std::vector<std::string> args = input.run;
      args.insert(args.end(), {option, name});
      const auto run = RunTool(dir, args);
      EXPECT_EQ(run.status, 2);
      EXPECT_NE(run.err.find(option + " " + name + " is " + input.role + " this run reads"),
                std::string::npos)
          << run.err;
      EXPECT_EQ(ReadFile(input.file), held);
    }
  }
  const auto twice = RunTool(dir, {world.string(), "--state", (dir / "out").string(), "--wav",
                                   (dir / "." / "out").string()});
  EXPECT_EQ(twice.status, 2);
  EXPECT_NE(twice.err.find("--state and --wav both name"), std::string::npos) << twice.err;
  EXPECT_FALSE(fs::exists(dir / "out"));
  EXPECT_EQ(ReadFile(world), worldBytes);
  // A device is written to, not replaced: outputs may share one.
  const auto discarded =
      RunTool(dir, {world.string(), "--state", "/dev/null", "--record", "/dev/null"});
  EXPECT_EQ(discarded.status, 0) << discarded.err;
}

// A folder, a device that never ends and a named pipe with no writer, in each place a run
// reads from: a message naming it, and the run ends at once.
TEST(RunToolFiles, WhatIsNoFileOfItsKindIsRefusedAtOnce) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  fs::create_directory(dir / "folder");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const std::string& bad :
       {(dir / "folder").string(), std::string("/dev/zero"), (dir / "pipe").string()}) {
    const auto recording =
        WriteText(dir / "of-bad.replay", "tessaly-replay 1\nworld 0000000000000001 " + bad +
                                             "\nrestored no\nseed 1\n1 p\nend 1\n");
    const struct {
      std::vector<std::string> run;
      int status;
    } table[] = {
        {{bad}, 1},
        {{bad, "--restore"}, 1},
        {{world.string(), "--keys", bad}, 2},
        {{"--replay", bad}, 1},
        {{"--replay", recording.string()}, 1},
    };
    for (const auto& c : table) {
      std::vector<std::string> args = c.run;
      args.insert(args.end(), {"--record", (dir / "r").string()});
      SCOPED_TRACE(::testing::PrintToString(args));
      const auto run = RunTool(dir, args);
      EXPECT_EQ(run.status, c.status) << run.err;
      EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
      EXPECT_FALSE(fs::exists(dir / "r"));
    }
  }
}

TEST(RunToolFiles, AKeyScriptComesFromStandardInputOrAPipeUpToItsLimit) {
  const auto dir = testing::ScratchDir();
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "walk.keys", "1 p\n1 right\n1 -\n");
  testing::RunOptions fromKeys;
  fromKeys.standardInput = keys.string();
  const auto piped = RunTool(dir, {world.string(), "--keys", "-", "--state", "-"}, fromKeys);
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_NE(piped.out.find("\"gems\": 1"), std::string::npos) << piped.out;
  testing::RunOptions guarded;
  guarded.timeoutSeconds = kPromptly;
  const auto generated = testing::RunProgram(
      "/bin/bash",
      {"-c", "exec \"$0\" \"$1\" --keys <(cat \"$2\") --state -",
       (testing::BinaryDir() / "tessaly-run").string(), world.string(), keys.string()},
      dir, guarded);
  ASSERT_EQ(generated.status, 0) << generated.err;
  EXPECT_EQ(generated.out, piped.out);

  testing::RunOptions endless;
  endless.standardInput = "/dev/zero";
  const auto tooLong = RunTool(dir, {world.string(), "--keys", "-"}, endless);
  EXPECT_EQ(tooLong.status, 2);
  EXPECT_NE(tooLong.err.find("cannot read the key script standard input: is larger than " +
                             std::to_string(kMostKeyScriptBytes) +
                             " bytes, the most a key script may hold"),
            std::string::npos)
      << tooLong.err;
}

}  // namespace
}  // namespace tessaly
