/*
 * Connects a side panel's buttons to handlers and keeps track of the tab on show. The next and
 * previous handlers share one path, a step of +1 or -1 passed to SwitchTab. Callback registrations
 * are held as ids that belong to the one object that made them, so they stay out of both copying
 * and the field list.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

class GralSpecificNPCData;

// The animal test scene's side panel: shown or hidden by its button, one tab
// at a time paged through in a ring, and the save and edit-in-wizard buttons
// usable while there is a current animal.
class NPCTestInputPanelController : public engine::Component {
 public:
  static constexpr const char* kHideLabel = "Hide";
  static constexpr const char* kShowLabel = "Show editor";

  NPCTestInputPanelController() = default;
  // Written by hand so that the five callback ids are left out: a copy starts with them at 0
  // instead of holding ids that belong to the original. A new field has to be added here as well
  // as to ENGINE_FIELDS.
  NPCTestInputPanelController(const NPCTestInputPanelController& o)
      : Component(o),
        saveButton(o.saveButton),
        editInWizardButton(o.editInWizardButton),
        showPanelButton(o.showPanelButton),
        inputPanelRoot(o.inputPanelRoot),
        tabs(o.tabs),
        nextTabButton(o.nextTabButton),
        previousTabButton(o.previousTabButton),
        currentTabLabel(o.currentTabLabel),
        currentTab(o.currentTab) {}
  // Assignment copies nothing: the target keeps its own references, tab and callback ids.
  NPCTestInputPanelController& operator=(const NPCTestInputPanelController&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;

  void OnSaveClicked();
  void OnShowPanelClicked();
  void OnNextTabClicked() { SwitchTab(1); }
  void OnPreviousTabClicked() { SwitchTab(-1); }
  void OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data);

  engine::Ref<engine::ui::Button> saveButton;
  engine::Ref<engine::ui::Button> editInWizardButton;
  engine::Ref<engine::ui::Button> showPanelButton;
  engine::Ref<engine::Object> inputPanelRoot;
  std::vector<engine::Ref<engine::Object>> tabs;
  engine::Ref<engine::ui::Button> nextTabButton;
  engine::Ref<engine::ui::Button> previousTabButton;
  engine::Ref<engine::ui::Text> currentTabLabel;
  std::int32_t currentTab = 0;

 private:
  void SwitchTab(int step);
  void ResetTabs();
  void RefreshButtons();
  void RefreshShowPanelLabel();

  engine::CallbackId dataId_ = 0;
  engine::CallbackId saveId_ = 0;
  engine::CallbackId showId_ = 0;
  engine::CallbackId nextId_ = 0;
  engine::CallbackId previousId_ = 0;

  ENGINE_FIELDS(NPCTestInputPanelController, saveButton, editInWizardButton, showPanelButton, inputPanelRoot,
                tabs, nextTabButton, previousTabButton, currentTabLabel, currentTab)
};

}  // namespace orvane::gralmok
