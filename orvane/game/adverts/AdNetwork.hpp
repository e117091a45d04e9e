#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The advert networks of the regular interstitials.
enum class AdNetwork : std::int32_t { None, VireoAds, Admob };
ENGINE_ENUM(AdNetwork, None, VireoAds, Admob)

}  // namespace orvane::gralmok
