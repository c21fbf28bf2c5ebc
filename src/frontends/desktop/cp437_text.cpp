/*
 * Converts between code page 437 bytes and Qt text through one shared table, by index one way and
 * by search the other.
 */
#include "desktop/cp437_text.h"

#include "pixels/cp437_unicode.h"

namespace tessaly {

QString Cp437Text(std::string_view text, LineEnds ends) {
  const bool anyEnd = ends == LineEnds::Any;
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code == '\r') {
      // The line feed of a CR LF pair is skipped, so the pair makes one new line and not two.
      if (anyEnd && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.append('\n');
    } else if (code == '\n' && anyEnd) {
      out.append('\n');
    } else if (code == 0) {
      out.append(' ');
    } else {
      out.append(QChar(kCp437ToUnicode[code]));
    }
  }
  return out;
}

std::string Cp437Bytes(const QString& text, char lineEnd) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    if (c == QChar('\n')) {
      out.push_back(lineEnd);
      continue;
    }
    char code = '?';
    // The search starts at 1, so it never yields code 0, which Cp437Text shows as a blank.
    for (std::size_t k = 1; k < kCp437ToUnicode.size(); ++k) {
      if (kCp437ToUnicode[k] == c.unicode()) {
        code = static_cast<char>(k);
        break;
      }
    }
    out.push_back(code);
  }
  return out;
}

}  // namespace tessaly
