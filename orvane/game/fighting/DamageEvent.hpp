/*
 * Fixes its four values at construction and has no setters; both characters are held as
 * engine::Ref and handed out as raw pointers.
 */
#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// One settled kill share, handed to the experience side of its receiver.
class DamageEvent {
 public:
  DamageEvent(common::CharacterCache* victim, common::CharacterCache* receiver, float share, bool killingBlow)
      : victim_(victim), receiver_(receiver), share_(share), killingBlow_(killingBlow) {}

  // Yields what the Ref holds at the time of the call, so test the pointer before use.
  common::CharacterCache* Victim() const { return victim_.Get(); }
  float Share() const { return share_; }
  bool KillingBlow() const { return killingBlow_; }
  common::CharacterCache* Receiver() const { return receiver_.Get(); }

 private:
  engine::Ref<common::CharacterCache> victim_;
  engine::Ref<common::CharacterCache> receiver_;
  float share_ = 0.0f;
  bool killingBlow_ = false;
};

}  // namespace orvane::gralmok
