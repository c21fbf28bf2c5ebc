/*
 * Starts the main window over settings files of many shapes and compares the game's options, the
 * menu's check marks and the bytes on disk. ShellFixture makes the window, optionally with a given
 * file text, and counts requests to exit instead of ending the test. Tests of writing first change
 * an option, so that the text on disk tells whether a write took place.
 */
#include "desktop/config_file.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <filesystem>

#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

// Compared as a whole, so the order of the lines and their CR LF ends count too.
constexpr const char* kDefaults = "Sound=True\r\nRaisePriority=False\r\n";

TEST(ConfigFile, AMissingFileIsCreatedWithTheTwoLinesBeforeSoundStarts) {
  // The effects module fails to load, and the file is there all the same.
  ShellFixture f;
  EXPECT_EQ(f.ConfigOnDisk(), kDefaults);
  EXPECT_TRUE(f.window->action("mnuOptionsSound")->isChecked());
}

// A file's text and the two options expected after reading it.
struct ConfigCase {
  const char* text;
  bool sound;
  bool priority;
};

// A value that is not understood leaves its default, sound on and priority off: "no" does not
// switch the sound off, and neither does "False=x".
TEST(ConfigFile, ReadsNamesAndValuesInAnyCaseAndEitherLineEnd) {
  const ConfigCase cases[] = {
      {"SOUND=FALSE\r\nRAISEPRIORITY=TRUE\r\n", false, true},
      {"Sound=False\nRaisePriority=True\n", false, true},  // LF only
      {"Sound=False", false, false},                       // no line end at all
      {"Sound=no\r\n", true, false},
      {"Sound=False=x\r\n", true, false},  // the value is all after the first "="
      {"a line without a setting\r\nsound=false\r\n", false, false},
      {"", true, false},
  };
  for (const ConfigCase& c : cases) {
    const std::string text = c.text;
    ShellFixture f(&text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f.window->game().options.Sound, c.sound);
    EXPECT_EQ(f.window->action("mnuOptionsSound")->isChecked(), c.sound);
    EXPECT_EQ(f.window->action("mnuOptionsPriority")->isChecked(), c.priority);
    // Reading leaves the file as it was.
    EXPECT_EQ(f.ConfigOnDisk(), text);
  }
}

TEST(ConfigFile, QuitWritesNothingAndClosingTheWindowWritesTheCheckMarks) {
  ShellFixture f;
  f.window->action("mnuOptionsSound")->trigger();
  f.window->action("mnuOptionsPriority")->trigger();
  f.Passes(1);
  f.window->action("mnuWorldQuit")->trigger();
  EXPECT_EQ(f.exits, 1);
  // Both options were switched, yet the file still has its first text, so quitting from the menu
  // did not write.
  EXPECT_EQ(f.ConfigOnDisk(), kDefaults);
  f.window->close();
  EXPECT_EQ(f.exits, 2);
  EXPECT_EQ(f.ConfigOnDisk(), "Sound=False\r\nRaisePriority=True\r\n");
}

TEST(ConfigFile, QOnTheTitleEndsTheProgramWithoutWriting) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  // Differs from the file on purpose: a write on the way out would show as "Sound=False".
  f.window->game().options.Sound = false;
  QTest::keyPress(&f.window->screen(), Qt::Key_Q);
  f.Ticks(1);
  EXPECT_TRUE(f.window->game().loop.quitRequested);
  EXPECT_FALSE(f.window->driver().TimerActive());
  EXPECT_EQ(f.exits, 1);
  EXPECT_EQ(f.ConfigOnDisk(), kDefaults);
}

TEST(ConfigFile, AFolderThatCannotBeWrittenIsNotFatal) {
  ShellFixture f;
  // Two levels are missing, so the file cannot be made without making folders first. The new
  // window starts with this path, and closing it must not create them.
  f.platform.userFolder = (f.folder / "missing" / "deeper").string();
  f.MakeWindow();
  f.window->close();
  EXPECT_FALSE(std::filesystem::exists(f.folder / "missing"));
}

TEST(ConfigFile, WriteReplacesTheFileWhole) {
  ShellFixture f;
  const std::string path = (f.folder / "Tessaly.cfg").string();
  f.window->game().options.Sound = false;
  EXPECT_TRUE(WriteConfig(f.window->game(), path));
  EXPECT_EQ(f.ConfigOnDisk(), "Sound=False\r\nRaisePriority=False\r\n");
  // No file with ".new" added to its name may be left behind.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// A damaged file (binary bytes, a huge line, settings without values, a folder in its
// place) leaves the defaults, and the program starts as without a file.
TEST(ConfigFile, DamagedFilesLeaveTheDefaults) {
  // The first text gives its length, because a plain C string would end at the zero byte it begins
  // with.
  const std::string damaged[] = {
      std::string("\0\xff\xfeSound\0=False\r\n", 16),
      std::string(1 << 20, 'x') + "\r\n",
      "Sound=\r\n=\r\n==\r\nRaisePriority\r\n",
  };
  for (const std::string& text : damaged) {
    // Traces the size, since the texts are binary or a megabyte long.
    SCOPED_TRACE(text.size());
    ShellFixture f(&text);
    EXPECT_TRUE(f.window->game().options.Sound);
    EXPECT_FALSE(f.window->action("mnuOptionsPriority")->isChecked());
  }
  ShellFixture f;
  const std::string folder = (f.folder / "a folder").string();
  std::filesystem::create_directory(folder);
  const bool before = f.window->game().options.Sound;
  // Opening a folder as the file must leave the option as it stood.
  ReadConfig(f.window->game(), folder);
  EXPECT_EQ(f.window->game().options.Sound, before);
}

}  // namespace
}  // namespace tessaly
