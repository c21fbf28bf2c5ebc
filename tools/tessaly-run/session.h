// One headless run: the game, its recording platform, and the steps of the key script.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "format/result.h"
#include "headless/headless.h"
#include "headless/key_script.h"
#include "headless/replay_file.h"
#include "headless/script_player.h"
#include "sound_timeline.h"
#include "state/game.h"

namespace tessaly::run {

class Session {
 public:
  explicit Session(const Arguments& arguments);
  // Starts up and loads the world as Load World (or Restore Game) does.
  // Then, with --load-state, plays on from the state file.
  bool Load();
  void Play(const KeyScript& script);
  // Writes the requested outputs, each through the safe writer; false when one of them could
  // not be written (the others are written all the same).
  bool WriteOutputs();
  // The end state as --state writes it.
  std::string StateText();

 private:
  // Readies the recording platform before the game is made with its seams.
  Seams PrepareSeams();
  // Only a run asked to record keeps its steps: a long soak would otherwise grow without end.
  bool IsRecording() const { return !arguments_.recordFile.empty(); }
  bool LoadStateFile();
  // Plays on from the state file `bytes`; false after saying why on standard error.
  bool LoadState(const std::vector<std::uint8_t>& bytes, const std::string& name);
  // Says on standard error why the step at `line` did not do its work.
  static void Ignored(int line, const std::string& problem);
  void PlayStep(const KeyStep& step);
  void HoldRandomKeys(long ticks);
  bool WriteSave();
  bool WriteScreenshot();
  bool WriteState();
  bool WriteStateFile();
  bool WriteSounds();
  // What the run did, as a recording that plays it again.
  bool WriteRecording();
  // Says on standard error why `what` could not be written to `path`, if it could not.
  static bool Written(const std::string& what, const std::string& path, const Status& written);

  Arguments arguments_;
  HeadlessPlatform platform_;
  SoundTimeline sounds_{platform_};
  std::unique_ptr<Game> game_;
  ScriptPlayer player_;
  Recording recording_;
};

}  // namespace tessaly::run
