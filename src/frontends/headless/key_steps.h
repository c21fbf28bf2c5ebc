// The steps of a key script or a recording. A soak script or a long game holds millions of
// them, so the list keeps each one packed into a few bytes and unpacks them one at a time
// as it is walked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace tessaly {

struct KeyStep {
  // Rewind goes back `count` ticks; StateSave and StateLoad keep the state in the slot
  // named `text`, and put it back.
  enum class Kind { Hold, Answer, Cheat, Rewind, StateSave, StateLoad };
  Kind kind = Kind::Hold;
  long count = 0;         // Hold: game ticks; Rewind: ticks back
  std::vector<int> keys;  // Hold: virtual-key codes
  std::string text;       // Answer: the path; Cheat: the typed text; StateSave, StateLoad: the slot
  int line = 0;           // line number in the script, from 1
  // Hold: keys of `keys` released and pressed again as the step starts, though the step
  // before held them: a second press that the game tells from a key held on.
  std::vector<int> again = {};
};

// The most ticks one step holds: a line of a key script or a recording may say no more.
inline constexpr long kMostTicksPerStep = 100'000'000;

class KeySteps {
 public:
  // Walks the steps in order; what it points to is its own copy, valid until it moves on.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = KeyStep;
    using difference_type = std::ptrdiff_t;
    using pointer = const KeyStep*;
    using reference = const KeyStep&;

    Iterator() = default;
    reference operator*() const { return step_; }
    pointer operator->() const { return &step_; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return at_ == other.at_; }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    friend class KeySteps;
    Iterator(const std::uint8_t* at, const std::uint8_t* end);
    void Unpack();

    const std::uint8_t* at_ = nullptr;  // the packed step unpacked into `step_`
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    KeyStep step_;
    // The keys of the last hold met, for a hold that holds them again.
    std::vector<int> heldKeys_, heldAgain_;
  };

  // Keeps the step as the game plays it: of `again`, only the keys the step holds; a key
  // code past the 256 of the key table names no key and is not kept.
  void push_back(const KeyStep& step);
  // Adds ticks to the last step, a Hold.
  void LengthenLast(long ticks);
  // The last step, as a walk would show it.
  const KeyStep& back() const { return last_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Iterator begin() const { return Iterator(bytes_.data(), bytes_.data() + bytes_.size()); }
  Iterator end() const {
    return Iterator(bytes_.data() + bytes_.size(), bytes_.data() + bytes_.size());
  }
  // The ticks of all the holds together.
  std::int64_t Ticks() const { return ticks_; }
  // Gives back the room reserved for steps to come, once there are none.
  void ShrinkToFit() { bytes_.shrink_to_fit(); }
  // The memory the packed steps take.
  std::size_t Capacity() const { return bytes_.capacity(); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
  std::int64_t ticks_ = 0;
  KeyStep last_;
  std::size_t lastCountAt_ = 0;  // where the last hold's count is packed: the end of its bytes
  std::vector<int> heldKeys_, heldAgain_;  // of the last hold
};

}  // namespace tessaly
