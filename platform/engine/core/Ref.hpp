#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/Assert.hpp"
#include "engine/core/Trackable.hpp"

namespace engine {

// A weak reference to an object, a component or a transform. It reads as null
// once its target is destroyed and never dangles. Comparisons follow Get(), so a
// reference to a destroyed target equals nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? AcquireLifeOf(*p) : nullptr) { detail::Retain(life_); }
  Ref(T& p) : Ref(&p) {}
  Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { detail::Retain(life_); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) {
    o.ptr_ = nullptr;
    o.life_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {
    detail::Retain(life_);
  }
  ~Ref() { detail::Release(life_); }

  Ref& operator=(const Ref& o) {
    detail::Retain(o.life_);
    detail::Release(life_);
    ptr_ = o.ptr_;
    life_ = o.life_;
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      detail::Release(life_);
      ptr_ = o.ptr_;
      life_ = o.life_;
      o.ptr_ = nullptr;
      o.life_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(T* p) { return *this = Ref(p); }
  Ref& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Reaching through a reference is for one known to be set and alive; test
  // it (or call Get) first where it may have expired.
  T* operator->() const {
    ENGINE_ASSERT(Get() && "an empty or expired Ref was dereferenced");
    return Get();
  }
  T& operator*() const {
    ENGINE_ASSERT(Get() && "an empty or expired Ref was dereferenced");
    return *Get();
  }
  void Reset() {
    detail::Release(life_);
    ptr_ = nullptr;
    life_ = nullptr;
  }
  // True when it was set to something that has since been destroyed.
  bool Expired() const { return ptr_ && !Get(); }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return Get() == o.Get();
  }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  LifeBlock* life_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
