// A source file as read: its name for messages, its text, and where each of its lines
// starts, so that finding a line costs no scan of the text before it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::authoring {

struct SourceDocument {
  SourceDocument(std::string file, std::string text);

  std::string file;
  std::string text;

  // Line n (1-based) without its line feed; nothing past the last line.
  std::string_view Line(int n) const;

 private:
  std::vector<std::size_t> lineStarts_;
};

}  // namespace tessaly::authoring
