#include "orvane/tools/animals/DebugMightView.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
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
  common::CharacterCaches* registry = common::CharacterCaches::Instance();
  registry->OnMyCacheAdded.Add(this, &DebugMightView::OnLocalPlayerRegistered);
  registry->OnMyCacheRemoved.Add(this, &DebugMightView::OnLocalPlayerUnregistered);
}

void DebugMightView::OnDestroy() { StopListening(); }

void DebugMightView::OnLocalPlayerRegistered(common::CharacterCache* character) {
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
  characterCache_ = engine::Ref<common::CharacterCache>(character);
  if (!character) return;
  const MightController* controller = MightController::hasInstance() ? MightController::Instance() : nullptr;
  if (!controller || !controller->showMight) {
    if (engine::ui::Text* field = mightField.Get()) field->GetObject().SetActive(false);
    return;
  }
  MightProvider* provider = character->GetCachedComponent<MightProvider>();
  mightProvider_ = engine::Ref<MightProvider>(provider);
  if (!provider) return;
  provider->OnMightChange.Add(this, &DebugMightView::OnMightChanged);
  common::IStatsProvider* stats = character->GetCachedComponent<common::IStatsProvider>();
  Write(controller->GetMightFromStats(stats ? stats->GetStats() : nullptr));
}

void DebugMightView::OnMightChanged(float might) { Write(might); }

void DebugMightView::OnLocalPlayerUnregistered(common::CharacterCache* character) {
  if (character && character == characterCache_.Get()) StopListening();
}

void DebugMightView::Write(float might) {
  if (engine::ui::Text* field = mightField.Get())
    field->text = "Might: " + text::NumberText::FromFloat(might);
}

void DebugMightView::StopListening() {
  if (MightProvider* provider = mightProvider_.Get()) provider->OnMightChange.RemoveOwner(this);
  mightProvider_ = nullptr;
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
    common::CharacterCaches::Instance()->OnMyCacheRemoved.RemoveOwner(this);
  }
}

}  // namespace orvane::gralmok
