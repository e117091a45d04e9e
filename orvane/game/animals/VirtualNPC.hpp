#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/DamageDealerShare.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// A modifier an active animal carries, by the modifier's id.
struct VirtualNPCModifierRecord {
  std::string ModifierId;
  double AddedTime = 0.0;
  double Unused = 0.0;
};

// An animal of the room whether or not a real instance of it is in the
// scene: what it is, where it is, how healthy it is and who has hurt it.
// Records are pooled by VirtualNPCFactory.
class VirtualNPC {
 public:
  virtual ~VirtualNPC() = default;

  // Makes the record new for an animal of that type; keeps LastDamageTime and
  // the OnDied listeners.
  virtual void Reinitialize(std::string type, bool champion, float levelRoll);

  float HealthPercent() const { return healthPercent_; }
  // At least 0; reaching 0 from above announces the death.
  void SetHealthPercent(float value);
  const common::DamageDealerTablePtr& DamageDealers() const { return damageDealers_; }
  void SetDamageDealers(common::DamageDealerTablePtr table) { damageDealers_ = std::move(table); }
  common::CharacterCache* GetInstance() const { return Instance.Get(); }
  // Whether no participant runs the animal at the moment. A record of this
  // phone alone always has one; the networked record answers from its owner.
  virtual bool IsUnowned() const { return false; }

  std::string NpcType;
  std::int32_t Level = -1;
  float LevelRoll = 0.0f;
  glm::vec3 Position{0.0f};
  double StateTime = -1.0;
  double LastDamageTime = 0.0;
  bool IsChampion = false;
  engine::Ref<common::CharacterCache> Instance;
  std::vector<VirtualNPCModifierRecord> Modifiers;
  engine::Callbacks<VirtualNPC*> OnDied;

 private:
  float healthPercent_ = 100.0f;
  common::DamageDealerTablePtr damageDealers_ = std::make_shared<common::DamageDealerTable>();
};

using VirtualNPCPtr = std::shared_ptr<VirtualNPC>;

}  // namespace orvane::gralmok
