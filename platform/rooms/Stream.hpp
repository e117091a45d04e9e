#pragma once
#include <cstddef>

#include "rooms/Value.hpp"

namespace rooms {

// A serialisation stream: an ordered list of values that one side writes and
// the other reads back in the same order. Views hand one to their observed
// components at the serialisation rate; the low-rate sync uses a standalone
// one and ships its values as an object array.
class Stream {
 public:
  explicit Stream(bool writing = true) : writing_(writing) {}
  // A stream that reads the given values from the first.
  static Stream ForReading(Value::Array values);

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  void Write(Value v) { values_.push_back(std::move(v)); }
  // The next value, or null past the end (a short stream never throws).
  const Value& Read();
  // The next value when it is exactly of kind T, else the fallback; the
  // value is consumed either way so later reads stay aligned.
  template <class T>
  T Read(T fallback) {
    return Read().Get<T>(fallback);
  }
  bool HasMore() const { return readPos_ < values_.size(); }

  std::size_t Count() const { return values_.size(); }
  std::size_t ReadPosition() const { return readPos_; }
  // Empties the stream and rewinds it; keeps its mode and its capacity.
  void Reset();
  // Switches to reading the given values from the first.
  void SetReadValues(Value::Array values);
  void SetWriting(bool writing) { writing_ = writing; }

  const Value::Array& Values() const { return values_; }
  Value::Array& MutableValues() { return values_; }
  Value ToArray() const { return Value(values_); }

 private:
  bool writing_;
  Value::Array values_;
  std::size_t readPos_ = 0;
  static const Value kNull;
};

}  // namespace rooms
