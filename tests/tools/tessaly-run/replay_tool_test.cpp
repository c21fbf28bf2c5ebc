// Recordings: a tessaly-run game recorded and played back ends where it ended, a world that
// changed is refused, a damaged recording is refused with its reason, and an end state
// other than the expected one fails the run.
#include <gtest/gtest.h>

#include "headless/replay_file.h"
#include "state/keyboard.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "tools/tessaly-run/gem_world.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

testing::ProgramRun RunTool(const fs::path& dir, const std::vector<std::string>& args) {
  return testing::RunProgram("tessaly-run", args, dir);
}

using testing::WriteGemWorld;
using testing::WriteText;

std::vector<std::string> Outputs(const fs::path& dir, const std::string& tag) {
  return {"--state",      (dir / (tag + ".json")).string(),
          "--screenshot", (dir / (tag + ".bmp")).string(),
          "--save",       (dir / (tag + ".sav")).string()};
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Records a run of a key script and then seeded random keys; returns the recording.
fs::path RecordRun(const fs::path& dir) {
  const auto world = WriteGemWorld(dir);
  const auto keys = WriteText(dir / "walk.keys", "1 p\n3 right\n2 shift+up\n4 -\n");
  const auto recording = dir / "run.replay";
  const auto run =
      RunTool(dir, Joined({world.string(), "--keys", keys.string(), "--ticks", "300",
                           "--random-keys", "--seed", "7", "--record", recording.string()},
                          Outputs(dir, "recorded")));
  EXPECT_EQ(run.status, 0) << run.err;
  return recording;
}

TEST(Replay, ARecordedRunPlaysBackToTheSameStateScreenAndSave) {
  const auto dir = testing::ScratchDir();
  const auto recording = RecordRun(dir);
  const auto run = RunTool(dir, Joined({"--replay", recording.string()}, Outputs(dir, "replayed")));
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* ending : {".json", ".bmp", ".sav"}) {
    const std::string recorded = ReadFile(dir / (std::string("recorded") + ending));
    ASSERT_FALSE(recorded.empty()) << ending;
    EXPECT_EQ(recorded, ReadFile(dir / (std::string("replayed") + ending))) << ending;
  }
  EXPECT_NE(ReadFile(dir / "recorded.json").find("\"ticks\": 310"), std::string::npos);

  // The end state of the recording is a test the replay passes, and one it fails.
  const auto same = RunTool(
      dir, {"--replay", recording.string(), "--check-state", (dir / "recorded.json").string()});
  EXPECT_EQ(same.status, 0) << same.err;
  std::string other = ReadFile(dir / "recorded.json");
  other.replace(other.find("\"ticks\": 310"), 12, "\"ticks\": 311");
  const auto otherState = WriteText(dir / "other.json", other);
  const auto differs =
      RunTool(dir, {"--replay", recording.string(), "--check-state", otherState.string()});
  EXPECT_EQ(differs.status, 1);
  EXPECT_NE(differs.err.find("differs"), std::string::npos) << differs.err;
  EXPECT_NE(differs.err.find("\"ticks\": 311"), std::string::npos) << differs.err;
}

