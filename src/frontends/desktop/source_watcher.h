// Watches the files a world was built from, and says once when any of them has changed:
// editors save by writing a new file and renaming it, so the folders are watched too, and a
// burst of changes is one.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

namespace tessaly {

class SourceWatcher : public QObject {
 public:
  explicit SourceWatcher(QObject* parent = nullptr);
  // Watches these files, the folders they are in and `folders`, in place of what was
  // watched.
  void Watch(const std::vector<std::filesystem::path>& files,
             const std::vector<std::filesystem::path>& folders);
  // Called a moment after the last of a run of changes.
  std::function<void()> changed;

 private:
  QFileSystemWatcher watcher_;
  QTimer settle_;
};

}  // namespace tessaly
