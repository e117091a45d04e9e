/*
 * Shows the local player's might in a text field and moves its subscriptions along as scenes and
 * characters change. Creation subscribes to scene loads and to the current character registry; the
 * first registered character then supplies the might provider whose changes are written out.
 * Everything except the scene subscription is released through StopListening, which runs when the
 * character leaves, when the registry changes and on destruction.
 */
#include "orvane/tools/animals/DebugMightView.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "text/NumberText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DebugMightView);
ENGINE_TYPE(DebugMightView);

void DebugMightView::OnCreate() {
  sceneLoadedId_ = engine::Scenes::Of(GetWorld()).SceneLoaded().Add(this, &DebugMightView::OnSceneLoaded);
  FollowRegistry();
}

void DebugMightView::OnDestroy() {
  // The scene subscription is removed by its id, as StopListening does not cover it.
  engine::Scenes::Of(GetWorld()).SceneLoaded().Remove(sceneLoadedId_);
  StopListening();
}

void DebugMightView::OnSceneLoaded(engine::Scene, engine::LoadMode) {
  // The registry is unchanged, so the existing subscriptions still hold; following it again would
  // add the handlers twice.
  if (registry_ && registry_.Get() == common::CharacterCaches::Instance()) return;  // an added scene
  // Must come before FollowRegistry, which overwrites registry_ and with it the way to unsubscribe
  // from the old registry.
  StopListening();
  characterCache_ = nullptr;
  FollowRegistry();
}

void DebugMightView::FollowRegistry() {
  common::CharacterCaches* registry = common::CharacterCaches::Instance();
  registry_ = engine::Ref<common::CharacterCaches>(registry);
  registry->OnMyCacheAdded.Add(this, &DebugMightView::OnLocalPlayerRegistered);
  registry->OnMyCacheRemoved.Add(this, &DebugMightView::OnLocalPlayerUnregistered);
}

void DebugMightView::OnLocalPlayerRegistered(common::CharacterCache* character) {
  // Later registrations are ignored from here on. The removal event stays subscribed, so the
  // character's departure is still noticed.
  if (common::CharacterCaches* registry = registry_.Get()) registry->OnMyCacheAdded.RemoveOwner(this);
  characterCache_ = engine::Ref<common::CharacterCache>(character);
  if (!character) return;
  // Without a controller, or with might switched off, the field is hidden and no provider is
  // followed.
  const MightController* controller = MightController::hasInstance() ? MightController::Instance() : nullptr;
  if (!controller || !controller->showMight) {
    if (engine::ui::Text* field = mightField.Get()) field->GetObject().SetActive(false);
    return;
  }
  // Hidden for a scene that switched might off, shown again for one that has it.
  if (engine::ui::Text* field = mightField.Get()) field->GetObject().SetActive(true);
  MightProvider* provider = character->GetCachedComponent<MightProvider>();
  mightProvider_ = engine::Ref<MightProvider>(provider);
  if (!provider) return;
  provider->OnMightChange.Add(this, &DebugMightView::OnMightChanged);
  common::IStatsProvider* stats = character->GetCachedComponent<common::IStatsProvider>();
  // The change event reports only later changes, so the first value is computed from the
  // character's stats.
  Write(controller->GetMightFromStats(stats ? stats->GetStats() : nullptr));
}

void DebugMightView::OnMightChanged(float might) { Write(might); }

void DebugMightView::OnLocalPlayerUnregistered(common::CharacterCache* character) {
  // The removal of any character other than the followed one is ignored.
  if (character && character == characterCache_.Get()) StopListening();
}

void DebugMightView::Write(float might) {
  if (engine::ui::Text* field = mightField.Get())
    field->text = "Might: " + text::NumberText::FromFloat(might);
}

void DebugMightView::StopListening() {
  // Each reference is checked first because its target may already be gone; clearing them makes a
  // repeated call harmless.
  if (MightProvider* provider = mightProvider_.Get()) provider->OnMightChange.RemoveOwner(this);
  mightProvider_ = nullptr;
  if (common::CharacterCaches* registry = registry_.Get()) {
    registry->OnMyCacheAdded.RemoveOwner(this);
    registry->OnMyCacheRemoved.RemoveOwner(this);
  }
  registry_ = nullptr;
}

}  // namespace orvane::gralmok
