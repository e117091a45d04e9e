/*
 * Holds a turn's values in order, written at the end and read from the front through readPos_.
 * Reset moves their arrays, byte strings and unshared custom objects to spare lists, and the write
 * methods take from those, so a steady writer reuses the room it had.
 */
#include "rooms/Stream.hpp"

#include <algorithm>

namespace rooms {

const Value Stream::kNull{};

Stream Stream::ForReading(Value::Array values) {
  Stream s(false);
  s.values_ = std::move(values);
  return s;
}

const Value& Stream::Read() {
  if (readPos_ >= values_.size()) return kNull;
  return values_[readPos_++];
}

void Stream::Reset() {
  // Spares left over from earlier turns lie below this mark and keep their order. Byte strings
  // written as A, B, C are stored C, B, A, so A is taken first.
  const std::size_t kept = spareBytes_.size();
  Recycle(values_);
  // Taken again in the order they were written, so that each writer meets
  // the room it had last turn (a short record never gets a long one's).
  std::reverse(spareBytes_.begin() + static_cast<std::ptrdiff_t>(kept), spareBytes_.end());
  values_.clear();
  readPos_ = 0;
}

void Stream::Recycle(Value::Array& values) {
  for (Value& v : values) {
    if (auto* array = std::get_if<Value::Array>(&v.v_)) {
      Recycle(*array);
      array->clear();
      if (spareArrays_.size() < kMaxSpare) spareArrays_.push_back(std::move(*array));
    } else if (auto* bytes = std::get_if<Bytes>(&v.v_)) {
      bytes->clear();
      if (spareBytes_.size() < kMaxSpare) spareBytes_.push_back(std::move(*bytes));
    } else if (auto* custom = std::get_if<std::shared_ptr<const CustomValue>>(&v.v_)) {
      // Only an object with no other holder is kept, since AppendCustom later writes over it in
      // place.
      if (*custom && custom->use_count() == 1 && spareCustoms_.size() < kMaxSpare)
        spareCustoms_.push_back(std::move(*custom));
    }
  }
}

void Stream::Reserve(std::size_t values) {
  values_.reserve(values);
  const std::size_t spares = std::min(values, kMaxSpare);
  spareArrays_.reserve(spares);
  spareBytes_.reserve(spares);
  spareCustoms_.reserve(spares);
}

Value::Array& Stream::WriteArray() {
  Value::Array array;
  if (!spareArrays_.empty()) {
    array = std::move(spareArrays_.back());
    spareArrays_.pop_back();
  }
  values_.emplace_back(std::move(array));
  return *std::get_if<Value::Array>(&values_.back().v_);
}

Bytes& Stream::WriteBytes() {
  Bytes bytes;
  if (!spareBytes_.empty()) {
    bytes = std::move(spareBytes_.back());
    spareBytes_.pop_back();
  }
  values_.emplace_back(std::move(bytes));
  return *std::get_if<Bytes>(&values_.back().v_);
}

Value Stream::ShipValues() { return Value(std::move(values_)); }

// If shipped no longer holds an array, values_ is left as it is; shipped ends up null either way.
void Stream::TakeBack(Value& shipped) {
  if (auto* array = std::get_if<Value::Array>(&shipped.v_)) values_ = std::move(*array);
  shipped = Value();
}

void Stream::SetReadValues(Value::Array values) {
  writing_ = false;
  values_ = std::move(values);
  readPos_ = 0;
}

}  // namespace rooms
