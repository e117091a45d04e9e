#pragma once
#include <cstddef>
#include <memory>
#include <vector>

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
  // Writing without allocating, for what is written every turn: an array
  // written here (fill it before the next write) and the custom objects put
  // into it with AppendCustom take the room of what earlier turns wrote,
  // which Reset hands back when nothing else holds it.
  Value::Array& WriteArray();
  // The same for a byte string: fill it before the next write.
  Bytes& WriteBytes();
  template <class T>
  void AppendCustom(Value::Array& array, std::uint8_t code, const T& object) {
    for (std::size_t i = spareCustoms_.size(); i-- > 0;) {
      // Held by nobody else (Reset saw to it), so it may be written again.
      auto* c = const_cast<CustomValue*>(spareCustoms_[i].get());
      T* kept = std::any_cast<T>(&c->object);
      if (!kept) continue;
      *kept = object;
      c->code = code;
      c->bytes.clear();
      Value v;
      v.v_ = std::move(spareCustoms_[i]);
      spareCustoms_.erase(spareCustoms_.begin() + static_cast<std::ptrdiff_t>(i));
      array.push_back(std::move(v));
      return;
    }
    array.push_back(Value::Custom(code, object));
  }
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
  // Room for turns of up to `values` values, and for keeping as many of
  // their arrays, byte strings and custom objects for the next turn: made
  // at load, rather than the first time a turn writes that many.
  void Reserve(std::size_t values);
  // Switches to reading the given values from the first.
  void SetReadValues(Value::Array values);
  void SetWriting(bool writing) { writing_ = writing; }

  const Value::Array& Values() const { return values_; }
  Value::Array& MutableValues() { return values_; }
  // Hands the written values over as one array value without copying them;
  // TakeBack returns them (and their room) to the stream afterwards.
  Value ShipValues();
  void TakeBack(Value& shipped);
  Value ToArray() const { return Value(values_); }

 private:
  bool writing_;
  // Keeps the arrays and custom objects of `values` that nobody else holds.
  void Recycle(Value::Array& values);
  // Bounded by what one turn writes: a stream that once wrote much keeps
  // no more than that.
  static constexpr std::size_t kMaxSpare = 256;

  Value::Array values_;
  std::size_t readPos_ = 0;
  std::vector<Value::Array> spareArrays_;
  std::vector<Bytes> spareBytes_;
  std::vector<std::shared_ptr<const CustomValue>> spareCustoms_;
  static const Value kNull;
};

}  // namespace rooms
