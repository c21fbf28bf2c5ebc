// Editor, the menu bar's command, and the program's end while the editor holds a world.
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <vector>

#include "desktop/editor/editor_window.h"
#include "desktop/main_window.h"
#include "state/game.h"

namespace tessaly {

namespace {

// The world the player has loaded, if any; a saved game is edited as a new world's start,
// never saved over.
bool EditLoadedWorld(EditorWindow& editor, const Game& game) {
  if (!game.worldOpen || game.worldFile.empty()) return false;
  const std::string& name = game.state.WorldFileName;
  const bool world = QFileInfo(QFile::decodeName(name.c_str())).suffix().toLower() == "qor";
  return editor.OpenBytes(std::vector<std::uint8_t>(game.worldFile.begin(), game.worldFile.end()),
                          name, world ? name : std::string());
}

}  // namespace

void MainWindow::ShowEditor(const QString& path) {
  const bool made = editor_ == nullptr;
  if (made) {
    editor_ = new EditorWindow(folders_, music_, ownDialogs_ ? nullptr : dialogs_, this);
    editor_->setWindowFlag(Qt::Window);
    editor_->playOptions = [this]() -> const Options& { return game_->options; };
    editor_->soundWorks = [this] { return game_->sound.SoundAvailable; };
    editor_->playBindings = [this] { return bindings_; };
    // A closed editor is made anew next time, on the world loaded then. Opened on its own,
    // the editor is the program: closing it ends it.
    editor_->onClosed = [this] {
      editor_->deleteLater();
      editor_ = nullptr;
      if (!isVisible()) close();
    };
  }
  if (!path.isEmpty())
    editor_->OpenPath(QFile::encodeName(path).toStdString());
  else if (made)
    EditLoadedWorld(*editor_, *game_);
  editor_->show();
  editor_->raise();
  editor_->activateWindow();
}

bool MainWindow::EditorLetsGo() {
  return editor_ == nullptr || editor_->MayDiscard();
}

}  // namespace tessaly
