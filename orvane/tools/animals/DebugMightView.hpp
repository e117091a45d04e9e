#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class MightProvider;

// A developer's line with the local player's might, kept current: it waits
// for the local player's character, reads its might once and then follows
// the character's might provider.
class DebugMightView : public engine::Component {
 public:
  DebugMightView() = default;
  DebugMightView(const DebugMightView& o) : Component(o), mightField(o.mightField) {}
  DebugMightView& operator=(const DebugMightView&) { return *this; }

  void OnCreate() override;
  void OnDestroy() override;

  // Only the first registration is followed.
  void OnLocalPlayerRegistered(common::CharacterCache* character);
  void OnMightChanged(float might);
  // The character went away: nothing is followed any more.
  void OnLocalPlayerUnregistered(common::CharacterCache* character);

  engine::Ref<engine::ui::Text> mightField;

 private:
  void Write(float might);
  void StopListening();

  engine::Ref<common::CharacterCache> characterCache_;
  engine::Ref<MightProvider> mightProvider_;

  ENGINE_FIELDS(DebugMightView, mightField)
};

}  // namespace orvane::gralmok
