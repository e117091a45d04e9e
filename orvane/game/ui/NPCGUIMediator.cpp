/*
 * Keeps an animal's overhead canvas in step with the character it belongs to. Creation looks up
 * the level, might and name sources in the character cache; enabling subscribes to their events
 * and disabling takes the subscriptions away again. Level changes, deaths and revivals all run the
 * same refresh, which reads the current state rather than the event's argument. The display name
 * has no event here, so a routine made at creation watches it while the component is enabled.
 */
#include "orvane/game/ui/NPCGUIMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/progression/MightController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCGUIMediator);
ENGINE_TYPE(NPCGUIMediator);
// Invoke and CancelInvoke find this method by the string "Hide", so renaming it means changing
// those strings too.
ENGINE_METHOD(NPCGUIMediator, Hide);

namespace {
constexpr float kHideDelay = 1.0f;

void SetShown(engine::Component* c, bool shown) {
  if (c) c->GetObject().SetActive(shown);
}
}  // namespace

void NPCGUIMediator::OnCreate() {
  CharacterGUIMediator::OnCreate();
  common::CharacterCache* character = Cache();
  if (character) {
    levelController_ = engine::Ref<NPCLevelController>(character->GetCachedComponent<NPCLevelController>());
    mightProvider_ = engine::Ref<MightProvider>(character->GetCachedComponent<MightProvider>());
    info_ = engine::Ref<common::NPCInfo>(character->GetCachedComponent<common::NPCInfo>());
    if (engine::ui::Text* name = nameText.Get())
      if (common::NPCInfo* info = info_.Get()) name->text = info->DisplayName();
  }
  // Only made here; OnEnable starts it and OnDisable stops it.
  displayNameRoutine_ = UpdateDisplayName();
  ApplyMightVisibility();
}

void NPCGUIMediator::OnEnable() {
  CharacterGUIMediator::OnEnable();
  // No handler was attached while the component was disabled, so level and health are read afresh
  // before listening for the next change.
  RefreshAnimalGui();
  if (NPCLevelController* levels = levelController_.Get())
    levels->LevelChanged.Add(this, &NPCGUIMediator::OnLevelChange);
  if (common::HealthController* h = Health()) {
    h->Died.Add(this, &NPCGUIMediator::OnDied);
    // Not waiting for the next level change: a revived animal shows at once.
    h->Revived.Add(this, &NPCGUIMediator::OnRevived);
  }
  if (MightProvider* might = mightProvider_.Get())
    might->OnMightChange.Add(this, &NPCGUIMediator::OnMightChange);
  StartRoutine(displayNameRoutine_);
}

void NPCGUIMediator::OnDisable() {
  CharacterGUIMediator::OnDisable();
  if (NPCLevelController* levels = levelController_.Get()) levels->LevelChanged.RemoveOwner(this);
  if (common::HealthController* h = Health()) {
    h->Died.RemoveOwner(this);
    h->Revived.RemoveOwner(this);
  }
  if (MightProvider* might = mightProvider_.Get()) might->OnMightChange.RemoveOwner(this);
  StopRoutine(displayNameRoutine_);
}

void NPCGUIMediator::Hide() {
  if (WorldSpaceGUI* panel = gui.Get()) panel->hidden = true;
}

// Nothing else in this class makes these objects active again: the refresh writes the level's
// value but leaves its object switched off.
void NPCGUIMediator::SetLowQualityGui() {
  if (engine::ui::Image* fill = progressBarImage.Get()) fill->color = lowQualityColor;
  SetShown(level.Get(), false);
  SetShown(nameText.Get(), false);
  if (engine::Object* text = healthText.Get()) text->SetActive(false);
}

void NPCGUIMediator::RefreshAnimalGui() {
  if (StatView* view = level.Get())
    if (NPCLevelController* levels = levelController_.Get())
      view->SetValue(static_cast<float>(levels->Level()));
  common::HealthController* h = Health();
  if (WorldSpaceGUI* panel = gui.Get(); panel && h) {
    // Health of exactly 0 counts as dead. With 0.5 left the canvas shows at once; with 0 it stays
    // for kHideDelay, one second, and then hides. A panel already hidden schedules nothing.
    if (h->CurrentHealth() > 0.0f) {
      // A Hide pending from a death within the last second would otherwise
      // hide the revived animal's canvas.
      CancelInvoke("Hide");
      panel->hidden = false;
    } else if (!panel->hidden) {
      Invoke("Hide", kHideDelay);
    }
  }
  // OnMightChange reports only changes, so the line's present value is worked out from the stats
  // here. Without stats or a might controller the line keeps its text.
  if (engine::ui::Text* line = debugMight.Get()) {
    common::CharacterCache* character = Cache();
    auto* stats = character ? character->GetCachedComponent<common::IStatsProvider>() : nullptr;
    if (stats && MightController::hasInstance())
      line->text = MightLine(MightController::Instance()->GetMightFromStats(stats->GetStats()));
  }
}

void NPCGUIMediator::ApplyMightVisibility() {
  SetShown(debugMight.Get(), MightController::hasInstance() && MightController::Instance()->showMight);
}

void NPCGUIMediator::OnMightChange(float might) {
  if (engine::ui::Text* line = debugMight.Get()) line->text = MightLine(might);
}

// A missing name source or text element counts as not stale. The routine relies on this: it uses
// both without a check of its own once this answers true.
bool NPCGUIMediator::DisplayNameStale() const {
  const common::NPCInfo* info = info_.Get();
  const engine::ui::Text* name = nameText.Get();
  return info && name && name->text != info->DisplayName();
}

engine::Routine NPCGUIMediator::UpdateDisplayName() {
  for (;;) {
    // Assigning the same text keeps its buffer: no allocation per frame.
    if (DisplayNameStale()) nameText->text = info_->DisplayName();
    // Looked at every frame; the routine only resumes when the name changed.
    co_await engine::WaitFrameUntil::Of<&NPCGUIMediator::DisplayNameStale>(this);
  }
}

}  // namespace orvane::gralmok
