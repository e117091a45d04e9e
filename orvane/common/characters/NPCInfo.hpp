#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

// Carried by every computer-controlled animal and by no player character (its
// presence is what makes a character an animal): the instance's type, tier
// and pack sizes, taken from the data the initializer applies. The tier
// picks the animal's behaviour tree.
class NPCInfo : public engine::Component {
 public:
  static constexpr std::int32_t kMaxPackSize = 6;

  NPCInfo() = default;
  NPCInfo(const NPCInfo& o)
      : Component(o),
        NpcType(o.NpcType),
        tier(o.tier),
        minPackSize(o.minPackSize),
        maxPackSize(o.maxPackSize),
        displayName(o.displayName) {}
  NPCInfo& operator=(const NPCInfo& o) {
    NpcType = o.NpcType;
    tier = o.tier;
    minPackSize = o.minPackSize;
    maxPackSize = o.maxPackSize;
    displayName = o.displayName;
    return *this;
  }

  std::int32_t Tier() const { return tier; }
  // Also hands the behaviour tree of the tier to the instance's tree.
  void SetTier(std::int32_t value);
  std::int32_t MinPackSize() const { return minPackSize; }
  std::int32_t MaxPackSize() const { return maxPackSize; }
  // Both clamp to 1 .. 6 and keep min ≤ max by moving the other bound.
  void SetMinPackSize(std::int32_t value);
  void SetMaxPackSize(std::int32_t value);
  const std::string& DisplayName() const { return displayName; }
  const std::shared_ptr<SpecificCharacterData>& CharacterData() const { return characterData_; }

  void UpdateInfo();
  void OnCharacterDataChange() { UpdateInfo(); }
  virtual void OnInstanceInitialized(const std::shared_ptr<SpecificCharacterData>& data);

  void OnEnable() override;
  void OnDisable() override;

  // The display name without blanks, once data with a display name is applied.
  std::string NpcType;
  std::int32_t tier = 0;
  std::int32_t minPackSize = 1;
  std::int32_t maxPackSize = 1;
  std::string displayName;

 protected:
  // The base steps of OnInstanceInitialized, for overrides to run first.
  void ApplyData(const std::shared_ptr<SpecificCharacterData>& data);

 private:
  void UnsubscribeData();

  std::shared_ptr<SpecificCharacterData> characterData_;
  engine::Ref<CharacterInitializer> initializer_;
  engine::CallbackId initializedId_ = 0;
  engine::CallbackId dataChangeId_ = 0;

  ENGINE_FIELDS(NPCInfo, NpcType, tier, minPackSize, maxPackSize, displayName)
};

}  // namespace orvane::common
