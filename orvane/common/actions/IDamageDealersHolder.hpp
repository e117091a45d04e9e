#pragma once
#include "engine/core/Callbacks.hpp"
#include "orvane/common/actions/DamageDealerShare.hpp"

namespace orvane::common {

class CharacterCache;

// A damageable character's share table, and where its kill shares for
// dealers of other phones are handed out.
class IDamageDealersHolder {
 public:
  virtual ~IDamageDealersHolder() = default;
  virtual const DamageDealerTablePtr& GetDamageDealers() const = 0;
  // The given table is used from then on (shared, not copied).
  virtual void SetDamageDealers(DamageDealerTablePtr table) = 0;
  // (share, victim view id): a share earned by this character on another phone.
  virtual engine::Callbacks<float, int>& OnCharacterDeath() = 0;
  virtual void ApplyDamageShare(CharacterCache* victim, CharacterCache* receiver, float share,
                                bool killingBlow) = 0;
};

}  // namespace orvane::common
