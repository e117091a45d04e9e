/*
 * Tests ownership first, then group 0, then searches the group manager's list of visible groups
 * for the character's group.
 */
#include "orvane/network/NetworkPlayerActivator.hpp"

#include <algorithm>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/GroupProperty.hpp"
#include "orvane/network/PlayerGroupManager.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkPlayerActivator);
ENGINE_TYPE(NetworkPlayerActivator);

bool NetworkPlayerActivator::CheckActive() {
  common::CharacterCache* character = GetCharacterCache();
  // An object without a character cache counts as active, so this check does not switch it off.
  if (!character || character->IsMine()) return true;
  const int group = GroupProperty::GetGroup(character);
  if (group == 0) return true;
  // Without a group manager this phone receives no group but 0.
  if (!PlayerGroupManager::hasInstance()) return false;
  const std::vector<int>& visible = PlayerGroupManager::Instance()->visibleGroups();
  return std::find(visible.begin(), visible.end(), group) != visible.end();
}

}  // namespace orvane::network
