/*
 * Fills an animal's info from the data its initializer announces. Enabling subscribes to the
 * initializer; its callback reaches ApplyData, which swaps the data subscription and runs
 * UpdateInfo, and later changes to the data run UpdateInfo again. Disabling drops both
 * subscriptions.
 */
#include "orvane/common/characters/NPCInfo.hpp"

#include <algorithm>

#include "bt/BehaviorTreeComponent.hpp"
#include "orvane/common/characters/AIBehaviorMappings.hpp"
#include "orvane/common/characters/NPCCustomData.hpp"
#include "orvane/common/characters/SpecificNPCData.hpp"

namespace orvane::common {

ENGINE_COMPONENT(NPCInfo);
ENGINE_TYPE(NPCInfo);
ENGINE_COMPONENT(AIBehaviorMappings);

void NPCInfo::SetTier(std::int32_t value) {
  tier = value;
  // The tier is already stored here, so without mappings it still changes and just the behaviour
  // tree stays as it was.
  if (!AIBehaviorMappings::hasInstance()) return;
  if (auto* tree = GetComponent<bt::BehaviorTreeComponent>())
    tree->SetExternalBehavior(AIBehaviorMappings::Instance()->GetBehavior(value));
}

void NPCInfo::SetMaxPackSize(std::int32_t value) {
  maxPackSize = std::clamp(value, 1, kMaxPackSize);
  // With bounds 4 and 5, a new maximum of 2 pulls the minimum down, giving 2 and 2.
  if (maxPackSize < minPackSize) minPackSize = maxPackSize;
}

void NPCInfo::SetMinPackSize(std::int32_t value) {
  minPackSize = std::clamp(value, 1, kMaxPackSize);
  if (maxPackSize < minPackSize) maxPackSize = minPackSize;
}

void NPCInfo::OnEnable() {
  initializer_ = GetComponent<CharacterInitializer>();
  if (CharacterInitializer* init = initializer_.Get())
    initializedId_ = init->OnCharacterInitialized.Add(this, &NPCInfo::OnInstanceInitialized);
}

void NPCInfo::OnDisable() {
  if (CharacterInitializer* init = initializer_.Get()) init->OnCharacterInitialized.Remove(initializedId_);
  UnsubscribeData();
}

void NPCInfo::UnsubscribeData() {
  if (characterData_) characterData_->OnCharacterDataChange.Remove(dataChangeId_);
  dataChangeId_ = 0;
}

void NPCInfo::OnInstanceInitialized(const std::shared_ptr<SpecificCharacterData>& data) { ApplyData(data); }

void NPCInfo::ApplyData(const std::shared_ptr<SpecificCharacterData>& data) {
  // Must come before the data is replaced: the handler is removed from the object characterData_
  // still points at, which would otherwise keep calling this component.
  UnsubscribeData();
  characterData_ = data;
  if (characterData_)
    dataChangeId_ = characterData_->OnCharacterDataChange.Add(this, &NPCInfo::OnCharacterDataChange);
  UpdateInfo();
}

void NPCInfo::UpdateInfo() {
  if (!characterData_) return;
  const std::string& name = characterData_->DisplayName();
  // "Red Fox" gives the type "RedFox"; an empty name keeps the former type, although displayName
  // below does become empty.
  if (!name.empty()) {
    NpcType = name;
    NpcType.erase(std::remove(NpcType.begin(), NpcType.end(), ' '), NpcType.end());
  }
  displayName = name;
  const auto* npcData = dynamic_cast<const SpecificNPCData*>(characterData_.get());
  // Data that is not a SpecificNPCData, or has no custom data, leaves the tier untouched.
  if (const NPCCustomData* custom = npcData ? npcData->CustomData() : nullptr) SetTier(custom->Tier());
}

}  // namespace orvane::common
