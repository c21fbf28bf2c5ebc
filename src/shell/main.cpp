// tessaly: the desktop program. `tessaly [WORLD.qor | GAME.sav]` opens the file at start.
#include <QApplication>
#include <QCommandLineParser>

#include "shell/desktop_folders.h"
#include "shell/main_window.h"
#include "shell/silent_module_music.h"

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

  auto folders =
      tessaly::DesktopFolders::ForExecutable(QApplication::applicationDirPath().toStdString());
  // The one place where the sound library is chosen.
  auto music = tessaly::MakeSilentModuleMusic();
  tessaly::MainWindow window(folders, *music);
  window.show();
  if (!parser.positionalArguments().isEmpty())
    window.OpenWhenReady(parser.positionalArguments().front());
  return app.exec();
}
