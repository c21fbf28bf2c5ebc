// The worlds and saved games opened last, newest first, for File > Recent Worlds.
#pragma once

#include <QString>
#include <QStringList>

namespace tessaly {

class RecentWorlds {
 public:
  static constexpr int kMost = 8;

  explicit RecentWorlds(QStringList paths = {});
  // Puts the file first, by its absolute path; an older entry of it goes.
  void Opened(const QString& path);
  void Forget(const QString& path);
  void Clear() { paths_.clear(); }
  const QStringList& Paths() const { return paths_; }

 private:
  QStringList paths_;
};

}  // namespace tessaly
