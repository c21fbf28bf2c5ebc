// The main loop inside Qt's event loop: one repeating timer runs the passes, and commands
// from the window wait in a queue for the event step of the next pass.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>

#include "state/platform_seams.h"

namespace tessaly {

struct Game;

class LoopDriver : public QObject, public EventPump {
 public:
  explicit LoopDriver(QObject* parent = nullptr);
  void Attach(Game& game) { game_ = &game; }

  // Runs `command` in the event step of the next pass, never in the middle of a tick.
  void Queue(std::function<void()> command);
  // One pass, unless a pass is already running: a modal box or dialog opened by a pass runs
  // Qt's event loop, whose timer events must not start a second pass inside it.
  void RunOnePass();
  bool InPass() const { return inPass_; }
  // A held loop runs no ticks of its own; queued commands still get their pass.
  void SetHeld(bool held);
  bool Held() const { return held_; }
  bool TimerActive() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }

  void ProcessPendingEvents() override;
  // Sets the time to the next pass: the event loop waits, it never blocks.
  void Sleep(int milliseconds) override { nextInterval_ = milliseconds; }
  void ShowCheatConsole() override {
    if (onShowCheatConsole) onShowCheatConsole();
  }
  void KeysPolled(const std::array<bool, 256>& keys) override {
    if (onKeysPolled) onKeysPolled(keys);
  }
  void EventsHandled() override {
    if (onEventsHandled) onEventsHandled(commandsRan_);
  }
  // Fast passes wait for nothing but Qt's own events (a replay watched at speed).
  void SetFast(bool fast) { fast_ = fast; }

  std::function<void()> onShowCheatConsole;
  // The game asked to end (Q or Escape outside play).
  std::function<void()> onQuit;
  // Runs after every pass, once the game's state has settled.
  std::function<void()> afterPass;
  // Runs at the start of each pass's event step, before the queued commands.
  std::function<void()> beforeEvents;
  std::function<void(const std::array<bool, 256>&)> onKeysPolled;
  // A pass goes on to its work; true when commands of the queue ran in its events.
  std::function<void(bool commandsRan)> onEventsHandled;
  // Asked before each pass with nothing queued: true when it did something else in the
  // pass's place (a step back in time), so the pass does not run.
  std::function<bool()> insteadOfPass;

 private:
  void Schedule();
  Game* game_ = nullptr;
  QTimer timer_;
  bool inPass_ = false;
  bool held_ = false;
  bool fast_ = false;
  bool commandsRan_ = false;
  int nextInterval_ = 0;
  std::deque<std::function<void()>> queue_;
};

}  // namespace tessaly
