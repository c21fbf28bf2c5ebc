// Rewinds and states in key scripts: `rewind N` ends where the run N ticks shorter ends,
// `state-save` then `state-load` where the run ended at the save, and a state file written
// by one run plays on in another; recordings of such runs replay to the same end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/busy_play.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "tools/tessaly-run/gem_world.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteText;

testing::ProgramRun RunTool(const fs::path& dir, const std::vector<std::string>& args) {
  return testing::RunProgram("tessaly-run", args, dir);
}

// `ticks` ticks of walking, shooting and closing windows on the busy board, in steps of a
// few ticks, drawn from `seed`.
std::string Walk(unsigned seed, long ticks) {
  std::mt19937 draw(seed);
  static const char* const kKeys[] = {"left",       "right",    "up",    "down",
                                      "shift+left", "shift+up", "enter", "-"};
  std::string script;
  for (long done = 0; done < ticks;) {
    const long count = std::min<long>(1 + static_cast<long>(draw() % 7), ticks - done);
    script += std::to_string(count) + ' ' + kKeys[draw() % 8] + '\n';
    done += count;
  }
  return script;
}

// The busy world, and the start of its game: P on the title, the bard's window opening.
struct BusyRun {
  BusyRun() : dir(testing::ScratchDir()), world(dir / "busy.qor") {
    testing::BusyWorld(false).WriteTo(world);
  }
  // Runs the script after the start; the end state as JSON.
  std::string State(const std::string& tag, const std::string& script,
                    std::vector<std::string> more = {}) {
    const auto keys = WriteText(dir / (tag + ".keys"), "1 p\n1 down\n" + script);
    const auto state = dir / (tag + ".json");
    std::vector<std::string> args = {world.string(), "--keys", keys.string(), "--state",
                                     state.string()};
    args.insert(args.end(), more.begin(), more.end());
    const auto run = RunTool(dir, args);
    EXPECT_EQ(run.status, 0) << tag << ": " << run.err;
    return ReadFile(state);
  }
  fs::path dir, world;
};

TEST(RewindTool, ARewindEndsWhereTheShorterRunEnds) {
  BusyRun busy;
  const std::string first = Walk(1, 1500), after = Walk(2, 500);
  const std::string shorter = busy.State("shorter", first);
  ASSERT_NE(shorter.find("\"ticks\": 1502"), std::string::npos) << shorter.substr(0, 400);
  EXPECT_EQ(busy.State("rewound", first + after + "rewind 500\n"), shorter);
  // Rewound by steps across key frames, and played on with other keys.
  const std::string longer = busy.State("longer", first + Walk(3, 40));
  EXPECT_EQ(
      busy.State("stepped", first + after + "rewind 1\nrewind 99\nrewind 400\n" + Walk(3, 40)),
      longer);
}

TEST(RewindTool, AStateLoadedEndsWhereTheRunEndedAtItsSave) {
  BusyRun busy;
  const std::string first = Walk(4, 700);
  const std::string atSave = busy.State("atsave", first);
  EXPECT_EQ(busy.State("loaded", first + "state-save one\n" + Walk(5, 300) + "state-load one\n"),
            atSave);
}

// JSON of a state without the platform's records of what was shown and heard before.
std::string WithoutRecords(const std::string& text) {
  auto json = testing::ParseJson(text);
  if (!json) return "not JSON: " + text;
  json->erase("messageBoxes");
  json->erase("sounds");
  return json->dump(1);
}

TEST(RewindTool, AStateFilePlaysOnInAnotherRun) {
  BusyRun busy;
  const std::string first = Walk(6, 600), then = Walk(7, 300);
  const std::string whole = busy.State("whole", first + then);
  const auto file = busy.dir / "kept.state";
  busy.State("kept", first, {"--save-state", file.string()});
  const auto keys = WriteText(busy.dir / "then.keys", then);
  const auto run = RunTool(busy.dir, {busy.world.string(), "--load-state", file.string(), "--keys",
                                      keys.string(), "--state", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(WithoutRecords(run.out), WithoutRecords(whole));

  // Another world's run refuses it, saying why.
  const auto gems = testing::WriteGemWorld(busy.dir);
  const auto refused = RunTool(busy.dir, {gems.string(), "--load-state", file.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("saved in another world"), std::string::npos) << refused.err;
}

// The recording holds the game as it was finally played: without the ticks rewound, and
// from the state put back (in a recording of version 3, which holds it).
TEST(RewindTool, ARecordingOfARunThatRewoundOrLoadedAStateReplaysToItsEnd) {
  BusyRun busy;
  const struct {
    const char* what;
    std::string script;
    const char* holds;
  } cases[] = {
      {"a rewind", Walk(8, 900) + "rewind 300\n" + Walk(9, 200), "end 802\n"},
      {"a state load",
       Walk(10, 300) + "state-save a\n" + Walk(11, 300) + "state-load a\n" + Walk(12, 200),
       "tessaly-replay 3\n"},
  };
  for (const auto& c : cases) {
    const auto recording = busy.dir / "run.replay";
    const std::string end = busy.State("recorded", c.script, {"--record", recording.string()});
    const std::string text = ReadFile(recording);
    EXPECT_NE(text.find(c.holds), std::string::npos) << c.what << ": " << text.substr(0, 80);
    const auto replay = RunTool(busy.dir, {"--replay", recording.string(), "--state", "-"});
    ASSERT_EQ(replay.status, 0) << c.what << ": " << replay.err;
    EXPECT_EQ(WithoutRecords(replay.out), WithoutRecords(end)) << c.what;
  }
}

TEST(RewindTool, KeyScriptLinesOfRewindsAndStatesAreChecked) {
  const auto dir = testing::ScratchDir();
  const auto world = testing::WriteGemWorld(dir);
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"rewind\n", "rewind needs a tick count"},
      {"rewind 0\n", "rewind needs a tick count"},
      {"rewind many\n", "rewind needs a tick count"},
      {"state-save\n", "state-save needs a slot name"},
      {"state-load two words\n", "state-load needs a slot name"},
  };
  for (const auto& c : cases) {
    const auto keys = WriteText(dir / "bad.keys", c.script);
    const auto run = RunTool(dir, {world.string(), "--keys", keys.string()});
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
  }
  // A slot never saved is said so, and the run goes on.
  const auto keys = WriteText(dir / "unsaved.keys", "1 p\nstate-load none\n2 -\n");
  const auto run = RunTool(dir, {world.string(), "--keys", keys.string(), "--state", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("line 2: no state was saved in slot \"none\""), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("\"ticks\": 3"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
