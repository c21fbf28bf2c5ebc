#include "support/json_reader.h"

#include <cstdlib>

#include "display/cp437_unicode.h"

namespace tessaly::testing {

namespace {

// The byte a \uXXXX escape of the runner stands for: a line end or code 0 as it is, any
// other character as the code page 437 code that shows it.
std::optional<unsigned char> CodePageByte(long code) {
  if (code == 0 || code == '\r' || code == '\n') return static_cast<unsigned char>(code);
  for (std::size_t byte = 1; byte < kCp437ToUnicode.size(); ++byte)
    if (kCp437ToUnicode[byte] == code) return static_cast<unsigned char>(byte);
  return std::nullopt;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Json> Document() {
    auto value = Value();
    SkipBlanks();
    if (!value || pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
  }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  std::optional<Json> Value() {
    SkipBlanks();
    if (pos_ >= text_.size()) return std::nullopt;
    Json v;
    const char c = text_[pos_];
    if (c == '{') return Object();
    if (c == '[') return Array();
    if (c == '"') {
      auto s = String();
      if (!s) return std::nullopt;
      v.type = Json::Type::String;
      v.text = *s;
      return v;
    }
    if (Word("true")) {
      v.type = Json::Type::Bool;
      v.boolean = true;
      return v;
    }
    if (Word("false")) {
      v.type = Json::Type::Bool;
      return v;
    }
    if (Word("null")) return v;
    return Number();
  }

  std::optional<Json> Number() {
    const std::string rest(text_.substr(pos_, 40));
    char* end = nullptr;
    const double number = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nullopt;
    pos_ += static_cast<std::size_t>(end - rest.c_str());
    Json v;
    v.type = Json::Type::Number;
    v.number = number;
    return v;
  }

  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return std::nullopt;
      const char e = text_[pos_++];
      const std::string_view simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
      if (const auto i = simple.find(e); i != std::string_view::npos) {
        out += meant[i];
      } else if (e == 'u' && pos_ + 4 <= text_.size()) {
        const long code = std::strtol(std::string(text_.substr(pos_, 4)).c_str(), nullptr, 16);
        pos_ += 4;
        const auto byte = CodePageByte(code);
        if (!byte) return std::nullopt;  // the runner never writes such escapes
        out += static_cast<char>(*byte);
      } else {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<Json> Array() {
    Take('[');
    Json v;
    v.type = Json::Type::Array;
    if (Take(']')) return v;
    do {
      auto item = Value();
      if (!item) return std::nullopt;
      v.items.push_back(std::move(*item));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return v;
  }

  std::optional<Json> Object() {
    Take('{');
    Json v;
    v.type = Json::Type::Object;
    if (Take('}')) return v;
    do {
      SkipBlanks();
      auto key = String();
      if (!key || !Take(':')) return std::nullopt;
      auto value = Value();
      if (!value || v.members.count(*key)) return std::nullopt;
      v.keyOrder.push_back(*key);
      v.members.emplace(*key, std::move(*value));
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return v;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  return Reader(text).Document();
}

}  // namespace tessaly::testing
