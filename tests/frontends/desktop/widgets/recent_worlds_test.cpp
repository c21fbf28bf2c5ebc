#include "desktop/recent_worlds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <filesystem>

#include "frontends/desktop/widgets/shell_fixture.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

QString Path(const std::filesystem::path& p) {
  return QFileInfo(p.c_str()).absoluteFilePath();
}

TEST(RecentWorlds, KeepsTheLastEightNewestFirstEachOnce) {
  RecentWorlds recent;
  for (int i = 1; i <= 9; ++i) recent.Opened(QString("/w/%1.qor").arg(i));
  recent.Opened("/w/5.qor");
  EXPECT_EQ(recent.Paths(), (QStringList{"/w/5.qor", "/w/9.qor", "/w/8.qor", "/w/7.qor", "/w/6.qor",
                                         "/w/4.qor", "/w/3.qor", "/w/2.qor"}));
  // A list read back from the settings file comes out as it was written.
  EXPECT_EQ(RecentWorlds(recent.Paths()).Paths(), recent.Paths());
}

// Opened by the command line (as a drop or a double click opens), the world is listed; a
// second run of the program still lists it; an entry whose file is gone is taken off with a
// message; Clear empties the list.
TEST(RecentWorlds, TheFileMenuListsWhatWasOpenedAcrossRuns) {
  ShellFixture f;
  const auto first = f.WriteWorld("first.qor");
  const auto second = f.WriteWorld("second.qor");
  f.Open(first);
  f.Open(second);
  f.Open(first);

  f.MakeWindow();
  QMenu* recent = f.window->findChild<QMenu*>("mnuFileRecent");
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  QList<QAction*> entries = recent->actions();
  ASSERT_GE(entries.size(), 2);
  EXPECT_EQ(entries[0]->data().toString(), Path(first));
  EXPECT_EQ(entries[1]->data().toString(), Path(second));

  std::filesystem::remove(second);
  entries[1]->trigger();
  f.Passes(1);
  ASSERT_FALSE(f.platform.messageBoxes.empty());
  EXPECT_EQ(f.platform.messageBoxes.back().title, "Recent Worlds");
  emit recent->aboutToShow();
  EXPECT_EQ(recent->actions()[0]->data().toString(), Path(first));
  EXPECT_TRUE(recent->actions()[1]->isSeparator());

  recent->findChild<QAction*>("mnuFileRecentClear")->trigger();
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_FALSE(recent->actions()[0]->isEnabled());
}

}  // namespace
}  // namespace tessaly
