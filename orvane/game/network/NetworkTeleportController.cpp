/*
 * Repeats a character's teleport starts and interruptions on the other phones. Events of the
 * TeleportController on the same object become remote calls with the character's view id, and the
 * receiver finds its copy by that id and runs the same action on its own controller.
 * SendableViewId stands between the events and the calls: it holds back characters owned
 * elsewhere, which also keeps a replayed teleport from being sent out again.
 */
#include "orvane/game/network/NetworkTeleportController.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/CharacterIdLookup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkTeleportController);

void NetworkTeleportController::OnCreate() {
  NetworkBehaviour::OnCreate();
  TeleportController* teleports = GetComponent<TeleportController>();
  teleportController_ = engine::Ref<TeleportController>(teleports);
  if (teleports) {
    teleports->TeleportStarted.Add(this, &NetworkTeleportController::OnTeleportStarted);
    teleports->TeleportInterrupted.Add(this, &NetworkTeleportController::OnTeleportInterrupted);
  }
  if (rooms::NetworkViewComponent* view = View()) {
    // The handlers capture this, so OnDestroy must remove them while the component still exists.
    view->View().AddRpc(kStartTeleportRPC, [this](const rooms::Value::Array& args,
                                                  const rooms::MessageInfo&) { StartTeleportRPC(args); });
    view->View().AddRpc(
        kInterruptTeleportRPC,
        [this](const rooms::Value::Array& args, const rooms::MessageInfo&) { InterruptTeleportRPC(args); });
  }
}

void NetworkTeleportController::OnDestroy() {
  if (rooms::NetworkViewComponent* view = View()) {
    view->View().RemoveRpc(kStartTeleportRPC);
    view->View().RemoveRpc(kInterruptTeleportRPC);
  }
  NetworkBehaviour::OnDestroy();
}

// Returns false for a character owned elsewhere and leaves viewId untouched. An object without a
// CharacterCache is not refused: its id is whatever GetViewId gives for null.
bool NetworkTeleportController::SendableViewId(engine::Object* object, std::int32_t& viewId) {
  auto* character = object ? object->GetComponent<common::CharacterCache>() : nullptr;
  if (character && !character->IsMine()) return false;
  viewId = network::CharacterIdLookup::GetViewId(character);
  return true;
}

void NetworkTeleportController::OnTeleportStarted(TeleportDestinationType kind, engine::Object* object) {
  std::int32_t viewId = -1;
  rooms::NetworkViewComponent* view = View();
  if (!view || !SendableViewId(object, viewId)) return;
  // StartTeleportRPC reads the kind first and the view id second, both as int32.
  view->View().Rpc(kStartTeleportRPC, rooms::RpcTarget::Others,
                   {rooms::Value(static_cast<std::int32_t>(kind)), rooms::Value(viewId)});
}

void NetworkTeleportController::OnTeleportInterrupted(engine::Object* object) {
  std::int32_t viewId = -1;
  rooms::NetworkViewComponent* view = View();
  if (!view || !SendableViewId(object, viewId)) return;
  view->View().Rpc(kInterruptTeleportRPC, rooms::RpcTarget::Others, {rooms::Value(viewId)});
}

void NetworkTeleportController::StartTeleportRPC(const rooms::Value::Array& args) {
  const std::int32_t* kind = args.size() == 2 ? args[0].As<std::int32_t>() : nullptr;
  const std::int32_t* viewId = kind ? args[1].As<std::int32_t>() : nullptr;
  // viewId is set only when kind is, so testing it first is enough before kind is read. The number
  // is compared with the two accepted destinations before the cast below, since any int32 could
  // arrive.
  if (!viewId || (*kind != static_cast<int>(TeleportDestinationType::Den) &&
                  *kind != static_cast<int>(TeleportDestinationType::Alpha))) {
    logging::Warn("network", "{} with {} arguments of the wrong kinds; dropped", kStartTeleportRPC,
                  args.size());
    return;
  }
  common::CharacterCache* character = network::CharacterIdLookup::FindByViewId(*viewId);
  TeleportController* teleports = teleportController_.Get();
  // If this raises TeleportStarted here, SendableViewId stops it, as the character belongs to
  // another phone.
  if (character && teleports)
    teleports->Teleport(static_cast<TeleportDestinationType>(*kind), nullptr, &character->GetObject());
}

void NetworkTeleportController::InterruptTeleportRPC(const rooms::Value::Array& args) {
  // The count is tested before args[0] is read, so an empty array ends in the warning.
  const std::int32_t* viewId = args.size() == 1 ? args[0].As<std::int32_t>() : nullptr;
  if (!viewId) {
    logging::Warn("network", "{} with {} arguments of the wrong kinds; dropped", kInterruptTeleportRPC,
                  args.size());
    return;
  }
  common::CharacterCache* character = network::CharacterIdLookup::FindByViewId(*viewId);
  TeleportController* teleports = teleportController_.Get();
  // A character that is not found here is passed over without a warning.
  if (character && teleports) teleports->InterruptTeleport(&character->GetObject());
}

}  // namespace orvane::gralmok
