#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// How an owner pools its instances (its `poolType` setting).
enum class PoolType : std::uint8_t {
  MultiInstance = 0,   // real pooling: instances are reused, first returned first out
  SingleInstance = 1,  // one shared object per template: the template itself
  Fake = 2,            // no pooling: a new copy every time, destroyed on return
};
ENGINE_ENUM(PoolType, MultiInstance, SingleInstance, Fake)

}  // namespace orvane::common
