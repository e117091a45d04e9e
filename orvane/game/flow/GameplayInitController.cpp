#include "orvane/game/flow/GameplayInitController.hpp"

#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/InitEventHandler.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplayInitController);

void GameplayInitController::OnStart() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || !client->InRoom()) return;
  if (client->IsMasterClient()) {
    // The room was created closed; it opens once its master is in the game.
    network::NetworkFacade::SetRoomLocked(false);
    network::NetworkFacade::SetMessageQueueRunning(true);
    return;
  }
  handlerId_ = client->AddEventHandler([self = engine::Ref<GameplayInitController>(this)](
                                           std::uint8_t code, const rooms::Value& content, int) {
    if (code != InitEventHandler::kInitEventCode) return;
    if (GameplayInitController* c = self.Get()) c->OnInitEvent(content);
  });
  network::NetworkFacade::SetMessageQueueRunning(true);
  StartRoutine(WaitForInitEvent());
}

engine::Routine GameplayInitController::WaitForInitEvent() {
  co_await engine::WaitSeconds{waitingForInitEventTime};
  if (received_) co_return;
  StopListening();
  network::NetworkCallbacks::Instance()->InitMessageFailed.Invoke();
}

void GameplayInitController::OnInitEvent(const rooms::Value& content) {
  if (const auto* bytes = content.As<rooms::Bytes>())
    InitEventHandler::ApplyContent(*bytes);
  else
    logging::Warn("flow",
                  "GameplayInitController: the initialisation event holds no bytes; nothing is applied");
  received_ = true;
  StopListening();
  StopAllRoutines();
}

void GameplayInitController::StopListening() {
  if (handlerId_ == 0) return;
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) client->RemoveEventHandler(handlerId_);
  handlerId_ = 0;
}

void GameplayInitController::OnDestroy() { StopListening(); }

}  // namespace orvane::gralmok
