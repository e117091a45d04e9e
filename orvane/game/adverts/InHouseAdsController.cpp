#include "orvane/game/adverts/InHouseAdsController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InHouseAdsController);

void InHouseAdsController::ReadConfig() {
  ++configReads_;
  logging::Info("ads", "In-house adverts: configuration read requested ({})", configReads_);
}

}  // namespace orvane::gralmok
