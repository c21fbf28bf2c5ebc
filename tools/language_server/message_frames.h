// JSON-RPC messages as the Language Server Protocol frames them on a stream: a
// "Content-Length: N" header, a blank line, then N bytes of JSON.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace tessaly::language_server {

// The most one message may hold; a larger one is refused and passed over.
inline constexpr std::size_t kMostMessageBytes = 256 * std::size_t{1024 * 1024};

struct Frame {
  std::string body;
  std::string error;  // why the frame could not be read; the body is empty then
};

// The next frame; nothing at the end of the stream. A frame with a bad header is passed
// over up to the next blank line and comes back with its error, so the reading goes on.
std::optional<Frame> ReadFrame(std::istream& in);
void WriteFrame(std::ostream& out, const std::string& body);

}  // namespace tessaly::language_server
