/*
 * Sets up the "admob" network from the ad settings, which the default constructor loads from the
 * default file. Get returns the instance held as a world service.
 */
#include "ads/AdmobManager.hpp"

namespace ads {

AdmobManager::AdmobManager() : AdmobManager(AdsSettings::Load(AdsSettings::DefaultFile())) {}

AdmobManager::AdmobManager(const AdsSettings& settings)
    : network_("admob", settings.admob, settings.seed + 1, /*selfLoading=*/false) {}

AdmobManager& AdmobManager::Get() { return engine::World::Get().Service<AdmobManager>(); }

}  // namespace ads
