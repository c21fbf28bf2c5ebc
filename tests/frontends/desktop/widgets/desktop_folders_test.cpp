/*
 * Checks which folders the program uses for its data and its user files, given the folder its
 * executable is in. Both tests build a small tree in the scratch folder and compare what
 * ForExecutable settles on with paths in that tree. The installed case also depends on the
 * environment, so it sets HOME and XDG_CONFIG_HOME through a scoped helper that puts the old
 * values back.
 */
#include "desktop/desktop_folders.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_paths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the life of the object.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value)
      : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    if (value) {
      qputenv(name, QByteArray::fromStdString(*value));
    } else {
      qunsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (wasSet_) {
      qputenv(name_, saved_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as the string literals used
  // here do.
  const char* name_;
  QByteArray saved_;
  // qgetenv gives an empty array both for an unset variable and for an empty one, so this flag
  // decides between restoring and removing.
  bool wasSet_;
};

QString Folder(const fs::path& path) {
  return QString::fromStdString(path.string());
}

TEST(DesktopFolders, FromABuildTreeBothAreTheProgramsFolder) {
  const fs::path root = testing::ScratchDir();
  // share/tessaly beside a folder that is not "bin" does not make an installation.
  fs::create_directories(root / "share" / "tessaly");
  fs::create_directories(root / "build");
  DesktopFolders folders = DesktopFolders::ForExecutable(Folder(root / "build"));
  EXPECT_EQ(folders.DataFolder(), (root / "build").string());
  EXPECT_EQ(folders.UserFolder(), (root / "build").string());
}

TEST(DesktopFolders, InstalledTheDataIsInShareAndTheUserFilesInTheConfigFolder) {
  const fs::path root = testing::ScratchDir();
  fs::create_directories(root / "usr" / "bin");
  fs::create_directories(root / "usr" / "share" / "tessaly");
  const std::string home = (root / "home").string();
  struct Case {
    std::optional<std::string> configHome;
    fs::path user;
  };
  const Case cases[] = {
      {(root / "config").string(), root / "config" / "tessaly"},
      {std::nullopt, root / "home" / ".config" / "tessaly"},
      {"", root / "home" / ".config" / "tessaly"},
      {"relative/config", root / "home" / ".config" / "tessaly"},  // ignored, as if unset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configHome.value_or("(unset)"));
    // Three of the cases expect the same folder under home, so without this the check that it is
    // made when missing could pass on an earlier round's folder.
    fs::remove_all(root / "home");
    fs::remove_all(root / "config");
    // Declared inside the loop, so both variables are restored before the next round saves them
    // again.
    const EnvironmentVariable homeVariable("HOME", home);
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", c.configHome);
    DesktopFolders folders = DesktopFolders::ForExecutable(Folder(root / "usr" / "bin"));
    EXPECT_EQ(folders.DataFolder(), (root / "usr" / "share" / "tessaly").string());
    EXPECT_EQ(folders.UserFolder(), c.user.string());
    EXPECT_TRUE(fs::is_directory(c.user)) << "made when missing";
  }
}

}  // namespace
}  // namespace tessaly
