#include "support/json_reader.h"

#include <cstdio>
#include <stdexcept>

#include "pixels/cp437_unicode.h"

namespace tessaly::testing {

namespace {

unsigned char CodePageByte(char32_t code) {
  if (code == 0 || code == '\r' || code == '\n') return static_cast<unsigned char>(code);
  for (std::size_t byte = 1; byte < kCp437ToUnicode.size(); ++byte)
    if (kCp437ToUnicode[byte] == code) return static_cast<unsigned char>(byte);
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  throw std::invalid_argument(std::string("no code page 437 code shows ") + name);
}

// The code point that starts at text[at] (valid UTF-8, as the parser checked), and its length.
std::pair<char32_t, std::size_t> CodePointAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return {code, length};
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string CodePageText(const Json& text) {
  const std::string& utf8 = text.get_ref<const std::string&>();
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [code, length] = CodePointAt(utf8, at);
    bytes += static_cast<char>(CodePageByte(code));
    at += length;
  }
  return bytes;
}

}  // namespace tessaly::testing
