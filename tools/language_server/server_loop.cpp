#include "language_server/server_loop.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "language_server/language_server.h"
#include "language_server/message_frames.h"

namespace tessaly::language_server {
namespace {

// The frames read so far, handed from the reading thread to the serving one: a world is
// checked while the next keystrokes arrive, and a change that comes in the pause puts the
// check off.
class Inbox {
 public:
  void Put(std::optional<Frame> frame) {
    {
      const std::lock_guard lock(mutex_);
      if (frame)
        frames_.push_back(*std::move(frame));
      else
        ended_ = true;
    }
    ready_.notify_one();
  }

  // The next frame, nothing when `until` passed first, or the end of input.
  enum class Got { kFrame, kTime, kEnd };
  Got Take(std::optional<Clock::time_point> until, Frame& frame) {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return !frames_.empty() || ended_; };
    if (until)
      ready_.wait_until(lock, *until, ready);
    else
      ready_.wait(lock, ready);
    if (!frames_.empty()) {
      frame = std::move(frames_.front());
      frames_.pop_front();
      return Got::kFrame;
    }
    return ended_ ? Got::kEnd : Got::kTime;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Frame> frames_;
  bool ended_ = false;
};

}  // namespace

int RunLanguageServer(std::istream& in, std::ostream& out) {
  LanguageServer server([&out](const json& message) {
    // Texts the editor sent may hold bytes that are no UTF-8; they are replaced, not refused.
    WriteFrame(out, message.dump(-1, ' ', false, json::error_handler_t::replace));
  });
  // The reader stops at the end of input; after an exit it is left blocked on its read,
  // and the program ends under it: the inbox is its to share.
  const auto inbox = std::make_shared<Inbox>();
  std::thread reader([&in, inbox] {
    while (true) {
      std::optional<Frame> frame = ReadFrame(in);
      const bool end = !frame;
      inbox->Put(std::move(frame));
      if (end) return;
    }
  });
  reader.detach();
  while (!server.Exited()) {
    Frame frame;
    const Inbox::Got got = inbox->Take(server.NextDue(), frame);
    if (got == Inbox::Got::kEnd) break;
    if (got == Inbox::Got::kFrame) {
      if (frame.error.empty())
        server.Receive(frame.body);
      else
        server.ReceiveBadFrame(frame.error);
    }
    server.PublishDue(Clock::now());
  }
  return server.ExitStatus();
}

}  // namespace tessaly::language_server
