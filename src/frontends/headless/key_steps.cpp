#include "headless/key_steps.h"

#include <algorithm>
#include <cassert>

namespace tessaly {

namespace {

// A packed step starts with a byte holding its kind, whether a hold holds the very keys of
// the hold before it (which are then not packed again), and how many lines on from the step
// before it stands. A hold goes on with its keys, unless it repeats them, and ends with its
// count; an answer or a cheat goes on with its text. The numbers are packed seven bits a
// byte, low bits first, so a count below 128 takes one byte.
constexpr unsigned kKindBits = 0x03;
constexpr unsigned kRepeatsKeys = 0x04;
constexpr unsigned kGapShift = 3;
constexpr unsigned kLongGap = 31;  // the gap follows as a number of its own
// The kinds past the first three are packed as this kind and then their own number.
constexpr unsigned kLaterKind = 3;

void PutNumber(std::vector<std::uint8_t>& bytes, std::uint64_t number) {
  while (number >= 0x80) {
    bytes.push_back(static_cast<std::uint8_t>(number | 0x80));
    number >>= 7;
  }
  bytes.push_back(static_cast<std::uint8_t>(number));
}

std::uint64_t TakeNumber(const std::uint8_t*& at) {
  std::uint64_t number = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = *at++;
    number |= std::uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) return number;
  }
}

// A line gap of either sign as a small number: 0, -1, 1, -2 ... as 0, 1, 2, 3 ...
std::uint64_t Zigzag(std::int64_t gap) {
  return (static_cast<std::uint64_t>(gap) << 1) ^ static_cast<std::uint64_t>(gap >> 63);
}

std::int64_t Unzigzag(std::uint64_t number) {
  return static_cast<std::int64_t>(number >> 1) ^ -static_cast<std::int64_t>(number & 1);
}

bool Holds(const std::vector<int>& keys, int code) {
  return std::find(keys.begin(), keys.end(), code) != keys.end();
}

// The step as the list gives it back.
KeyStep Kept(const KeyStep& step) {
  KeyStep kept{step.kind, 0, {}, {}, step.line};
  if (step.kind == KeyStep::Kind::Rewind) {
    kept.count = std::max(step.count, 0L);
    return kept;
  }
  if (step.kind != KeyStep::Kind::Hold) {
    kept.text = step.text;
    return kept;
  }
  assert(step.count >= 0);
  kept.count = std::max(step.count, 0L);
  for (int code : step.keys) {
    if (code < 0 || code > 255) continue;
    kept.keys.push_back(code);
    if (Holds(step.again, code)) kept.again.push_back(code);
  }
  return kept;
}

// The keys of a hold: their number, doubled and one more when some are pressed anew; the
// codes, a byte each; then, for those pressed anew, a bit a key.
void PutKeys(std::vector<std::uint8_t>& bytes, const KeyStep& step) {
  const bool pressedAgain = !step.again.empty();
  PutNumber(bytes, step.keys.size() << 1 | (pressedAgain ? 1 : 0));
  for (int code : step.keys) bytes.push_back(static_cast<std::uint8_t>(code));
  if (!pressedAgain) return;
  const std::size_t first = bytes.size();
  bytes.resize(first + (step.keys.size() + 7) / 8);
  for (std::size_t k = 0; k < step.keys.size(); ++k)
    if (Holds(step.again, step.keys[k]))
      bytes[first + k / 8] |= static_cast<std::uint8_t>(1 << (k % 8));
}

void TakeKeys(const std::uint8_t*& at, std::vector<int>& keys, std::vector<int>& again) {
  const std::uint64_t shape = TakeNumber(at);
  const auto count = static_cast<std::size_t>(shape >> 1);
  keys.assign(at, at + count);
  at += count;
  again.clear();
  if (!(shape & 1)) return;
  for (std::size_t k = 0; k < count; ++k)
    if ((at[k / 8] >> (k % 8)) & 1) again.push_back(keys[k]);
  at += (count + 7) / 8;
}

}  // namespace

KeySteps::Iterator::Iterator(const std::uint8_t* at, const std::uint8_t* end) : at_(at), end_(end) {
  if (at_ != end_) Unpack();
}

KeySteps::Iterator& KeySteps::Iterator::operator++() {
  at_ = next_;
  if (at_ != end_) Unpack();
  return *this;
}

void KeySteps::Iterator::Unpack() {
  const std::uint8_t* at = at_;
  const unsigned head = *at++;
  const unsigned gap = head >> kGapShift;
  step_.line += static_cast<int>(gap == kLongGap ? Unzigzag(TakeNumber(at)) : gap);
  step_.kind = static_cast<KeyStep::Kind>(head & kKindBits);
  if ((head & kKindBits) == kLaterKind) step_.kind = static_cast<KeyStep::Kind>(*at++);
  step_.keys.clear();
  step_.again.clear();
  step_.text.clear();
  step_.count = 0;
  if (step_.kind == KeyStep::Kind::Hold) {
    if (!(head & kRepeatsKeys)) TakeKeys(at, heldKeys_, heldAgain_);
    step_.keys = heldKeys_;
    step_.again = heldAgain_;
    step_.count = static_cast<long>(TakeNumber(at));
  } else if (step_.kind == KeyStep::Kind::Rewind) {
    step_.count = static_cast<long>(TakeNumber(at));
  } else {
    const auto length = static_cast<std::size_t>(TakeNumber(at));
    step_.text.assign(reinterpret_cast<const char*>(at), length);
    at += length;
  }
  next_ = at;
}

void KeySteps::push_back(const KeyStep& step) {
  KeyStep kept = Kept(step);
  const std::int64_t gap = std::int64_t{kept.line} - last_.line;
  const bool hold = kept.kind == KeyStep::Kind::Hold;
  const bool repeats = hold && kept.keys == heldKeys_ && kept.again == heldAgain_;
  const unsigned gapCode = gap >= 0 && gap < kLongGap ? static_cast<unsigned>(gap) : kLongGap;
  const auto kind = static_cast<unsigned>(kept.kind);
  bytes_.push_back(static_cast<std::uint8_t>(std::min(kind, kLaterKind) |
                                             (repeats ? kRepeatsKeys : 0) | gapCode << kGapShift));
  if (gapCode == kLongGap) PutNumber(bytes_, Zigzag(gap));
  if (kind >= kLaterKind) bytes_.push_back(static_cast<std::uint8_t>(kind));
  if (kept.kind == KeyStep::Kind::Rewind) {
    PutNumber(bytes_, static_cast<std::uint64_t>(kept.count));
  } else if (hold) {
    if (!repeats) PutKeys(bytes_, kept);
    lastCountAt_ = bytes_.size();
    PutNumber(bytes_, static_cast<std::uint64_t>(kept.count));
    ticks_ += kept.count;
    heldKeys_ = kept.keys;
    heldAgain_ = kept.again;
  } else {
    PutNumber(bytes_, kept.text.size());
    bytes_.insert(bytes_.end(), kept.text.begin(), kept.text.end());
  }
  last_ = std::move(kept);
  ++size_;
}

void KeySteps::LengthenLast(long ticks) {
  assert(!empty() && last_.kind == KeyStep::Kind::Hold && ticks >= 0);
  last_.count += ticks;
  ticks_ += ticks;
  bytes_.resize(lastCountAt_);
  PutNumber(bytes_, static_cast<std::uint64_t>(last_.count));
}

}  // namespace tessaly
