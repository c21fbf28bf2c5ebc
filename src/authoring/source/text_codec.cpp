/*
 * Converts between the game's bytes and UTF-8. ShownText maps each byte through the code page
 * table and encodes it; StoredText goes the other way, decoding a character, looking up its byte
 * and stopping at the first failure. The reverse table is derived from the forward one, so the two
 * directions rest on the same data.
 */
#include "source/text_codec.h"

#include <array>
#include <unordered_map>

#include "pixels/cp437_unicode.h"

namespace tessaly::authoring {
namespace {

// Built once, at the first call, and shared afterwards. If two bytes had the same character, the
// higher byte would win, as it is entered last.
const std::unordered_map<char32_t, std::uint8_t>& BytesOfCharacters() {
  static const auto table = [] {
    std::unordered_map<char32_t, std::uint8_t> bytes;
    for (int b = 0; b < 256; ++b)
      bytes[kCp437ToUnicode[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
    return bytes;
  }();
  return table;
}

// The game ends a line with a carriage return alone; a source's line break is that, be it
// a line feed, a carriage return and a line feed, or a carriage return. Returns the bytes
// the break takes at the front of `text`, 0 for none.
std::size_t LineBreakAt(std::string_view text) {
  // The pair has to be tested before the single characters, or one break would count as two.
  if (text.starts_with("\r\n")) return 2;
  return text.starts_with('\n') || text.starts_with('\r') ? 1 : 0;
}

}  // namespace

// The branch sets the number of bytes, and each byte after the first carries six bits: U+25D9
// becomes E2 97 99.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string CharacterOf(std::uint8_t byte) {
  return Utf8(kCp437ToUnicode[byte]);
}

std::string ShownText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) out += CharacterOf(static_cast<std::uint8_t>(c));
  return out;
}

std::optional<ReadCharacter> NextCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The high bits of the first byte give the length of the sequence, and its low bits start the
  // code point.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t size = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    return ReadCharacter{lead, 1};
  } else if ((lead & 0xE0) == 0xC0) {
    size = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the text is malformed; this also keeps the loop below inside
  // the text.
  if (text.size() < size) return std::nullopt;
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  return ReadCharacter{c, size};
}

std::optional<std::uint8_t> ByteOfCharacter(char32_t c) {
  const auto& table = BytesOfCharacters();
  // The table comes first, so a control code is taken as itself only when the code page has no
  // such character.
  if (const auto found = table.find(c); found != table.end()) return found->second;
  if (c < 0x20 || c == 0x7F) return static_cast<std::uint8_t>(c);
  return std::nullopt;
}

Result<std::string> StoredText(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    // Breaks are taken before the lookup, which would turn a line feed into byte 10 instead of the
    // game's line end.
    if (const std::size_t lineBreak = LineBreakAt(text)) {
      bytes += kLineEnd;
      text.remove_prefix(lineBreak);
      continue;
    }
    const auto read = NextCharacter(text);
    const auto byte = read ? ByteOfCharacter(read->codePoint) : std::nullopt;
    if (!byte) {
      // A malformed sequence has no code point to quote, so the message carries its first byte as
      // it stands.
      const std::string bad = read ? Utf8(read->codePoint) : std::string(text.substr(0, 1));
      return Failure{"the character \"" + bad + "\" is not in the PC code page"};
    }
    bytes += static_cast<char>(*byte);
    text.remove_prefix(read->size);
  }
  return bytes;
}

}  // namespace tessaly::authoring
