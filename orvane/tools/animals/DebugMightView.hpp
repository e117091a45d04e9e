#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Scene.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::common {
class CharacterCache;
class CharacterCaches;
}  // namespace orvane::common

namespace orvane::gralmok {

class MightProvider;

// A developer's line with the local player's might, kept current: it waits
// for the local player's character, reads its might once and then follows
// the character's might provider. It sits on the developer tools' canvas,
// which outlives scenes while the character registry belongs to one: after
// every scene load it follows the registry that is current then, so it never
// listens to a destroyed one and shows the next scene's player.
class DebugMightView : public engine::Component {
 public:
  DebugMightView() = default;
  DebugMightView(const DebugMightView& o) : Component(o), mightField(o.mightField) {}
  DebugMightView& operator=(const DebugMightView&) { return *this; }

  void OnCreate() override;
  void OnDestroy() override;

  // Another scene came: its registry is followed, its local player awaited.
  void OnSceneLoaded(engine::Scene scene, engine::LoadMode mode);

  // Only the first registration is followed.
  void OnLocalPlayerRegistered(common::CharacterCache* character);
  void OnMightChanged(float might);
  // The character went away: nothing is followed any more.
  void OnLocalPlayerUnregistered(common::CharacterCache* character);

  engine::Ref<engine::ui::Text> mightField;

 private:
  void Write(float might);
  void FollowRegistry();
  void StopListening();

  engine::Ref<common::CharacterCaches> registry_;
  engine::CallbackId sceneLoadedId_ = 0;
  engine::Ref<common::CharacterCache> characterCache_;
  engine::Ref<MightProvider> mightProvider_;

  ENGINE_FIELDS(DebugMightView, mightField)
};

}  // namespace orvane::gralmok
