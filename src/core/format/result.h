// The outcome of an operation a user can see fail: its value, or the reason in words the
// user can read. The compiler insists that a caller looks at it.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace tessaly {

// What a failing operation returns in place of its value.
struct Failure {
  std::string reason;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : reason_(std::move(failure.reason)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // The reason of a failed result; empty for a value.
  const std::string& reason() const { return reason_; }
  // The failure of a failed result, for a caller that fails for the same reason.
  Failure failure() const {
    assert(!ok());
    return Failure{reason_};
  }

  T& operator*() & {
    assert(ok());
    return *value_;
  }
  const T& operator*() const& {
    assert(ok());
    return *value_;
  }
  // Moves the value out of a result that is going away: `auto bytes = *ReadWorld(path);`.
  T operator*() && {
    assert(ok());
    return std::move(*value_);
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  std::optional<T> value_;
  std::string reason_;
};

// The outcome of an operation with no value: success, or the reason it failed.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Failure failure) : reason_(std::move(failure.reason)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& reason() const { return reason_; }
  Failure failure() const {
    assert(!ok());
    return Failure{reason_};
  }

 private:
  std::string reason_;
  bool failed_ = false;
};

}  // namespace tessaly
