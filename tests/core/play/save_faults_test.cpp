// Saves that fail part-way: the "File Error" box is shown, play goes on, and the saved
// game already on disk is left byte for byte as it was.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "play/file_commands.h"
#include "support/board_setup.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// Saves the running test game to `path` through the Save Game command.
void SaveTo(TestGame& t, const std::string& path) {
  t.platform.dialogAnswers = {path};
  SaveGameCommand(*t.game);
}

void ExpectFileErrorAndPlayGoesOn(const TestGame& t) {
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "File Error");
  EXPECT_EQ(t.game->state.Mode, kModePlaying);
  EXPECT_TRUE(t.game->state.GameActive);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A game in play, and in a folder of its own the file of an earlier save.
struct PreviousSave {
  PreviousSave() {
    t.Play();
    testing::WriteBytes(target, previous);
  }
  void ExpectKept() const {
    EXPECT_EQ(testing::ReadFile(target), std::string(previous.begin(), previous.end()));
    EXPECT_EQ(FilesIn(folder), std::vector<fs::path>{"game.sav"}) << "no temporary file is left";
  }
  TestGame t;
  const fs::path folder = testing::ScratchDir();
  const fs::path target = folder / "game.sav";
  const std::vector<std::uint8_t> previous = std::vector<std::uint8_t>(300, 0x5A);
};

// A disk that fills up during the save: the file size limit stops the temporary file's
// writing part-way, which works for the superuser too.
TEST(SaveFaults, ADiskFullDuringTheSaveKeepsThePreviousSave) {
  PreviousSave s;
  TestGame& t = s.t;
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit before = limit;
  limit.rlim_cur = 520;  // the header and a few bytes more
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  SaveTo(t, s.target.string());
  setrlimit(RLIMIT_FSIZE, &before);

  ExpectFileErrorAndPlayGoesOn(t);
  if (HasFatalFailure()) return;
  EXPECT_NE(t.platform.messageBoxes[0].text.find("game.sav"), std::string::npos);
  s.ExpectKept();
}

// The new file must be on the disk before it takes the old one's name: the first sync is
// of the complete temporary file while the old save still lies under its name, the second
// of the folder once the new save has replaced it.
TEST(SaveFaults, TheNewSaveReachesTheDiskBeforeItReplacesTheOld) {
  PreviousSave s;
  TestGame& t = s.t;
  const fs::path& folder = s.folder;
  const fs::path& target = s.target;
  std::vector<std::string> underTheName, synced;
  t.platform.beforeSync = [&](const std::string& path) {
    underTheName.push_back(testing::ReadFile(target));
    synced.push_back(fs::is_directory(path) ? "" : testing::ReadFile(path));
  };
  SaveTo(t, target.string());

  ASSERT_TRUE(t.platform.messageBoxes.empty());
  ASSERT_EQ(t.platform.synced.size(), 2u);
  EXPECT_EQ(fs::path(t.platform.synced[0]).parent_path(), folder);
  EXPECT_NE(fs::path(t.platform.synced[0]), target);
  EXPECT_EQ(synced[0], testing::ReadFile(target)) << "the whole new save is synced";
  EXPECT_EQ(underTheName[0], std::string(s.previous.begin(), s.previous.end()));
  EXPECT_TRUE(fs::equivalent(t.platform.synced[1], folder));
  EXPECT_EQ(FilesIn(folder), std::vector<fs::path>{"game.sav"});
}

// A disk that reports an error while the new save is being synced: the save failed, and
// the file that replaces the old one must never be one the disk may not hold.
TEST(SaveFaults, ADiskThatFailsToSyncKeepsThePreviousSave) {
  PreviousSave s;
  s.t.platform.syncFailure = "Input/output error";
  SaveTo(s.t, s.target.string());

  ExpectFileErrorAndPlayGoesOn(s.t);
  if (HasFatalFailure()) return;
  EXPECT_NE(s.t.platform.messageBoxes[0].text.find("Input/output error"), std::string::npos);
  s.ExpectKept();
}

// The superuser writes into read-only folders by its capability to override permissions.
// While this lives, the calling thread has set that capability aside and is refused as any
// other user is; it takes it up again at the end.
class WithoutOverridingPermissions {
 public:
  WithoutOverridingPermissions() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;  // the calling thread
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    set_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutOverridingPermissions() {
    if (set_) syscall(SYS_capset, &header_, saved_);
  }
  bool set() const { return set_; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool set_ = false;
};

// A folder that cannot be written: a path whose folder is a regular file refuses every
// user alike; a read-only folder refuses every user, the superuser too once it does not
// override permissions.
TEST(SaveFaults, AFolderThatCannotBeWrittenKeepsThePreviousSave) {
  const fs::path folder = testing::ScratchDir();
  const fs::path notAFolder = folder / "plain-file";
  testing::WriteBytes(notAFolder, {1, 2, 3});
  {
    TestGame t;
    t.Play();
    SaveTo(t, (notAFolder / "game.sav").string());
    ExpectFileErrorAndPlayGoesOn(t);
    EXPECT_EQ(testing::ReadFile(notAFolder), "\x01\x02\x03");
  }
  const fs::path readOnly = folder / "read-only";
  fs::create_directory(readOnly);
  const std::vector<std::uint8_t> previous = {9, 9, 9};
  testing::WriteBytes(readOnly / "game.sav", previous);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  TestGame t;
  t.Play();
  {
    const WithoutOverridingPermissions asAnyUser;
    ASSERT_TRUE(asAnyUser.set());
    SaveTo(t, (readOnly / "game.sav").string());
  }
  fs::permissions(readOnly, fs::perms::owner_all);
  ExpectFileErrorAndPlayGoesOn(t);
  if (HasFatalFailure()) return;
  EXPECT_NE(t.platform.messageBoxes[0].text.find("Permission denied"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(readOnly / "game.sav"), "\x09\x09\x09");
  EXPECT_EQ(FilesIn(readOnly), std::vector<fs::path>{"game.sav"}) << "no temporary file is left";
}

// A device chosen as the target is written as it stands, never replaced by a file: onto
// /dev/full the save fails as on a full disk, and the device is still there.
TEST(SaveFaults, OntoTheFullDeviceTheSaveFailsAndTheDeviceStays) {
  struct stat before {};
  if (stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode))
    GTEST_SKIP() << "no /dev/full here";
  TestGame t;
  t.Play();
  SaveTo(t, "/dev/full");
  ExpectFileErrorAndPlayGoesOn(t);
  if (HasFatalFailure()) return;
  EXPECT_NE(t.platform.messageBoxes[0].text.find("No space left on device"), std::string::npos);
  struct stat after {};
  ASSERT_EQ(stat("/dev/full", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_FALSE(fs::exists("/dev/full.tmp1"));
}

}  // namespace
}  // namespace tessaly
