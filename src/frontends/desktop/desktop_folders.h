// Where the desktop program finds its shipped data and keeps the player's own files.
#pragma once

#include <QString>
#include <string>

#include "posix/disk_sync.h"
#include "state/platform_seams.h"

namespace tessaly {

class DesktopFolders : public Folders {
 public:
  DesktopFolders(std::string dataFolder, std::string userFolder)
      : data_(std::move(dataFolder)), user_(std::move(userFolder)) {}
  // Chosen once at start from where the executable lies: installed beside a "bin" folder
  // with "../share/tessaly", the data is there and the player's files go to
  // $XDG_CONFIG_HOME/tessaly (default ~/.config/tessaly, created when missing); run from
  // the build tree, both are the executable's folder.
  static DesktopFolders ForExecutable(const QString& executableFolder);

  std::string DataFolder() override { return data_; }
  std::string UserFolder() override { return user_; }
  Status SyncToDisk(const std::string& path) override { return SyncPathToDisk(path); }
  // Recorded games: $XDG_DATA_HOME/tessaly/replays (default ~/.local/share/tessaly/replays)
  // when installed, the "replays" folder beside the executable in the build tree.
  QString ReplayFolder() const { return replays_; }

 private:
  std::string data_;
  std::string user_;
  QString replays_;
};

}  // namespace tessaly
