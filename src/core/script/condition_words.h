// Reading the words of an "if" condition.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/case_fold.h"
#include "text/short_find.h"

namespace tessaly {

// The words of a condition. Unlike other word lists nothing is appended, so a word at the
// very end of the line reads as empty, and taking a word always uses up one character more.
class ConditionWords {
 public:
  explicit ConditionWords(std::string_view text) : text_(text) {}
  std::string_view Take() {
    const auto blank = FindInShort(text_, ' ', used_);
    std::string_view word;
    if (blank != std::string_view::npos) word = text_.substr(used_, blank - used_);
    used_ = std::min(text_.size(), used_ + word.size() + 1);
    return word;
  }
  // A following "then " is used up with the condition's own words.
  void TakeThen() {
    const std::string_view next = text_.substr(used_);
    if (next.size() >= 5 && EqualIgnoringCase(next.substr(0, 5), "then ")) used_ += 5;
  }
  // Whether the next word is followed by a blank; one that is not reads as empty.
  bool NextWordEnds() const { return FindInShort(text_, ' ', used_) != std::string_view::npos; }
  std::size_t Used() const { return used_; }

 private:
  std::string_view text_;
  std::size_t used_ = 0;
};

// The words that select a condition, letter case aside; any other word tests a flag.
enum class ConditionKeyword { kAlligned, kAny, kBlocked, kContact, kNot, kFlag };

constexpr ConditionKeyword ConditionKeywordOf(std::string_view word) {
  if (EqualIgnoringCase(word, "alligned")) return ConditionKeyword::kAlligned;
  if (EqualIgnoringCase(word, "any")) return ConditionKeyword::kAny;
  if (EqualIgnoringCase(word, "blocked")) return ConditionKeyword::kBlocked;
  if (EqualIgnoringCase(word, "contact")) return ConditionKeyword::kContact;
  if (EqualIgnoringCase(word, "not")) return ConditionKeyword::kNot;
  return ConditionKeyword::kFlag;
}

}  // namespace tessaly
