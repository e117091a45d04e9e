/*
 * Flips toggles and keeps a group down to one that is on. A click runs OnClicked, then SetIsOn,
 * then the group's NotifyOn, which sends SetIsOn(false) to the other members. Switching off does
 * not call the group again, so the chain ends there. SetGroup and OnDestroy keep the group's list
 * in step with its members.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

ENGINE_TYPE(Toggle);

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group and the listeners are told, so a nested call with the same value
  // returns at once.
  isOn_ = on;
  if (on)
    if (ToggleGroup* g = group_.Get()) g->NotifyOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    // A toggle that joins while on wins: the members already there go off.
    if (isOn_) group->NotifyOn(*this);
  }
}

void Toggle::OnCreate() {
  if (groupInParent && !group_)
    if (auto* g = GetComponentInParent<ToggleGroup>(true)) SetGroup(g);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::OnClicked(const PointerEvent&) {
  ToggleGroup* g = group_.Get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& t : toggles_)
    if (t && t->IsOn()) return t.Get();
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (auto& t : toggles_)
    if (t) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle& t) {
  for (const auto& r : toggles_)
    if (r.Get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
  // References that have gone empty are dropped on the same pass.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyOn(Toggle& on) {
  for (auto& t : toggles_)
    if (t && t.Get() != &on) t->SetIsOn(false);
}

}  // namespace engine::ui
