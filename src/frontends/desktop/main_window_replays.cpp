// Every game played in the window is recorded; File > Replays… plays one back.
#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRandomGenerator>

#include "desktop/cheat_window.h"
#include "desktop/desktop_open.h"
#include "desktop/editor/world_files.h"
#include "desktop/main_window.h"
#include "desktop/notice_label.h"
#include "desktop/replay_playback.h"
#include "desktop/replay_store.h"
#include "desktop/replays_window.h"
#include "headless/replay_file.h"
#include "play/file_commands.h"
#include "play/rewind_history.h"
#include "play/safe_files.h"
#include "play/state_file.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

// A recording, or the world it names, through the one reader: regular files only, within
// the size a recording or a world file may have.
std::optional<QByteArray> ReadBytes(const QString& path, const ReadRule& rule) {
  const auto bytes = ReadFileSafely(QFile::encodeName(path).toStdString(), rule);
  if (!bytes) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                    static_cast<qsizetype>(bytes->size()));
}

const ReadRule kRecordingRule{"recording", kMostRecordingBytes};
const ReadRule kWorldRule{"world", kMostRecordedWorldBytes};

// The bytes a game is played in: a world file's, or those its source builds into, so that
// a recording replays while the source builds to the same world.
std::optional<QByteArray> PlayedWorldBytes(const QString& world) {
  const std::string path = QFile::encodeName(world).toStdString();
  if (!IsWorldSourcePath(path)) return ReadBytes(world, kWorldRule);
  const auto built = ReadWorldForEditing(path);
  if (!built) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(built->data()),
                    static_cast<qsizetype>(built->size()));
}

// A replay starts from a fresh game's clocks: the first tick after the load comes on the
// second pass, and the blinking starts over, as after the first load of a run.
void RestartClocks(Game& game) {
  game.loop.TickPhase = true;
  game.loop.BlinkPhase = false;
  game.loop.BlinkCountdown = 0;
  game.state.PlayerBlink = false;
}

