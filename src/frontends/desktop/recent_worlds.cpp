#include "desktop/recent_worlds.h"

#include <QFileInfo>

namespace tessaly {

namespace {
QString Absolute(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}
}  // namespace

RecentWorlds::RecentWorlds(QStringList paths) {
  // A settings file edited by hand may hold anything; it is read as Opened would keep it.
  for (auto it = paths.crbegin(); it != paths.crend(); ++it)
    if (!it->isEmpty()) Opened(*it);
}

void RecentWorlds::Opened(const QString& path) {
  const QString absolute = Absolute(path);
  paths_.removeAll(absolute);
  paths_.prepend(absolute);
  while (paths_.size() > kMost) paths_.removeLast();
}

void RecentWorlds::Forget(const QString& path) {
  paths_.removeAll(Absolute(path));
}

}  // namespace tessaly
