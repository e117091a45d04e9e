#include "orvane/network/NetworkHealthController.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkHealthController);
ENGINE_TYPE(NetworkHealthController);

void NetworkHealthController::OnCreate() {
  NetworkBehaviour::OnCreate();
  health_ = engine::Ref<common::HealthController>(GetComponent<common::HealthController>());
}

void NetworkHealthController::OnSerializeView(rooms::Stream& stream, const rooms::MessageInfo& /*info*/) {
  using Special = NetworkDataCompression::Special;
  common::HealthController* health = health_.Get();
  if (stream.IsWriting()) {
    stream.Write(Special::CompressHealth(health ? health->MaxHealth() : 0.0f));
    stream.Write(Special::CompressHealth(health ? health->CurrentHealth() : 0.0f));
    return;
  }
  const rooms::Value& max = stream.Read();
  const rooms::Value& current = stream.Read();
  const auto* maxValue = max.As<std::int16_t>();
  const auto* currentValue = current.As<std::int16_t>();
  if (!maxValue || !currentValue) {
    logging::Warn("network", "{}: health of the wrong kinds; dropped", Name());
    return;
  }
  if (!health) return;
  health->SetMaxHealth(Special::DecompressHealth(*maxValue));
  health->SetCurrentHealth(Special::DecompressHealth(*currentValue));
}

}  // namespace orvane::network
