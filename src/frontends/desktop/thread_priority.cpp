#include "desktop/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessaly {

namespace {

// Two nice levels, as "highest" is two levels above normal.
constexpr int kRaisedNice = -2;

}  // namespace

void ApplyThreadPriority(bool raised) {
  // On Linux a nice value set for a thread id applies to that thread only.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, thread, raised ? kRaisedNice : 0);
}

}  // namespace tessaly
