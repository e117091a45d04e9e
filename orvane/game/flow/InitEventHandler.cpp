#include "orvane/game/flow/InitEventHandler.hpp"

#include "log/Log.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/network/NetworkNPCSpawnManager.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InitEventHandler);

namespace {
void AppendLength(std::vector<std::uint8_t>& out, std::uint16_t length) {
  out.push_back(static_cast<std::uint8_t>(length & 0xff));
  out.push_back(static_cast<std::uint8_t>(length >> 8));
}
}  // namespace

GralGameDifficultyProvider* InitEventHandler::Population() {
  if (!GameDifficultyProvider::hasInstance()) return nullptr;
  return dynamic_cast<GralGameDifficultyProvider*>(GameDifficultyProvider::Instance());
}

std::vector<std::uint8_t> InitEventHandler::BuildContent() {
  std::vector<std::uint8_t> content;
  if (const GralGameDifficultyProvider* population = Population()) {
    content.resize(population->Size());
    population->Serialize(content, 0);
  }
  AppendLength(content, 0);  // players already in the room: none until the game flow sends them
  network::NetworkNPCSpawnManager::WritePacks(content);
  return content;
}

void InitEventHandler::ApplyContent(std::span<const std::uint8_t> content) {
  std::size_t at = 0;
  if (GralGameDifficultyProvider* population = Population()) {
    population->Deserialize(content, 0);
    at = population->Size();
  }
  if (at > content.size() || content.size() - at < 2) {
    logging::Warn("flow",
                  "InitEventHandler: the initialisation event ends after {} bytes; no players or packs",
                  content.size());
    return;
  }
  const std::size_t players =
      static_cast<std::size_t>(content[at]) | static_cast<std::size_t>(content[at + 1]) << 8;
  at += 2;
  if (content.size() - at < players) {
    logging::Warn("flow", "InitEventHandler: the players of the initialisation event run past its end");
    return;
  }
  at += players;
  if (network::NetworkNPCSpawnManager::hasInstance())
    network::NetworkNPCSpawnManager::Instance()->ReadPacks(content, at);
}

void InitEventHandler::OnPlayerConnected(const rooms::Player& player) {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || !client->IsMasterClient()) return;
  rooms::RaiseOptions options;
  options.receivers = rooms::Receivers::Actors;
  options.targetActors = {player.actorNumber};
  if (!client->RaiseEvent(kInitEventCode, rooms::Value(BuildContent()), options, true))
    logging::Error("flow", "InitEventHandler: the initialisation event to {} could not be sent",
                   player.actorNumber);
}

void InitEventHandler::OnEnable() {
  network::NetworkCallbacks::Instance()->PlayerConnected.Add(this, &InitEventHandler::OnPlayerConnected);
}

void InitEventHandler::OnDisable() {
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(this);
}

}  // namespace orvane::gralmok
