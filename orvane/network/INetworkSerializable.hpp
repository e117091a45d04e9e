#pragma once

namespace rooms {
class Stream;
}

namespace orvane::network {

// A contributor to the low-rate sync: it writes its values when the stream is
// writing and reads exactly as many, in the same order, when it is reading.
class INetworkSerializable {
 public:
  virtual ~INetworkSerializable() = default;
  virtual void OnNetworkSerialize(rooms::Stream& stream) = 0;
  // Whether it contributes to the next send; receiving ignores it.
  virtual bool SendEnabled() const = 0;
};

}  // namespace orvane::network
