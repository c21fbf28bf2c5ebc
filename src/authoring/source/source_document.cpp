/*
 * Indexes the line starts of a text once, when it is built, so that Line can cut out a line by its
 * number.
 */
#include "source/source_document.h"

#include <algorithm>
#include <utility>

namespace tessaly::authoring {

SourceDocument::SourceDocument(std::string file_, std::string text_)
    : file(std::move(file_)), text(std::move(text_)) {
  lineStarts_.push_back(0);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    lineStarts_.push_back(at + 1);
}

std::string_view SourceDocument::Line(int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > lineStarts_.size()) return {};
  const std::size_t start = lineStarts_[static_cast<std::size_t>(n - 1)];
  const std::size_t end = std::min(text.find('\n', start), text.size());
  return std::string_view(text).substr(start, end - start);
}

}  // namespace tessaly::authoring