std::uint64_t HashOf(const QByteArray& bytes) {
  return HashOfBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

QString MainWindow::ReplayFolder() const {
  if (!replayFolder_.isEmpty()) return replayFolder_;
  return QFile::decodeName(folders_.UserFolder().c_str()) + "/replays";
}

void MainWindow::BuildReplayItems(QMenu* file) {
  AddCommand(file, "mnuFileReplays", "Replays…", nullptr);
  connect(action("mnuFileReplays"), &QAction::triggered, this, [this] { ShowReplays(); });
  driver_.onKeysPolled = [this](const std::array<bool, 256>& keys) {
    recorder_.KeysPolled(keys, game_->loop.ticks);
  };
}

// After every pass: a load begins a recording (or is the replay's own), a game started on
// the title is marked, and a quit to the title keeps the game just played.
void MainWindow::FollowRecording(bool worldLoaded) {
  const GameState& st = game_->state;
  const long ticks = game_->loop.ticks;
  recorder_.TickEnded(game_->keyboard.KeyState, ticks);
  if (worldLoaded) {
    KeepGame(recorder_.End(ticks));
    if (playback_ && st.worldsLoaded != playbackLoad_) StopReplay();
    if (!playback_) BeginRecording();
  } else if (!playback_ && modeSeen_ == kModeTitle && st.Mode == kModePlaying) {
    // The tick that read P on the title is the game's first.
    recorder_.GameStarted(ticks - 1);
  } else if (!playback_ && modeSeen_ == kModePlaying && st.Mode == kModeTitle) {
    KeepGame(recorder_.TakeGame(ticks));
  }
  modeSeen_ = st.Mode;
  if (playback_) FollowPlayback();
}

// Nothing random has been drawn since the load, so seeding now is seeding the load's game.
void MainWindow::BeginRecording() {
  Game& g = *game_;
  const QString world = QFile::decodeName(g.state.WorldFileName.c_str());
  const std::uint64_t seed = QRandomGenerator::global()->generate64() >> 1;
  g.random.Seed(seed);
  RestartClocks(g);
  const auto bytes = PlayedWorldBytes(world);
  // Named in full, so the recording plays from any folder.
  recorder_.Begin(QFile::encodeName(QFileInfo(world).absoluteFilePath()).toStdString(),
                  bytes ? HashOf(*bytes) : 0, g.state.Mode == kModePlaying, seed, g.state.hints,
                  g.loop.ticks);
}

void MainWindow::KeepGame(std::optional<std::string> text) {
  if (!text) return;
  QString error;
  if (StoreReplay(ReplayFolder(), *text, QDateTime::currentDateTime(), error, *game_->seams.folders)
          .isEmpty())
    notice_->Show(error);
}

void MainWindow::EndRecording() {
  KeepGame(recorder_.End(game_->loop.ticks));
}

void MainWindow::ShowReplays() {
  if (!replays_) {
    replays_ = new ReplaysWindow(ReplayFolder(), this);
    replays_->onPlay = [this](const QString& path, bool fast) { PlayReplay(path, fast); };
  }
  replays_->Refill();
  replays_->show();
  replays_->raise();
}

bool MainWindow::PlayReplay(const QString& path, bool fast) {
  const auto text = ReadBytes(path, kRecordingRule);
  const RecordingRead read = text ? ReadRecording(std::string_view(
                                        text->constData(), static_cast<std::size_t>(text->size())))
                                  : RecordingRead(Failure{"it cannot be read"});
  if (!read) {
    dialogs_->MessageBox(
        "Replays", QFile::encodeName(path).toStdString() + " cannot be played: " + read.reason());
    return false;
  }
  const Recording& recording = *read;
  const QString world = QFile::decodeName(recording.world.c_str());
  const auto bytes = PlayedWorldBytes(world);
  if (!bytes || HashOf(*bytes) != recording.worldHash) {
    dialogs_->MessageBox("Replays", "The game was played in " + recording.world + ", which " +
                                        (bytes ? "has changed since" : "is no longer there") +
                                        "; it cannot be played back.");
    return false;
  }
  const long gameStart =
      GameStartOf(std::string_view(text->constData(), static_cast<std::size_t>(text->size())))
          .value_or(0);
  replayFast_ = fast;
  driver_.Queue([this, recording, gameStart] {
    Game& g = *game_;
    StopReplay();
    EndRecording();
    // A replay types its own cheats.
    if (cheat_) cheat_->hide();
    g.state.hints = recording.hints;
    const Status loaded = recording.restored ? RestoreGame(g, recording.world)
                                             : LoadWorldFromDesktop(g, recording.world);
    if (!loaded) return;
    g.random.Seed(recording.seed);
    RestartClocks(g);
    if (!recording.state.empty()) {
      auto state = DecodeStateFile(recording.state, g.worldFile);
      if (!state) {
        dialogs_->MessageBox(
            "Replays", "The game began from a state that cannot be played: " + state.reason());
        return;
      }
      g.TakeState(**state);
      history_->Restart(g);
    }
    playbackLoad_ = g.state.worldsLoaded;
    replayPaused_ = replayEnded_ = false;
    StopTimeTravel();
    playback_ = std::make_unique<ReplayPlayback>(recording, g.loop.ticks, gameStart);
    driver_.beforeEvents = [this] {
      if (playback_) playback_->Feed(*game_);
    };
    SetForeground(g, true);
    notice_->Show("Replay: P pauses, Escape stops");
  });
  return true;
}

void MainWindow::FollowPlayback() {
  driver_.SetFast(replayFast_ || playback_->InTitle(*game_));
  if (playback_->Finished() && !replayEnded_) {
    replayEnded_ = true;
    FollowActivation();
    notice_->Show("The replay has ended: Escape returns to the title");
  }
}

bool MainWindow::ReplayHeld() const {
  return playback_ && (replayPaused_ || replayEnded_);
}

void MainWindow::StopReplay() {
  if (!playback_) return;
  playback_->Release(*game_);
  playback_.reset();
  driver_.beforeEvents = nullptr;
  StopTimeTravel();
  driver_.SetFast(false);
  FollowActivation();
  SetForeground(*game_, isActiveWindow());
}

void MainWindow::HandleReplayKey(QKeyEvent& event, bool down) {
  if (!down || event.isAutoRepeat()) return;
  if (event.key() == Qt::Key_P && !playback_->Finished()) {
    replayPaused_ = !replayPaused_;
    FollowActivation();
  } else if (event.key() == Qt::Key_Escape) {
    StopReplayToTitle();
  }
}

void MainWindow::StopReplayToTitle() {
  const std::string world = playback_->recording().world;
  StopReplay();
  // Back to the title of the world the game was played in.
  // A world gone meanwhile shows its "File Error" box.
  driver_.Queue([this, world] { static_cast<void>(LoadWorldFromDesktop(*game_, world)); });
}

}  // namespace tessaly
