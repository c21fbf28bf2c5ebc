// Reading program text: command words, word lists, numbers and the name lists.
#include "text/text_reading.h"

#include <cmath>
#include <cstdint>

#include "format/catalogue.h"
#include "text/short_find.h"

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

std::string CommandWord(std::string_view line) {
  return LowerAscii(CommandWordAsWritten(line));
}

std::string_view CommandWordAsWritten(std::string_view line) {
  if (line.empty()) return {};
  const auto blank = FindInShort(line, ' ');
  if (blank == std::string_view::npos) return line.substr(1);
  if (blank == 0) return {};
  return line.substr(1, blank - 1);
}

std::string_view CommandRest(std::string_view line) {
  const auto blank = FindInShort(line, ' ');
  if (blank == std::string_view::npos) return line;
  return line.substr(blank + 1);
}

WordReader::WordReader(std::string_view text, bool appendBlank)
    : text_(text), appendBlank_(appendBlank) {}

std::string WordReader::Next() {
  return std::string(NextView());
}

std::string_view WordReader::NextView() {
  if (ended_ || consumed_ >= Size()) {
    ended_ = true;
    return {};
  }
  // A word is what stands before the next blank; with no blank left it reads as empty.
  auto blank = FindInShort(text_, ' ', consumed_);
  if (blank == std::string_view::npos) {
    if (!appendBlank_) {
      ended_ = true;
      return {};
    }
    blank = text_.size();
  }
  const std::string_view word = text_.substr(consumed_, blank - consumed_);
  consumed_ = blank + 1;
  if (word.empty()) ended_ = true;
  return word;
}

std::string_view WordReader::Remaining() const {
  if (!appendBlank_) return text_.substr(consumed_);
  if (withBlank_.empty()) {
    withBlank_.assign(text_);
    withBlank_ += ' ';
  }
  return std::string_view(withBlank_).substr(consumed_);
}

namespace {

constexpr double kLowest = -32768.0;
constexpr double kHighest = 32767.0;

std::int16_t ClampToInt16(double value) {
  if (std::isnan(value)) return 0;
  // Clamp before rounding so that huge values never overflow the integer conversion.
  if (value <= kLowest) return static_cast<std::int16_t>(kLowest);
  if (value >= kHighest) return static_cast<std::int16_t>(kHighest);
  const long rounded = RoundHalfEven(value);
  if (rounded < -32768) return -32768;
  if (rounded > 32767) return 32767;
  return static_cast<std::int16_t>(rounded);
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

int DigitValue(char ch, int base) {
  int value = -1;
  if (IsDigit(ch)) value = ch - '0';
  const char lower = LowerAscii(ch);
  if (lower >= 'a' && lower <= 'f') value = lower - 'a' + 10;
  return value < base ? value : -1;
}

// "&H" and "&O" integers: a value that fits 16 bits is a 16-bit two's complement number,
// one that fits 32 bits a 32-bit one; anything longer saturates.
double ReadRadixInteger(std::string_view digits, int base) {
  std::uint64_t value = 0;
  bool saturated = false;
  std::size_t i = 0;
  for (; i < digits.size(); ++i) {
    const int d = DigitValue(digits[i], base);
    if (d < 0) break;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (value > 0xFFFFFFFFu) saturated = true;
    if (saturated) value = 0x100000000u;
  }
  if (saturated) return kHighest;
  if (value <= 0xFFFFu) return static_cast<double>(static_cast<std::int16_t>(value));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Decimal number: sign, digits with at most one point, exponent with E or D.
double ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Up to 19 significant digits are kept exactly; the rest only shift the exponent.
  std::uint64_t mantissa = 0;
  int kept = 0;
  long exponent = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(ch)) break;
    if (kept < 19) {
      if (mantissa != 0 || ch != '0') ++kept;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
      if (point) --exponent;
    } else if (!point) {
      ++exponent;
    }
  }
  if (i < text.size() && (LowerAscii(text[i]) == 'e' || LowerAscii(text[i]) == 'd')) {
    ++i;
    bool exponentNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exponentNegative = text[i] == '-';
      ++i;
    }
    long written = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (written < 100000) written = written * 10 + (text[i] - '0');
    }
    exponent += exponentNegative ? -written : written;
  }
  double value = static_cast<double>(mantissa);
  if (mantissa != 0) {
    if (exponent > 400) {
      value = HUGE_VAL;
    } else if (exponent < -400) {
      value = 0;
    } else if (exponent < 0) {
      value /= std::pow(10.0, static_cast<double>(-exponent));
    } else if (exponent > 0) {
      value *= std::pow(10.0, static_cast<double>(exponent));
    }
  }
  return negative ? -value : value;
}

int RoundedOrNotFound(const std::optional<int>& found) {
  return found ? *found : -1;
}

}  // namespace

std::int16_t ReadNumber(std::string_view text) {
  // Most numbers in programs are a few plain digits, whose value needs no conversion.
  if (!text.empty() && text.size() <= 4) {
    int value = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i == text.size()) return static_cast<std::int16_t>(value);
  }
  // Blanks are skipped wherever they stand, even inside the number. Numbers are short:
  // a stack buffer serves them, and only a long text needs the heap.
  char small[32];
  std::string large;
  char* out = small;
  if (text.size() > sizeof small) {
    large.resize(text.size());
    out = large.data();
  }
  std::size_t length = 0;
  for (char ch : text) {
    if (ch != ' ') out[length++] = ch;
  }
  const std::string_view packed(out, length);
  if (packed.size() >= 2 && packed[0] == '&') {
    const char kind = LowerAscii(packed[1]);
    if (kind == 'h') return ClampToInt16(ReadRadixInteger(packed.substr(2), 16));
    if (kind == 'o') return ClampToInt16(ReadRadixInteger(packed.substr(2), 8));
  }
  return ClampToInt16(ReadDecimal(packed));
}

int LookUpElement(std::string_view word) {
  const int id = RoundedOrNotFound(LookupElement(word));
  return id > kSegment ? -1 : id;
}

int LookUpColour(std::string_view word) {
  return RoundedOrNotFound(LookupColor(word));
}

int LookUpCounter(std::string_view word) {
  // A partial word can round past the last counter ("es" inside "torches" gives 5).
  const int index = RoundedOrNotFound(LookupCounter(word));
  return index > 4 ? -1 : index;
}

bool IsDirectionWord(std::string_view word) {
  static constexpr std::string_view kDirectionWords =
      "n       s       e       w       north   south   east    west    seek    opp     "
      "rndns   rndne   rndp    cw      ccw     rndew   ";
  return kDirectionWords.find(LowerAscii(word)) != std::string_view::npos;
}

}  // namespace tessaly
