// Bytes as a recording: it is read or refused with a reason, and what is read writes a
// text that reads back to the same recording.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "headless/replay_file.h"

using namespace tessaly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const RecordingRead read =
      ReadRecording(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) {
    if (read.reason().empty()) std::abort();
    return 0;
  }
  const std::string text = RecordingText(*read);
  const RecordingRead again = ReadRecording(text);
  if (!again || RecordingText(*again) != text) std::abort();
  return 0;
}
