/*
 * ApplyChange edits the text in place: a change without a range replaces it all, and one with a
 * range has both ends turned into byte offsets by OffsetOf before anything is altered.
 */
#include "language_server/text_changes.h"

#include <algorithm>

namespace tessaly::language_server {
namespace {

// The byte of the text a protocol position stands at.
std::size_t OffsetOf(const std::string& text, const nlohmann::json& position,
                     language::PositionEncoding encoding) {
  const auto line = position.at("line").get<std::size_t>();
  std::size_t start = 0;
  for (std::size_t n = 0; n < line; ++n) {
    const std::size_t feed = text.find('\n', start);
    // Fewer lines than asked for: the place is held to the end.
    if (feed == std::string::npos) return text.size();
    start = feed + 1;
  }
  std::size_t end = std::min(text.find('\n', start), text.size());
  // The row leaves out its line ending: for "ab\r\n" the end moves from 3 to 2.
  if (end > start && text[end - 1] == '\r') --end;
  const std::string_view row = std::string_view(text).substr(start, end - start);
  return start + language::ByteOfColumn(row, position.at("character").get<std::size_t>(), encoding);
}

}  // namespace

void ApplyChange(std::string& text, const nlohmann::json& change,
                 language::PositionEncoding encoding) {
  const std::string& replacement = change.at("text").get_ref<const std::string&>();
  if (!change.contains("range")) {
    text = replacement;
    return;
  }
  const nlohmann::json& range = change["range"];
  const std::size_t start = OffsetOf(text, range.at("start"), encoding);
  // A range whose end lies before its start becomes an insertion at the start, as the length must
  // not wrap below zero.
  const std::size_t end = std::max(start, OffsetOf(text, range.at("end"), encoding));
  text.replace(start, end - start, replacement);
}

}  // namespace tessaly::language_server
