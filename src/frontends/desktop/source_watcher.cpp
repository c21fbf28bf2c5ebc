/*
 * Turns file system notices into a single call of `changed`. Each notice restarts one single-shot
 * timer, and the callback runs when the timer gets to its end undisturbed. Watch replaces the
 * whole set of watched paths.
 */
#include "desktop/source_watcher.h"

#include <QFile>
#include <QStringList>
#include <set>

namespace tessaly {
namespace {

// Long enough for an editor's write and rename to be one change.
constexpr int kSettleMilliseconds = 150;

}  // namespace

SourceWatcher::SourceWatcher(QObject* parent) : QObject(parent) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (changed) changed();
  });
  auto start = [this](const QString&) { settle_.start(); };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, start);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, start);
}

void SourceWatcher::Watch(const std::vector<std::filesystem::path>& files,
                          const std::vector<std::filesystem::path>& folders) {
  // Qt prints a warning when it is asked to remove an empty list, hence the checks.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  // A set, since files often share a folder and each path should be added once.
  std::set<QString> paths;
  for (const std::filesystem::path& file : files) {
    paths.insert(QFile::decodeName(file.string().c_str()));
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, which means the current folder.
    paths.insert(QFile::decodeName((folder.empty() ? "." : folder.string()).c_str()));
  }
  for (const std::filesystem::path& folder : folders)
    paths.insert(QFile::decodeName(folder.string().c_str()));
  // A missing file is skipped, but its folder, when that exists, still reports the file's
  // creation.
  for (const QString& path : paths)
    if (QFile::exists(path)) watcher_.addPath(path);
}

}  // namespace tessaly
