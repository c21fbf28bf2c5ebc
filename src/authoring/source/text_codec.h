// The texts of a world (names, messages, flags, programs, tile art) as a source shows them:
// each byte as the character the screen draws for it in the PC code page, in UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format/result.h"

namespace tessaly::authoring {

// The UTF-8 of one byte, and of a text of bytes.
std::string CharacterOf(std::uint8_t byte);
std::string ShownText(std::string_view bytes);

// One character read from UTF-8 text: its code point and how many bytes it took; nothing
// for a malformed sequence.
struct ReadCharacter {
  char32_t codePoint = 0;
  std::size_t size = 0;
};
[[nodiscard]] std::optional<ReadCharacter> NextCharacter(std::string_view text);

// The byte a character stands for: its place in the code page, or for the control
// characters that the code page shows as pictures, the control code itself (a tab typed
// in a program is the byte 9). Nothing for a character the code page does not have.
// A line break in a text is read by StoredText, not here.
[[nodiscard]] std::optional<std::uint8_t> ByteOfCharacter(char32_t codePoint);

// The byte that ends a line of a program, a scroll or any other text of the game.
inline constexpr char kLineEnd = '\r';

// The bytes of a UTF-8 text; refused at the first character that has none ("the character
// "€" is not in the PC code page"). A line break is the game's line end, the carriage
// return (a carriage return and line feed are one break); the line feed byte is its
// picture, ◙, as every other byte is its own.
Result<std::string> StoredText(std::string_view text);

// The UTF-8 of a code point.
std::string Utf8(char32_t codePoint);

}  // namespace tessaly::authoring
