/*
 * Stores a participant's interest group as a byte property and keeps the view of the participant's
 * character in step with it. The character overloads find the owner first and then use the
 * participant ones.
 */
#include "orvane/network/GroupProperty.hpp"

#include <cstdint>

#include "log/Log.hpp"
#include "orvane/network/CharacterNetworkLookup.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::network {

int GroupProperty::GetGroup(const rooms::Player* participant) {
  return PlayerPropertyAccess<std::uint8_t>::GetProperty(participant, KEY, 0);
}

void GroupProperty::SetGroup(const rooms::Player* participant, int group) {
  // The published group is a byte, so an out-of-range value never equals it and goes on to the
  // error below.
  if (!participant || GetGroup(participant) == group) return;
  if (group < 0 || group > 255) {
    logging::Error("network", "interest group {} is not a byte; actor {} keeps its group", group,
                   participant->actorNumber);
    return;
  }
  const auto g = static_cast<std::uint8_t>(group);
  PlayerPropertyAccess<std::uint8_t>::SetProperty(participant, KEY, g);
  if (rooms::NetworkViewComponent* view = CharacterNetworkLookup::GetView(participant)) view->SetGroup(g);
}

int GroupProperty::GetGroup(common::CharacterCache* character) {
  return GetGroup(CharacterNetworkLookup::GetOwner(character));
}

// A character without an owner becomes a null participant, which the other overload ignores.
void GroupProperty::SetGroup(common::CharacterCache* character, int group) {
  SetGroup(CharacterNetworkLookup::GetOwner(character), group);
}

}  // namespace orvane::network
