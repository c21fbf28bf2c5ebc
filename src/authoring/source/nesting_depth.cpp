#include "source/nesting_depth.h"

namespace tessaly::authoring {
namespace {

bool IsBareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

bool EndsBareValue(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ']' || c == '}' ||
         c == '#';
}

// Reads a document as the TOML reader does, only as far as it must to know how deep each
// key and value lies: strings and comments are stepped over whole, so their dots and
// brackets count for nothing. What is not TOML is stepped over too: the reader reports it.
// The scan recurses only into lists and inline tables, and stops at the first that lies too
// deep.
class NestingScan {
 public:
  explicit NestingScan(std::string_view text) : text_(text) {}

  std::optional<TooDeep> Run() {
    while (!found_ && at_ < text_.size()) Expression();
    return found_;
  }

 private:
  char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }

  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++at_;
  }

  void SkipComment() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  }

  // Blanks, line breaks and comments, as a list may hold between its values.
  void SkipSpace() {
    for (;;) {
      SkipBlanks();
      if (Peek() == '#') {
        SkipComment();
      } else if (Peek() == '\n') {
        ++at_;
        ++line_;
      } else if (Peek() == '\r') {
        ++at_;
      } else {
        return;
      }
    }
  }

  // A string of any of the four kinds, from its opening quote to its closing one.
  void SkipString() {
    const char quote = Peek();
    const bool escapes = quote == '"';
    const bool multiLine = Peek(1) == quote && Peek(2) == quote;
    at_ += multiLine ? 3 : 1;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        if (!multiLine) return;
        ++line_;
      } else if (escapes && c == '\\') {
        ++at_;
        if (Peek() == '\n') ++line_;
      } else if (c == quote && !multiLine) {
        ++at_;
        return;
      } else if (c == quote && Peek(1) == quote && Peek(2) == quote) {
        at_ += 3;
        // Up to two quotes more belong to the text, before the closing three.
        for (int extra = 0; extra < 2 && Peek() == quote; ++extra) ++at_;
        return;
      }
      if (at_ < text_.size()) ++at_;
    }
  }

  // The parts of a key: bare words or quoted strings, joined by dots.
  int KeyParts() {
    int parts = 0;
    for (;;) {
      SkipBlanks();
      const char c = Peek();
      if (c == '"' || c == '\'') {
        SkipString();
      } else if (IsBareKeyCharacter(c)) {
        while (IsBareKeyCharacter(Peek())) ++at_;
      } else {
        return parts;
      }
      ++parts;
      SkipBlanks();
      if (Peek() != '.') return parts;
      ++at_;
    }
  }

  void Check(int depth, int parts, int line) {
    if (depth <= kDeepestNesting || found_) return;
    const std::string what = parts > kDeepestNesting
                                 ? "a key of " + std::to_string(parts) + " parts is too deep"
                                 : "the keys, tables and lists here nest too deep";
    found_ = TooDeep{line, what + ": a world source nests them at most " +
                               std::to_string(kDeepestNesting) + " levels deep"};
  }

  // A line of the document: a table header, or a key and its value.
  void Expression() {
    SkipBlanks();
    const char c = Peek();
    if (c == '\n') {
      ++at_;
      ++line_;
      return;
    }
    if (c == '#') {
      SkipComment();
      return;
    }
    if (c == '[') {
      Header();
      return;
    }
    const int line = line_;
    const std::size_t start = at_;
    const int parts = KeyParts();
    if (at_ == start) {
      ++at_;  // the closing brackets of a header, or what is no TOML
      return;
    }
    Check(base_ + parts, parts, line);
    SkipBlanks();
    if (Peek() != '=') return;
    ++at_;
    Value(base_ + parts);
  }

  // [a.b] or [[a.b]]: the keys after it lie below it, an element of a list of tables one
  // level lower still.
  void Header() {
    const int line = line_;
    ++at_;
    const bool list = Peek() == '[';
    if (list) ++at_;
    const int parts = KeyParts();
    base_ = parts + (list ? 1 : 0);
    Check(base_, parts, line);
  }

  // The value of a key that lies `depth` deep.
  void Value(int depth) {
    if (found_) return;
    SkipBlanks();
    const char c = Peek();
    if (c == '"' || c == '\'') {
      SkipString();
    } else if (c == '{') {
      InlineTable(depth);
    } else if (c == '[') {
      List(depth);
    } else {
      while (at_ < text_.size() && !EndsBareValue(text_[at_])) ++at_;
    }
  }

  void List(int depth) {
    ++at_;
    Check(depth + 1, 0, line_);
    while (!found_) {
      SkipSpace();
      if (Peek() == ']') {
        ++at_;
        return;
      }
      Value(depth + 1);
      SkipSpace();
      if (Peek() == ',')
        ++at_;
      else if (Peek() != ']')
        return;
    }
  }

  void InlineTable(int depth) {
    ++at_;
    while (!found_) {
      SkipSpace();
      if (Peek() == '}') {
        ++at_;
        return;
      }
      const int line = line_;
      const std::size_t start = at_;
      const int parts = KeyParts();
      if (at_ == start) return;
      Check(depth + parts, parts, line);
      SkipBlanks();
      if (Peek() != '=') return;
      ++at_;
      Value(depth + parts);
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
      } else if (Peek() != '}') {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  int base_ = 0;  // how deep the table of the last header lies
  std::optional<TooDeep> found_;
};

}  // namespace

std::optional<TooDeep> FindTooDeepNesting(std::string_view text) {
  return NestingScan(text).Run();
}

}  // namespace tessaly::authoring
