// Placeholders until the reading rules are built: they read nothing and find nothing.
#include "script/text_reading.h"

namespace tessaly {

char LowerAscii(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}
char UpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = LowerAscii(ch);
  return out;
}
std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = UpperAscii(ch);
  return out;
}

std::string CommandWord(std::string_view) {
  return {};
}
std::string_view CommandRest(std::string_view line) {
  return line;
}

WordReader::WordReader(std::string_view text, bool appendBlank) : text_(text) {
  if (appendBlank) text_ += ' ';
}
std::string WordReader::Next() {
  return {};
}

std::int16_t ReadNumber(std::string_view) {
  return 0;
}
int LookUpElement(std::string_view) {
  return -1;
}
int LookUpColour(std::string_view) {
  return -1;
}
int LookUpCounter(std::string_view) {
  return -1;
}
bool IsDirectionWord(std::string_view) {
  return false;
}

}  // namespace tessaly
