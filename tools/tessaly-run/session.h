// One headless run: the game, its recording platform, and the steps of the key script.
#pragma once

#include <memory>
#include <string>

#include "arguments.h"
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
  bool Load();
  void Play(const KeyScript& script);
  // Writes the requested outputs; false when one of them could not be written.
  bool WriteOutputs();
  // What the run did, as a recording that plays it again.
  const Recording& recording() const { return recording_; }
  // The end state as --state writes it.
  std::string StateText();

 private:
  // Readies the recording platform before the game is made with its seams.
  Seams PrepareSeams();
  // Only a run asked to record keeps its steps: a long soak would otherwise grow without end.
  bool IsRecording() const { return !arguments_.recordFile.empty(); }
  void PlayStep(const KeyStep& step);
  void HoldRandomKeys(long ticks);
  bool WriteSave();
  bool WriteScreenshot();
  bool WriteState();
  bool WriteSounds();

  Arguments arguments_;
  HeadlessPlatform platform_;
  SoundTimeline sounds_{platform_};
  std::unique_ptr<Game> game_;
  ScriptPlayer player_;
  Recording recording_;
};

}  // namespace tessaly::run
