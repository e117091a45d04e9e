#pragma once
#include <cstddef>

namespace orvane::common {

// What every pool kind offers; the base does nothing and gives nothing.
template <class T>
class ObjectPool {
 public:
  virtual ~ObjectPool() = default;
  // An instance for the template, or null.
  virtual T* Get(T* /*templateObject*/) { return nullptr; }
  virtual void Return(T* /*instance*/) {}
  virtual T* CreateInstance(T* /*templateObject*/) { return nullptr; }
  // Room for `more` instances of the template in use at once beyond what was
  // reserved for it so far, made now (at load) where the kind pools.
  virtual void Reserve(T* /*templateObject*/, std::size_t /*more*/) {}
  // Drops this kind's shared pool of T in the current world.
  virtual void Dispose() {}
};

}  // namespace orvane::common
