// The signals that end the program from outside become one quit in the event loop.
#include "desktop/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QTest>
#include <cstring>

namespace tessaly {
namespace {

// However often a signal comes, before the loop runs or while the quit asks about an unsaved
// world (a loop of its own), it asks for one quit, never inside the handler; the handler
// from before is back once the watcher has gone.
TEST(QuitSignals, EachEndingSignalAsksForOneQuitInTheEventLoop) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    int quits = 0;
    {
      QuitSignals watcher([&quits, signal] {
        ++quits;
        raise(signal);
        QTest::qWait(50);
      });
      ASSERT_TRUE(watcher.Watching());
      raise(signal);
      raise(signal);
      EXPECT_EQ(quits, 0);
      EXPECT_TRUE(QTest::qWaitFor([&quits] { return quits > 0; }, 5000));
      QTest::qWait(50);
      EXPECT_EQ(quits, 1);
    }
    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
  }
}

}  // namespace
}  // namespace tessaly
