#pragma once
#include <memory>

#include "orvane/common/core/FakePool.hpp"
#include "orvane/common/core/MultiInstancePool.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/PoolType.hpp"
#include "orvane/common/core/SingleInstancePool.hpp"

namespace orvane::common {

// The shared pool of a kind for T in the current world. An owner takes it at
// start, keeps it, and releases it when it is destroyed, so the next scene
// starts with a fresh pool.
class PoolFactory {
 public:
  template <class T>
  static std::shared_ptr<ObjectPool<T>> GetPool(PoolType poolType) {
    switch (poolType) {
      case PoolType::MultiInstance:
        return MultiInstancePool<T>::Instance();
      case PoolType::SingleInstance:
        return SingleInstancePool<T>::Instance();
      case PoolType::Fake:
        return FakePool<T>::Instance();
    }
    return nullptr;
  }
  template <class T>
  static void ReleasePool(const std::shared_ptr<ObjectPool<T>>& pool) {
    if (pool) pool->Dispose();
  }
};

}  // namespace orvane::common
