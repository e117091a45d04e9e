#pragma once
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::gralmok {

// The data holder's working configuration of type T, found once and kept in
// `cached`; without a holder or such an asset, `fallback` (the caller's own
// copy with the defaults), so the adverts work on in a bare world.
template <class T>
T& HeldConfig(T*& cached, T& fallback) {
  if (!cached)
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      cached = holder->GetConfig<T>();
  return cached ? *cached : fallback;
}

}  // namespace orvane::gralmok
