#include "desktop/loop_driver.h"

#include <cassert>

#include "play/main_loop.h"
#include "state/game.h"

namespace tessaly {

LoopDriver::LoopDriver(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { RunOnePass(); });
}

void LoopDriver::Queue(std::function<void()> command) {
  queue_.push_back(std::move(command));
  if (!timer_.isActive()) timer_.start(0);
}

void LoopDriver::RunOnePass() {
  assert(game_);
  if (inPass_) return;
  inPass_ = true;
  nextInterval_ = 10;
  if (!(queue_.empty() && insteadOfPass && insteadOfPass())) RunPass(*game_);
  inPass_ = false;
  if (game_->loop.quitRequested) {
    timer_.stop();
    if (onQuit) onQuit();
    return;
  }
  if (afterPass) afterPass();
  Schedule();
}

void LoopDriver::ProcessPendingEvents() {
  // A command may queue another; that one waits for the next pass.
  if (beforeEvents) beforeEvents();
  std::deque<std::function<void()>> due;
  due.swap(queue_);
  commandsRan_ = !due.empty();
  for (auto& command : due) {
    command();
    if (game_->loop.quitRequested) return;
  }
}

void LoopDriver::SetHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  if (game_ && !inPass_) Schedule();
}

// Before any world is loaded nothing moves, so the timer only runs for queued commands.
void LoopDriver::Schedule() {
  if ((held_ || !game_->loop.entered) && queue_.empty()) {
    timer_.stop();
    return;
  }
  const int interval = queue_.empty() && !fast_ ? nextInterval_ : 0;
  if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

}  // namespace tessaly
