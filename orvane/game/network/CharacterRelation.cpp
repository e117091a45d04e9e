/*
 * Picks the layer that marks how a character stands to this device's player, by ownership first
 * and by team after that, and sets it on the character's object. The layer name is resolved in the
 * character's own world, and an unknown name leaves the layer unchanged.
 */
#include "orvane/game/network/CharacterRelation.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

std::string_view CharacterRelation::RelationLayer(common::CharacterCache& character) {
  // Ownership has to come first: judged by team alone, the player's own character would match the
  // local team and land on the ally layer.
  if (character.IsMine()) return kPlayerLayer;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const Team local = network::TeamProperty::GetTeam(client ? client->LocalPlayer() : nullptr);
  return network::TeamProperty::GetTeam(&character) == local ? kAllyLayer : kEnemyLayer;
}

void CharacterRelation::ApplyRelationLayer(common::CharacterCache* character) {
  if (!character) return;
  const std::string_view name = RelationLayer(*character);
  const int layer = character->GetWorld().Layers().NameToLayer(name);
  if (layer < 0) {
    logging::Error("network", "no layer is named '{}'; {} keeps its layer", name, character->Name());
    return;
  }
  character->GetObject().SetLayer(layer);
}

}  // namespace orvane::gralmok
