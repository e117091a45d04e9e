/*
 * Drives the test scene's input panel: saving the tuned animal, showing or hiding the panel, and
 * stepping through its tabs. Enabling attaches the handlers and then brings buttons, label and
 * tabs into line with the present state, since no event reports what happened earlier. The
 * callback ids kept from OnEnable are what OnDisable needs to detach.
 */
#include "orvane/tools/animals/NPCTestInputPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/tools/animals/NPCTestDataSaver.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestInputPanelController);
ENGINE_TYPE(NPCTestInputPanelController);

namespace {

template <class Handler>
engine::CallbackId OnClick(const engine::Ref<engine::ui::Button>& button, NPCTestInputPanelController* owner,
                           Handler handler) {
  engine::ui::Button* b = button.Get();
  // An unset button gives 0 as its id; RemoveClick then finds no button either and does nothing.
  return b ? b->onClick.Add(owner, handler) : 0;
}

void RemoveClick(const engine::Ref<engine::ui::Button>& button, engine::CallbackId id) {
  if (engine::ui::Button* b = button.Get()) b->onClick.Remove(id);
}

}  // namespace

void NPCTestInputPanelController::OnEnable() {
  dataId_ = CurrentNPCDataHolder::Instance()->OnNpcDataChanged.Add(
      this, &NPCTestInputPanelController::OnCurrentNpcDataChanged);
  saveId_ = OnClick(saveButton, this, &NPCTestInputPanelController::OnSaveClicked);
  showId_ = OnClick(showPanelButton, this, &NPCTestInputPanelController::OnShowPanelClicked);
  nextId_ = OnClick(nextTabButton, this, &NPCTestInputPanelController::OnNextTabClicked);
  previousId_ = OnClick(previousTabButton, this, &NPCTestInputPanelController::OnPreviousTabClicked);
  // An animal may have become current before the subscription above, so its state is read here
  // directly.
  RefreshButtons();
  RefreshShowPanelLabel();
  ResetTabs();
}

void NPCTestInputPanelController::OnDisable() {
  if (CurrentNPCDataHolder::hasInstance()) CurrentNPCDataHolder::Instance()->OnNpcDataChanged.Remove(dataId_);
  RemoveClick(saveButton, saveId_);
  RemoveClick(showPanelButton, showId_);
  RemoveClick(nextTabButton, nextId_);
  RemoveClick(previousTabButton, previousId_);
}

void NPCTestInputPanelController::OnSaveClicked() { NPCTestDataSaver::Instance()->Save(); }

void NPCTestInputPanelController::OnShowPanelClicked() {
  // Toggles the panel's own active flag, so the label has to be refreshed after it, not before.
  if (engine::Object* panel = inputPanelRoot.Get()) panel->SetActive(!panel->ActiveSelf());
  RefreshShowPanelLabel();
}

void NPCTestInputPanelController::OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>&) {
  RefreshButtons();
}

// Hides the current tab, moves by the given step with wrap-around, and shows the new one. A step
// of 0 just shows the current tab again.
void NPCTestInputPanelController::SwitchTab(int step) {
  if (tabs.empty()) return;
  // Signed on purpose: an unsigned count would turn a negative step into a huge index.
  const auto count = static_cast<std::int32_t>(tabs.size());
  // The range test covers an index that does not fit the list; such an index hides nothing and is
  // wrapped below.
  if (engine::Object* shown = currentTab >= 0 && currentTab < count ? tabs[currentTab].Get() : nullptr)
    shown->SetActive(false);
  // The remainder can be negative, so count is added and the remainder taken again: with 3 tabs,
  // stepping back from 0 gives -1, then 2.
  currentTab = ((currentTab + step) % count + count) % count;
  // An unset entry still becomes current, so the next step moves on from it; meanwhile no tab
  // shows and the label keeps its text.
  engine::Object* tab = tabs[currentTab].Get();
  if (!tab) return;
  tab->SetActive(true);
  if (engine::ui::Text* label = currentTabLabel.Get()) label->text = tab->Name();
}

// All tabs are hidden first because the scene may have left several active. The index is kept, so
// enabling the panel again returns to the last tab.
void NPCTestInputPanelController::ResetTabs() {
  for (const auto& tab : tabs)
    if (engine::Object* o = tab.Get()) o->SetActive(false);
  SwitchTab(0);
}

void NPCTestInputPanelController::RefreshButtons() {
  // The holder is asked rather than the announced data, so the same method serves both OnEnable
  // and the change handler.
  const bool hasAnimal = CurrentNPCDataHolder::Instance()->NpcData() != nullptr;
  if (engine::ui::Button* save = saveButton.Get()) save->interactable = hasAnimal;
  if (engine::ui::Button* edit = editInWizardButton.Get()) edit->interactable = hasAnimal;
}

void NPCTestInputPanelController::RefreshShowPanelLabel() {
  engine::ui::Button* button = showPanelButton.Get();
  if (!button) return;
  auto* label = button->GetObject().GetComponentInChildren<engine::ui::Text>(true);
  if (!label) return;
  const engine::Object* panel = inputPanelRoot.Get();
  // The label names what the next click does; without a panel it offers to show one.
  label->text = panel && panel->ActiveSelf() ? kHideLabel : kShowLabel;
}

}  // namespace orvane::gralmok
