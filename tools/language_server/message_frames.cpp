/*
 * Reads and writes messages on a byte stream, each a block of header lines, a blank line and a
 * body of the announced length. ReadFrame leaves the stream just behind what it consumed, so it
 * can be called in a loop. It tells apart the end of the stream, which gives nothing, and a bad
 * frame, which gives an error.
 */
#include "language_server/message_frames.h"

#include <cctype>
#include <charconv>

namespace tessaly::language_server {
namespace {

// One header line without its "\r\n"; nothing at the end of the stream.
std::optional<std::string> HeaderLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool NamedLength(const std::string& line) {
  constexpr std::string_view kName = "content-length:";
  if (line.size() < kName.size()) return false;
  for (std::size_t i = 0; i < kName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != kName[i]) return false;
  return true;
}

// Expects a line that NamedLength accepted, so the colon is there. For "Content-Length: 12" the
// number starts at index 16. A sign, trailing text such as "12 b" or a number too large for size_t
// gives nothing.
std::optional<std::size_t> LengthOf(const std::string& line) {
  std::size_t at = line.find(':') + 1;
  while (at < line.size() && line[at] == ' ') ++at;
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), length);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return length;
}

}  // namespace

std::optional<Frame> ReadFrame(std::istream& in) {
  std::optional<std::size_t> length;
  std::string error;
  bool any = false;
  while (true) {
    const auto line = HeaderLine(in);
    if (!line) return std::nullopt;
    if (line->empty()) {
      if (any) break;
      continue;  // blank lines between messages
    }
    any = true;
    if (NamedLength(*line)) {
      length = LengthOf(*line);
      if (!length) error = "the Content-Length header holds no number";
    }
  }
  if (!length) return Frame{{}, error.empty() ? "the message has no Content-Length header" : error};
  // Tested before the body is allocated, so that a huge announced length costs no memory. The body
  // is still skipped, or its bytes would be read as the next headers.
  if (*length > kMostMessageBytes) {
    in.ignore(static_cast<std::streamsize>(*length));
    return Frame{{}, "the message is larger than " + std::to_string(kMostMessageBytes) + " bytes"};
  }
  Frame frame;
  frame.body.resize(*length);
  in.read(frame.body.data(), static_cast<std::streamsize>(*length));
  // A short read means the stream ended inside the body, which counts as the end.
  if (static_cast<std::size_t>(in.gcount()) != *length) return std::nullopt;
  return frame;
}

void WriteFrame(std::ostream& out, const std::string& body) {
  out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out.flush();
}

}  // namespace tessaly::language_server
