#include "desktop/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cassert>
#include <cerrno>

namespace tessaly {

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end the handler writes to. A handler cannot be given anything, so this one
// value lives outside the objects; -1 while no QuitSignals exists.
volatile sig_atomic_t writeEnd = -1;

// Only what is safe inside a signal handler: one byte into a pipe that never blocks (a
// full pipe already holds a quit), and errno as it was.
void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
  assert(writeEnd == -1 && "only one QuitSignals at a time");
  if (pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  writeEnd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Arrived(); });
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Calls the signal interrupts go on as if it had not come.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    sigaction(kQuitSignals[i], &action, &before_[i]);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    sigaction(kQuitSignals[i], &before_[i], nullptr);
  writeEnd = -1;
  delete notifier_;
  close(pipe_[0]);
  close(pipe_[1]);
}

void QuitSignals::Arrived() {
  // However many signals came, they ask for one quit.
  char bytes[64];
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (quitting_) return;
  quitting_ = true;
  quit_();
  quitting_ = false;
}

}  // namespace tessaly
