#pragma once

#include "rooms/Stream.hpp"

namespace rooms {

class NetworkView;

// What arrives with a remote call, an event or a serialisation update.
struct MessageInfo {
  int sender = 0;             // actor number
  double sentServerTime = 0;  // server time when it was sent or relayed
  NetworkView* view = nullptr;
};

// An observed component of a view: it writes its state when the stream is
// writing (on the owner) and reads exactly as many values, in the same
// order, when it is reading (everywhere else).
class Serializable {
 public:
  virtual ~Serializable() = default;
  virtual void OnSerializeView(Stream& stream, const MessageInfo& info) = 0;
};

}  // namespace rooms
