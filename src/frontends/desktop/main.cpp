// tessaly: the desktop program. `tessaly [WORLD.qor | GAME.sav | SOURCE]` opens the file at
// start, a source built in memory (`--watch` builds it again whenever it changes);
// `tessaly --editor [WORLD]` opens the world editor alone, on the world file or source.
#include <QApplication>
#include <QCommandLineParser>

#include "audio/sdl_module_music.h"
#include "desktop/desktop_folders.h"
#include "desktop/game_controller.h"
#include "desktop/main_window.h"
#include "desktop/quit_signals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("tessaly");
  QApplication::setApplicationVersion(TESSALY_VERSION);
  QApplication::setDesktopFileName("tessaly");
  // The main window ends the program itself; a secondary window left open must not keep it.
  QApplication::setQuitOnLastWindowClosed(false);

  QCommandLineParser parser;
  parser.setApplicationDescription("Plays QOR worlds.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      "file", "A world (.qor), a saved game (.sav) or a world source (a folder or .toml) to open.",
      "[WORLD.qor | GAME.sav | SOURCE]");
  const QCommandLineOption watch(
      "watch",
      "Builds the source again whenever one of its files changes and reloads the world, the "
      "player staying on its board; a build's mistakes are shown in the window.");
  parser.addOption(watch);
  const QCommandLineOption editor(
      "editor", "Opens the world editor, on the world file or world source (.toml) given.");
  parser.addOption(editor);
  parser.process(app);
  const QStringList files = parser.positionalArguments();

  auto folders = tessaly::DesktopFolders::ForExecutable(QApplication::applicationDirPath());
  // Without a sound device the library reports it at start-up and the game plays on silently.
  auto music = tessaly::MakeSdlModuleMusic();
  tessaly::MainWindow window(folders, *music);
  window.SetReplayFolder(folders.ReplayFolder());
  window.UseController(std::make_unique<tessaly::GameController>());
  // A kill, a logout or a shutdown ends the program as Quit does: the game is recorded.
  tessaly::QuitSignals quitSignals([&window] { window.QuitNow(); });
  if (parser.isSet(editor)) {
    window.ShowEditor(files.isEmpty() ? QString() : files.front());
    return app.exec();
  }
  window.show();
  if (!files.isEmpty() && parser.isSet(watch))
    window.WatchSource(files.front());
  else if (!files.isEmpty())
    window.OpenWhenReady(files.front());
  return app.exec();
}
