/*
 * Turns a click on the spawn button into a pack: the drop-down gives the name, NPCTestLoader the
 * data, FirstSpawnAreaOfTier the area and NPCTestPackSpawner the animals. The quantity is read
 * from the slider at the click, and the indicator text only mirrors it. Callbacks live from
 * OnEnable to OnDisable, tied by the stored ids.
 */
#include "orvane/tools/animals/NPCTestSpawnGUIMediator.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"
#include "orvane/tools/animals/NPCTestLoader.hpp"
#include "orvane/tools/animals/NPCTestPackSpawner.hpp"
#include "orvane/tools/animals/NPCTestTier.hpp"
#include "text/NumberText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCTestSpawnGUIMediator);
ENGINE_TYPE(NPCTestSpawnGUIMediator);

void NPCTestSpawnGUIMediator::OnEnable() {
  if (engine::ui::Slider* slider = quantitySlider.Get())
    sliderId_ = slider->onValueChanged.Add(this, &NPCTestSpawnGUIMediator::OnQuantityChanged);
  if (engine::ui::Button* button = spawnButton.Get())
    clickId_ = button->onClick.Add(this, &NPCTestSpawnGUIMediator::OnSpawnClicked);
}

void NPCTestSpawnGUIMediator::OnDisable() {
  if (engine::ui::Slider* slider = quantitySlider.Get()) slider->onValueChanged.Remove(sliderId_);
  if (engine::ui::Button* button = spawnButton.Get()) button->onClick.Remove(clickId_);
}

void NPCTestSpawnGUIMediator::OnStart() {
  // The callback reports changes only, so the starting value is shown by calling the handler
  // directly.
  if (engine::ui::Slider* slider = quantitySlider.Get()) OnQuantityChanged(slider->Value());
}

void NPCTestSpawnGUIMediator::OnQuantityChanged(float value) {
  if (engine::ui::Text* indicator = quantityIndicator.Get())
    indicator->text = text::NumberText::FromFloat(value);
}

void NPCTestSpawnGUIMediator::OnSpawnClicked() {
  engine::ui::Dropdown* dropdown = selectNpcDropdown.Get();
  engine::ui::Slider* slider = quantitySlider.Get();
  if (!dropdown || !slider) return;
  const std::string name(dropdown->OptionText(dropdown->Value()));
  const std::shared_ptr<GralSpecificNPCData> data = NPCTestLoader::Instance()->Load(name);
  if (!data) return;
  // The cast drops the fraction, so 3.7 spawns 3. A null area is passed on as it is: Spawn then
  // keeps the old pack for a positive count and clears it for 0.
  NPCTestPackSpawner::Instance()->Spawn(*data, FirstSpawnAreaOfTier(*data),
                                        static_cast<int>(slider->Value()));
}

}  // namespace orvane::gralmok
