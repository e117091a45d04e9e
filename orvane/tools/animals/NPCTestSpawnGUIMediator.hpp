#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// The animal test scene's spawn controls: the animal chosen in the drop-down
// (filled with the directory's names), as many as the slider says, in the
// first spawn area of the animal's tier.
class NPCTestSpawnGUIMediator : public engine::Component {
 public:
  NPCTestSpawnGUIMediator() = default;
  NPCTestSpawnGUIMediator(const NPCTestSpawnGUIMediator& o)
      : Component(o),
        selectNpcDropdown(o.selectNpcDropdown),
        quantitySlider(o.quantitySlider),
        quantityIndicator(o.quantityIndicator),
        spawnButton(o.spawnButton) {}
  NPCTestSpawnGUIMediator& operator=(const NPCTestSpawnGUIMediator&) { return *this; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OnQuantityChanged(float value);
  // An animal that cannot be loaded spawns nothing and keeps the pack.
  void OnSpawnClicked();

  engine::Ref<engine::ui::Dropdown> selectNpcDropdown;
  engine::Ref<engine::ui::Slider> quantitySlider;
  engine::Ref<engine::ui::Text> quantityIndicator;
  engine::Ref<engine::ui::Button> spawnButton;

 private:
  engine::CallbackId sliderId_ = 0;
  engine::CallbackId clickId_ = 0;

  ENGINE_FIELDS(NPCTestSpawnGUIMediator, selectNpcDropdown, quantitySlider, quantityIndicator, spawnButton)
};

}  // namespace orvane::gralmok
