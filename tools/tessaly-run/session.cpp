#include "session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>

#include "audio/data_folder.h"
#include "command_line/command_line.h"
#include "headless/state_json.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/safe_files.h"
#include "play/state_file.h"
#include "play/world_writer.h"
#include "png/picture_file.h"
#include "run_files.h"
#include "state/keyboard.h"

namespace tessaly::run {

Session::Session(const Arguments& arguments)
    : arguments_(arguments), game_(MakeGame(PrepareSeams())), player_(*game_, platform_) {
  platform_.clock = &game_->loop.ticks;
  game_->random.Seed(arguments.seed);
}

Seams Session::PrepareSeams() {
  platform_.echoMessageBoxes = true;
  platform_.soundFails = arguments_.noSound;
  platform_.dataFolder = audio::DataFolderFor(audio::ProgramFolder());
  Seams seams = platform_.seams();
  seams.music = &sounds_;
  if (!arguments_.wavFile.empty()) sounds_.KeepTimeline();
  return seams;
}

bool Session::Load() {
  if (!arguments_.restore && tools::NamesWorldSource(arguments_.world)) {
    std::cerr << "tessaly-run: " << arguments_.world
              << " is a world source, not a world file: tessaly-world build " << arguments_.world
              << " OUT.qor builds it\n";
    return false;
  }
  StartUp(*game_);
  game_->state.hints = arguments_.hintsShown;
  platform_.dialogAnswers.push_back(arguments_.world);
  recording_.world = arguments_.world;
  recording_.restored = arguments_.restore;
  recording_.seed = arguments_.seed;
  recording_.hints = arguments_.hintsShown;
  const bool loaded = arguments_.restore ? RestoreGameCommand(*game_) : LoadWorldCommand(*game_);
  if (loaded && !arguments_.loadStateFile.empty() && !LoadStateFile()) return false;
  if (loaded && !arguments_.startState.empty() &&
      !LoadState(arguments_.startState, "the state the recording began from"))
    return false;
  if (!loaded || !IsRecording()) return loaded;
  const auto bytes = ReadTextSafely(arguments_.world, WorldRule(arguments_.restore));
  if (!bytes) {
    std::cerr << "tessaly-run: cannot record a run of " << arguments_.world << ": "
              << bytes.reason() << '\n';
    return false;
  }
  recording_.worldHash = HashOfBytes(*bytes);
  return true;
}

bool Session::LoadStateFile() {
  const auto bytes = ReadFileSafely(arguments_.loadStateFile, StateFileRule());
  if (!bytes) {
    std::cerr << "tessaly-run: cannot play on from the state file " << arguments_.loadStateFile
              << ": " << bytes.reason() << '\n';
    return false;
  }
  return LoadState(*bytes, "the state file " + arguments_.loadStateFile);
}

bool Session::LoadState(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  auto state = DecodeStateFile(bytes, game_->worldFile);
  if (!state) {
    std::cerr << "tessaly-run: cannot play on from " << name << ": " << state.reason() << '\n';
    return false;
  }
  player_.LoadState(**state);
  // A recording of the run begins from the state.
  recording_.state = bytes;
  return true;
}

void Session::Play(const KeyScript& script) {
  player_.KeepHistoryFor(script.steps);
  for (const KeyStep& step : script.steps) {
    if (game_->loop.quitRequested) return;
    PlayStep(step);
  }
  if (arguments_.randomKeys) {
    HoldRandomKeys(arguments_.ticks);
  } else {
    PlayStep(KeyStep{KeyStep::Kind::Hold, arguments_.ticks, {}, {}, 0});
  }
}

void Session::PlayStep(const KeyStep& step) {
  const StepPlayed played = player_.Play(step);
  if (step.kind == KeyStep::Kind::Cheat && !played.cheatTyped) {
    Ignored(step.line, "no cheat console is open (hold kp0 first); \"" + step.text + "\" ignored");
    return;
  }
  if (!played.problem.empty()) Ignored(step.line, played.problem);
  if (!IsRecording()) return;
  switch (step.kind) {
    case KeyStep::Kind::Hold:
      recording_.AddHold(player_.held(), played.ticks, step.again);
      break;
    case KeyStep::Kind::Answer:
    case KeyStep::Kind::Cheat:
      recording_.AddText(step.kind, step.text);
      break;
    case KeyStep::Kind::Rewind:
      recording_.CutTicks(played.rewound);
      break;
    case KeyStep::Kind::StateLoad:
      // The game as finally played begins at the state put back.
      if (const auto* state = player_.SlotState(step.text); state && played.problem.empty()) {
        recording_.steps = KeySteps{};
        recording_.state = *state;
      }
      break;
    case KeyStep::Kind::StateSave:
      break;
  }
}

void Session::Ignored(int line, const std::string& problem) {
  std::cerr << "tessaly-run: line " << line << ": " << problem << '\n';
}

// Mostly walking and shooting, a few ticks at a time; P starts a game from the title and
// Escape now and then ends one. Keys that would end the run (Q, Escape on the title) or
// wait for a window (the cheat console) are never drawn. The stream has its own generator,
// so the game's draws are its own.
void Session::HoldRandomKeys(long ticks) {
  std::mt19937_64 stream(arguments_.seed);
  const long end = game_->loop.ticks + ticks;
  while (game_->loop.ticks < end && game_->loop.entered && !game_->loop.quitRequested) {
    static constexpr int kArrows[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
    const unsigned draw = static_cast<unsigned>(stream() % 1000);
    KeyStep step{KeyStep::Kind::Hold, 1 + static_cast<long>(stream() % 6), {}, {}, 0};
    // Command keys are held for one tick: Escape held on would quit from the title.
    if (game_->state.Mode == kModeTitle) {
      step = {KeyStep::Kind::Hold, 1, {'P'}, {}, 0};
    } else if (game_->state.ScrollOpen && draw < 300) {
      step = {KeyStep::Kind::Hold, 1, {kKeyEnter}, {}, 0};
    } else if (draw < 2) {
      step = {KeyStep::Kind::Hold, 1, {kKeyEscape}, {}, 0};
    } else if (draw < 200) {
      step.keys = {kKeyLeftShift, kArrows[draw % 4]};
    } else if (draw < 900) {
      step.keys = {kArrows[draw % 4]};
    }
    step.count = std::min(step.count, end - game_->loop.ticks);
    PlayStep(step);
  }
  PlayStep(KeyStep{KeyStep::Kind::Hold, 0, {}, {}, 0});
}

bool Session::WriteOutputs() {
  bool written = true;
  if (!arguments_.saveFile.empty()) written = WriteSave() && written;
  if (!arguments_.screenshotFile.empty()) written = WriteScreenshot() && written;
  if (!arguments_.stateFile.empty()) written = WriteState() && written;
  if (!arguments_.saveStateFile.empty()) written = WriteStateFile() && written;
  if (!arguments_.wavFile.empty()) written = WriteSounds() && written;
  if (IsRecording()) written = WriteRecording() && written;
  return written;
}

bool Session::Written(const std::string& what, const std::string& path, const Status& written) {
  if (!written)
    std::cerr << "tessaly-run: could not write the " << what << ' ' << path << ": "
              << written.reason() << '\n';
  return written.ok();
}

bool Session::WriteSave() {
  if (!CanSaveNow(*game_)) {
    std::cerr << "tessaly-run: " << arguments_.saveFile << " not written. "
              << kNoSaveWhileWindowOpen << '\n';
    return false;
  }
  const Status saved = WriteSavedGame(*game_, arguments_.saveFile);
  if (!saved) platform_.MessageBox("File Error", saved.reason());
  return saved.ok();
}

bool Session::WriteScreenshot() {
  const std::vector<std::uint8_t> picture =
      PictureBytes(game_->screen, arguments_.screenshotFormat);
  return Written("screenshot", arguments_.screenshotFile,
                 picture.empty() ? Status(Failure{"the picture cannot be made"})
                                 : WriteFileSafely(arguments_.screenshotFile, picture, platform_));
}

std::string Session::StateText() {
  return StateJson(*game_, RunRecord{&platform_.messageBoxes, &platform_.positionsPlayed});
}

bool Session::WriteState() {
  const std::string json = StateText();
  if (arguments_.stateFile != "-")
    return Written("state", arguments_.stateFile,
                   WriteTextSafely(arguments_.stateFile, json, platform_));
  errno = 0;
  std::cout << json << std::flush;
  if (std::cout) return true;
  std::cerr << "tessaly-run: could not write the state to standard output: "
            << (errno ? std::strerror(errno) : "it cannot be written") << '\n';
  return false;
}

bool Session::WriteStateFile() {
  // The run's own clock: a state of a run is the same however often it is made.
  return Written("state file", arguments_.saveStateFile,
                 WriteFileSafely(arguments_.saveStateFile, EncodeStateFile(*game_, 0), platform_));
}

bool Session::WriteSounds() {
  const std::string failure = sounds_.WriteWav(arguments_.wavFile, platform_.dataFolder, platform_);
  if (failure.empty()) return true;
  std::cerr << "tessaly-run: " << failure << '\n';
  return false;
}

bool Session::WriteRecording() {
  return Written("recording", arguments_.recordFile,
                 WriteTextSafely(arguments_.recordFile, RecordingText(recording_), platform_));
}

}  // namespace tessaly::run
