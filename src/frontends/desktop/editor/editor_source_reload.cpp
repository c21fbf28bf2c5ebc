// A source the editor opened that changes on disk, saved by another editor or checked out
// by git: taken in at once while the editor has no changes of its own, else after asking.
// The editor's own saves change nothing in the world it holds, so they reload nothing.
#include <filesystem>

#include "desktop/editor/editor_window.h"
#include "desktop/editor/world_files.h"
#include "desktop/source_watcher.h"
#include "source/world_source.h"

namespace tessaly {
namespace {

// What a source path builds from: a folder, for the world.toml beside its boards/.
std::filesystem::path SourceRoot(const std::string& path) {
  std::error_code error;
  if (IsSourceFolder(path) && !std::filesystem::is_directory(path, error))
    return std::filesystem::path(path).parent_path();
  return path;
}

}  // namespace

void EditorWindow::WatchOpenedSource(const std::string& path) {
  sourceOnDisk_ = path;
  if (path.empty()) {
    if (sourceWatcher_) sourceWatcher_->Watch({}, {});
    return;
  }
  if (!sourceWatcher_) {
    sourceWatcher_ = new SourceWatcher(this);
    sourceWatcher_->changed = [this] { SourceChangedOnDisk(); };
  }
  const std::filesystem::path root = SourceRoot(path);
  std::error_code error;
  std::vector<std::filesystem::path> folders;
  if (std::filesystem::is_directory(root, error)) folders = {root, root / "boards"};
  sourceWatcher_->Watch(authoring::BuildWorldSource(root).files, folders);
}

void EditorWindow::SourceChangedOnDisk() {
  if (sourceOnDisk_.empty()) return;
  const std::string source = sourceOnDisk_;
  WatchOpenedSource(source);  // the files it is built from may be others now
  // A source saved half-way, or with a mistake, is taken once it builds again.
  auto theirs = ReadWorldForEditing(source);
  if (!theirs) return;
  const auto mine = document_->WorldBytes();
  if (mine && *mine == *theirs) return;
  if (document_->Modified() &&
      !confirm("Source Changed",
               QString("%1 has changed on disk, and the world here has changes of its own. Take "
                       "the source as it is on disk, losing them, or keep yours?")
                   .arg(QString::fromStdString(name_)),
               "Take Theirs"))
    return;
  auto opened = editing::WorldDocument::FromWorldBytes(*std::move(theirs), source);
  if (!opened) return;
  const std::string path = path_;
  const std::string name = name_;
  const int board = board_;
  Adopt(*std::move(opened), path);
  WatchOpenedSource(source);
  name_ = name;
  GoToBoard(std::min(board, document_->BoardCount()));
  UpdateTitle();
}

}  // namespace tessaly
