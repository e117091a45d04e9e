#pragma once

namespace orvane::network {

// A service an earlier layer calls and a later one provides: the later layer
// names its provider from a static initialiser (as component types register),
// and the provider answers for the current world. Without a provider Get()
// gives null and callers fall back.
template <class Interface>
class Seam {
 public:
  using Provider = Interface* (*)();
  static bool Provide(Provider provider) {
    provider_ = provider;
    return true;
  }
  static Interface* Get() { return provider_ ? provider_() : nullptr; }

 private:
  inline static Provider provider_ = nullptr;
};

}  // namespace orvane::network