TEST(Replay, AWorldWhoseBytesChangedIsRefusedUnlessForced) {
  const auto dir = testing::ScratchDir();
  const auto recording = RecordRun(dir);
  const auto world = WriteGemWorld(dir, "GEMZ");
  const auto refused = RunTool(dir, {"--replay", recording.string(), "--state", "-"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_NE(refused.err.find(world.string() + " has changed"), std::string::npos) << refused.err;
  const auto forced = RunTool(dir, {"--replay", recording.string(), "--force", "--state", "-"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(forced.out.find("\"ticks\": 310"), std::string::npos);
}

TEST(Replay, ADamagedRecordingIsRefusedWithItsReason) {
  const auto dir = testing::ScratchDir();
  const std::string whole = ReadFile(RecordRun(dir));
  const auto hold = whole.find("\n1 p\n");
  ASSERT_NE(hold, std::string::npos) << whole;
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "line 1: not a recording"},
      {"\x89PNG\r\n", "line 1: not a recording"},
      {"tessaly-replay 9\n" + whole.substr(whole.find('\n') + 1), "version 9 is not known"},
      {whole.substr(0, whole.size() / 2), "cut short"},
      {whole.substr(0, hold) + "\n1 p+f1\n" + whole.substr(hold + 5), "line 5: unknown key"},
      {whole.substr(0, hold) + "\n2 p\n" + whole.substr(hold + 5), "end line says"},
      {"tessaly-replay 1\nworld 12 x\nrestored no\nseed 1\nend 0\n", "line 2"},
      // Read back, the name would lose its last carriage return.
      {"tessaly-replay 1\nworld 0000000000000001 a\r\r\nrestored no\nseed 1\nend 0\n",
       "line 2: the world's name holds a carriage return"},
      {"tessaly-replay 2\nworld 0000000000000001 x\nrestored no\nseed 1\nend 0\n", "line 5"},
      {"tessaly-replay 2\nworld 0000000000000001 x\nrestored no\nseed 1\nhints gem+\nend 0\n",
       "line 5"},
      {"tessaly-replay 2\nworld 0000000000000001 x\nrestored no\nseed 1\nhints gold\nend 0\n",
       "line 5"},
      {"tessaly-replay 2\nworld 0000000000000001 x\nrestored no\nseed 1\nhints -\n1 up+\nend 1\n",
       "line 6: unknown key"},
      // A number of more digits than fit is named as too large, not taken for a missing line.
      {"tessaly-replay 1\nworld 0000000000000001 x\nrestored no\nseed 1\n1 -\n\n"
       "end 99999999999999999999999\n",
       "line 7: the end line's tick count 99999999999999999999999 is too large"},
      {"tessaly-replay 1\nworld 0000000000000001 x\nrestored no\nseed 1\nend x\n",
       "line 5: the end line's tick count \"x\" is not a whole number"},
      {"tessaly-replay 1\nworld 0000000000000001 x\nrestored no\nseed 99999999999999999999\n"
       "end 0\n",
       "line 4: the seed 99999999999999999999 is too large"},
      {"tessaly-replay 1\nworld 0000000000000001 x\nrestored no\nseed 1\n"
       "99999999999999999999 -\nend 0\n",
       "line 5: tick count 99999999999999999999 out of range"},
  };
  for (const auto& c : cases) {
    const RecordingRead read = ReadRecording(c.text);
    EXPECT_FALSE(read) << c.text;
    EXPECT_NE(read.reason().find(c.reason), std::string::npos) << read.reason();
  }
  const auto cut = WriteText(dir / "cut.replay", cases[3].text);
  const auto run = RunTool(dir, {"--replay", cut.string(), "--state", "-"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cut.replay is not a playable recording: the recording is cut short"),
            std::string::npos)
      << run.err;
}

// Version 2 adds the hints shown before and keys pressed anew; a recording using neither is
// written as version 1, so that older readers still play it.
TEST(Replay, TheSecondVersionIsWrittenOnlyWhenItsAdditionsAreUsed) {
  Recording plain;
  plain.world = "w.qor";
  plain.AddHold({'P'}, 1);
  plain.AddHold({kKeyEnter}, 2);
  EXPECT_EQ(RecordingText(plain).substr(0, 17), "tessaly-replay 1\n");

  Recording pressedAgain = plain;
  pressedAgain.AddHold({kKeyEnter, kKeyLeft}, 1, {kKeyEnter});
  pressedAgain.AddHold({kKeyEnter, kKeyLeft}, 3);
  Recording hinted = plain;
  hinted.hints.gem = hinted.hints.darkRoom = true;
  for (const Recording* recording : {&pressedAgain, &hinted}) {
    const std::string text = RecordingText(*recording);
    EXPECT_EQ(text.substr(0, 17), "tessaly-replay 2\n") << text;
    const RecordingRead read = ReadRecording(text);
    ASSERT_TRUE(read) << read.reason() << '\n' << text;
    EXPECT_EQ(RecordingText(*read), text);
  }
  const std::string again = RecordingText(pressedAgain);
  EXPECT_NE(again.find("\n1 !enter+left\n3 enter+left\n"), std::string::npos) << again;
  EXPECT_NE(RecordingText(hinted).find("\nhints gem+darkroom\n"), std::string::npos);
  EXPECT_TRUE(ReadRecording(RecordingText(hinted))->hints.darkRoom);
}

// Each tick that presses a key anew is a step of its own, so the replay presses it anew as
// the game saw it; a hold longer than a line can say goes on in the next line, so the
// recording still reads back.
TEST(Replay, ARecordingKeepsEveryNewPressAndReadsBackHoweverLongAHold) {
  Recording recording;
  recording.world = "w.qor";
  recording.AddHold({kKeyEnter}, 1, {kKeyEnter});
  recording.AddHold({kKeyEnter}, 1, {kKeyEnter});
  recording.AddHold({kKeyEnter}, 2);
  recording.AddHold({}, kMostTicksPerStep - 1);
  recording.AddHold({}, 2 * kMostTicksPerStep + 6);
  const std::string text = RecordingText(recording);
  EXPECT_NE(text.find("\n1 !enter\n1 !enter\n2 enter\n"), std::string::npos) << text;
  const RecordingRead read = ReadRecording(text);
  ASSERT_TRUE(read) << read.reason() << '\n' << text;
  EXPECT_EQ(read->Ticks(), 4 + 3 * kMostTicksPerStep + 5);
  EXPECT_EQ(RecordingText(*read), text);
}

}  // namespace
}  // namespace tessaly
