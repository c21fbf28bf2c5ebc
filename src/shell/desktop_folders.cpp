#include "shell/desktop_folders.h"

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

}  // namespace

DesktopFolders DesktopFolders::ForExecutable(const QString& executableFolder) {
  const QDir bin(executableFolder);
  const QString share = QDir::cleanPath(bin.absoluteFilePath(QString("../share/") + kFolderName));
  const bool installed = bin.dirName() == "bin" && QFileInfo(share).isDir();
  if (!installed) return DesktopFolders(LocalPath(executableFolder), LocalPath(executableFolder));
  const QString user = UserConfigFolder();
  // A folder that cannot be made only means the configuration is not kept.
  QDir().mkpath(user);
  return DesktopFolders(LocalPath(share), LocalPath(user));
}

}  // namespace tessaly
