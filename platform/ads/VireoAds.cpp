/*
 * Sets up a self-loading simulated network under the name that the advert record counts it by.
 */
#include "ads/VireoAds.hpp"

namespace ads {

VireoAds::VireoAds() : VireoAds(AdsSettings::Load(AdsSettings::DefaultFile())) {}

VireoAds::VireoAds(const AdsSettings& settings)
    : network_("vireo", settings.vireo, settings.seed, /*selfLoading=*/true) {}

VireoAds& VireoAds::Get() { return engine::World::Get().Service<VireoAds>(); }

}  // namespace ads
