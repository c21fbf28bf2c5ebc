// The signals that end a program from outside (kill, a logout or a shutdown, Ctrl+C in its
// terminal, the terminal closed) made into a quit inside Qt's event loop, so the program
// ends as File > Quit ends it and keeps what Quit keeps.
#pragma once

#include <signal.h>
#include <QObject>
#include <array>
#include <functional>

class QSocketNotifier;

namespace tessaly {

class QuitSignals : public QObject {
 public:
  // From now on SIGTERM, SIGINT and SIGHUP run `quit` in the event loop instead of ending
  // the program at once; one at a time, so a signal that comes while `quit` runs (asking
  // about an unsaved world) is let go. Only one may exist at a time.
  explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
  // The handlers from before are put back.
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // False when the signals could not be taken: they end the program as before.
  bool Watching() const { return notifier_ != nullptr; }

 private:
  void Arrived();

  std::function<void()> quit_;
  std::array<int, 2> pipe_{-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  std::array<struct sigaction, 3> before_{};
  bool quitting_ = false;
};

}  // namespace tessaly
