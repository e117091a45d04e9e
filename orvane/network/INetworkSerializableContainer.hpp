#pragma once
#include "orvane/common/core/InterfaceReference.hpp"
#include "orvane/network/INetworkSerializable.hpp"

namespace orvane::network {

// A scene's reference to a component taking part in the low-rate sync.
using INetworkSerializableContainer = common::InterfaceReference<INetworkSerializable>;

}  // namespace orvane::network
