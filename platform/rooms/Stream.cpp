#include "rooms/Stream.hpp"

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
  values_.clear();
  readPos_ = 0;
}

void Stream::SetReadValues(Value::Array values) {
  writing_ = false;
  values_ = std::move(values);
  readPos_ = 0;
}

}  // namespace rooms
