#include "desktop/desktop_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaly {

namespace {

constexpr const char* kFolderName = "tessaly";

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// $XDG_CONFIG_HOME/tessaly, or ~/.config/tessaly.
QString UserConfigFolder() {
  QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Qt 6.4 passes a relative $XDG_CONFIG_HOME through, which the base directory rules say
  // to ignore as if unset.
  if (QFileInfo(config).isRelative()) config = QDir::homePath() + "/.config";
  return QDir::cleanPath(config + "/" + kFolderName);
}

// $XDG_DATA_HOME/tessaly, or ~/.local/share/tessaly.
QString UserDataFolder() {
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (QFileInfo(data).isRelative()) data = QDir::homePath() + "/.local/share";
  return QDir::cleanPath(data + "/" + kFolderName);
}

}  // namespace

DesktopFolders DesktopFolders::ForExecutable(const QString& executableFolder) {
  const QDir bin(executableFolder);
  const QString share = QDir::cleanPath(bin.absoluteFilePath(QString("../share/") + kFolderName));
  const bool installed = bin.dirName() == "bin" && QFileInfo(share).isDir();
  if (!installed) {
    DesktopFolders here(LocalPath(executableFolder), LocalPath(executableFolder));
    here.replays_ = QDir::cleanPath(executableFolder + "/replays");
    return here;
  }
  const QString user = UserConfigFolder();
  // A folder that cannot be made only means the configuration is not kept.
  QDir().mkpath(user);
  DesktopFolders installedFolders(LocalPath(share), LocalPath(user));
  installedFolders.replays_ = UserDataFolder() + "/replays";
  return installedFolders;
}

}  // namespace tessaly
