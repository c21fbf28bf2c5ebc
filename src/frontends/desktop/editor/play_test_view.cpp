#include "desktop/editor/play_test_view.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/cheat_window.h"
#include "desktop/loop_driver.h"
#include "desktop/screen_view.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

// The program's sound device, already open and holding the effects: the play-test plays on
// it but neither opens it again nor closes it.
class BorrowedMusic : public ModuleMusic {
 public:
  explicit BorrowedMusic(ModuleMusic& music) : music_(music) {}
  std::uint32_t Version() override { return music_.Version(); }
  bool Init() override { return true; }
  bool LoadModule(const std::string&) override { return true; }
  bool PlayPosition(int order) override { return music_.PlayPosition(order); }
  int ErrorCode() override { return music_.ErrorCode(); }
  void Free() override {}

 private:
  ModuleMusic& music_;
};

constexpr int kKeyP = 'P';

}  // namespace

PlayTestView::PlayTestView(Folders& folders, ModuleMusic& music, QWidget* parent)
    : QWidget(parent), folders_(folders), music_(music), screen_(new ScreenView(this)) {
  setObjectName("editorPlayTest");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen_);
  screen_->onKey = [this](QKeyEvent& event, bool down) { HandleKey(event, down); };
}

PlayTestView::~PlayTestView() {
  Stop();
}

Status PlayTestView::Start(std::vector<std::uint8_t> bytes, const std::string& name,
                           const Options& options, bool soundWorks) {
  Stop();
  borrowed_ = std::make_unique<BorrowedMusic>(music_);
  driver_ = std::make_unique<LoopDriver>();
  // Without a device the game gets the quiet one, and no dialogs: its boxes (a sound error
  // at start-up, a world loaded from its title) have no place in a test run.
  Seams seams{screen_,       nullptr,   nullptr,
              driver_.get(), &folders_, soundWorks ? borrowed_.get() : nullptr};
  game_ = MakeGame(seams);
  Game& game = *game_;
  driver_->Attach(game);
  driver_->onQuit = [this] { FinishSoon(); };
  // The game waits while its console is open; the author may cheat in a test.
  driver_->onShowCheatConsole = [this] {
    if (!cheat_) cheat_ = new CheatWindow(*game_, this);
    cheat_->Open();
  };
  StartUp(game);
  game.options = options;
  if (!LoadWorld(game, std::move(bytes), name)) {
    Stop();
    return Failure{"The world as it stands cannot be played."};
  }
  // The title's P, as the player would press it.
  KeyDown(game, kKeyP);
  KeyUp(game, kKeyP);
  // The loop's passes start from the event loop, as a load from a menu starts them.
  driver_->Queue([] {});
  screen_->setFocus(Qt::OtherFocusReason);
  return {};
}

void PlayTestView::Stop() {
  // The console works on the game, so it goes first.
  delete cheat_;
  cheat_ = nullptr;
  driver_.reset();
  game_.reset();
  borrowed_.reset();
}

// The driver calls back from inside its own pass; the game goes once the pass is over.
void PlayTestView::FinishSoon() {
  QTimer::singleShot(0, this, [this] {
    if (!game_) return;
    Stop();
    if (onFinished) onFinished();
  });
}

void PlayTestView::HandleKey(QKeyEvent& event, bool down) {
  if (!game_) return;
  // Escape ends the test, but a scroll window open in the game is the game's to close.
  if (event.key() == Qt::Key_Escape && !game_->state.ScrollOpen) {
    if (down) FinishSoon();
    return;
  }
  PassKeyToGame(*game_, bindings_, event, down);
}

}  // namespace tessaly
