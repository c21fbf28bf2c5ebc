// tessaly: the desktop program. `tessaly [WORLD.qor | GAME.sav]` opens the file at start.
#include <QApplication>
#include <QCommandLineParser>

#include "audio/sdl_module_music.h"
#include "shell/desktop_folders.h"
#include "shell/game_controller.h"
#include "shell/main_window.h"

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
  parser.addPositionalArgument("file", "A world (.qor) or a saved game (.sav) to open.",
                               "[WORLD.qor | GAME.sav]");
  parser.process(app);

  auto folders = tessaly::DesktopFolders::ForExecutable(QApplication::applicationDirPath());
  // Without a sound device the library reports it at start-up and the game plays on silently.
  auto music = tessaly::MakeSdlModuleMusic();
  tessaly::MainWindow window(folders, *music);
  window.SetReplayFolder(folders.ReplayFolder());
  window.UseController(std::make_unique<tessaly::GameController>());
  window.show();
  if (!parser.positionalArguments().isEmpty())
    window.OpenWhenReady(parser.positionalArguments().front());
  return app.exec();
}
