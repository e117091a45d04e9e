/*
 * Fills the shop's labels from the configurations and balances passed in, and forwards slot
 * presses by method name to two controllers on the same object. The button wiring lasts from
 * OnEnable to OnDisable and is tracked in wired_. RefreshInapValues does the work of an opening:
 * it starts the scroll, fills slots, converters and balances, and raises ShopOpened last, when the
 * labels are up to date.
 */
#include "orvane/game/ui/ShopPopup.hpp"

#include "log/Log.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/GralConversionShopController.hpp"
#include "orvane/game/progression/GralIAPConfig.hpp"
#include "orvane/game/progression/GralIAPShopController.hpp"
#include "orvane/game/ui/FormatWithSpaces.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ShopPopup);
ENGINE_TYPE(ShopPopup);

void ShopPopup::OnEnable() {
  Bind(closeButton, this, &ShopPopup::CloseButtonClicked);
  WireSlotButtons(true);
}

void ShopPopup::OnDisable() {
  Unbind(closeButton);
  WireSlotButtons(false);
}

void ShopPopup::WireSlotButtons(bool on) {
  // Old callbacks go first in both directions, so wiring twice in a row does not make one press
  // buy twice. Removal by recorded id leaves other listeners of the button alone.
  for (auto& [button, id] : wired_)
    if (engine::ui::Button* b = button.Get()) b->onClick.Remove(id);
  wired_.clear();
  if (!on) return;
  auto wire = [&](const std::vector<engine::Ref<engine::ui::Button>>& buttons, engine::Component* shop) {
    if (!shop) return;
    // The callback keeps a Ref and resolves it at each press, so a press does nothing once the
    // controller can no longer be reached.
    const engine::Ref<engine::Component> target(shop);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      engine::ui::Button* b = buttons[i].Get();
      if (!b) continue;
      // Numbers start at 1 and restart for each list, so the first purchase button and the first
      // converter button both call slot_1_purchase_clicked, each on its own controller. A missing
      // button still uses up its number, which keeps the later ones matched to their slots.
      const std::string method = "slot_" + std::to_string(i + 1) + "_purchase_clicked";
      const engine::CallbackId id = b->onClick.Add([target, method] {
        if (engine::Component* c = target.Get()) c->CallMethod(method);
      });
      wired_.emplace_back(buttons[i], id);
    }
  };
  wire(purchaseButtons, GetComponent<GralIAPShopController>());
  wire(converterButtons, GetComponent<GralConversionShopController>());
}

void ShopPopup::CloseButtonClicked() { OnCloseClicked.Invoke(*this); }

void ShopPopup::RefreshInapValues(std::string_view source, const GralIAPConfig* iap,
                                  const EconomyConfig* economy, int gems, int points,
                                  bool scrollToConverters) {
  if (ScrollViewAnimator* scroll = scrollAniamtor.Get())
    scroll->AnimateTo(scrollToConverters ? kConvertersItem : 0.0f);
  if (iap) {
    const common::IAPObject* slots[] = {&iap->Slot1(), &iap->Slot2(), &iap->Slot3(),
                                        &iap->Slot4(), &iap->Slot5(), &iap->Slot6()};
    const engine::Ref<engine::ui::Text>* texts[] = {&slot1Value, &slot2Value, &slot3Value,
                                                    &slot4Value, &slot5Value, &slot6Value};
    for (int i = 0; i < 6; ++i) ShowSlotReward(*texts[i], slots[i]->Rewards());
  }
  if (economy) RefreshConverterSlots(*economy, gems);
  RefreshCurrentResources(gems, points);
  // The source is stored before the event, so a listener that asks CurrentSource gets the new one.
  // Without a source the values are refreshed but no opening is reported.
  if (!source.empty()) {
    currentSource = std::string(source);
    ShopOpened.Invoke();
  }
}

void ShopPopup::ShowSlotReward(const engine::Ref<engine::ui::Text>& text,
                               const std::vector<common::Currency>& rewards) {
  // The label keeps its earlier text in this case.
  if (rewards.empty()) {
    logging::Error("ui", "Slot reward is empty!");
    return;
  }
  if (engine::ui::Text* t = text.Get()) t->text = FormatWithSpaces(rewards.front().Value());
}

void ShopPopup::RefreshConverterSlots(const EconomyConfig& economy, int gems) {
  ShowConverterSlot(economy.converterSlot1, slot7SourceCurrency, slot7ResultCurrency, gems);
  ShowConverterSlot(economy.converterSlot2, slot8SourceCurrency, slot8ResultCurrency, gems);
  ShowConverterSlot(economy.converterSlot3, slot9SourceCurrency, slot9ResultCurrency, gems);
}

void ShopPopup::ShowConverterSlot(const CurrencyPackage& pack, const engine::Ref<engine::ui::Text>& source,
                                  const engine::Ref<engine::ui::Text>& result, int gems) {
  const int price = pack.SourceCurrency().Value();
  if (engine::ui::Text* t = source.Get()) {
    t->text = FormatWithSpaces(price);
    // Gems equal to the price are enough: at a price of 50, 50 gems give the normal colour and 49
    // the other.
    t->color = gems < price ? notEnoughResourcesColor : normalColor;
  }
  if (engine::ui::Text* t = result.Get()) t->text = FormatWithSpaces(pack.ResultCurrency().Value());
}

// Touches the two balance labels alone; converter prices keep the colour worked out from the gems
// of the last full refresh.
void ShopPopup::RefreshCurrentResources(int gems, int points) {
  if (engine::ui::Text* t = currentGems.Get()) t->text = std::to_string(gems);
  if (engine::ui::Text* t = currentPoints.Get()) t->text = std::to_string(points);
}

}  // namespace orvane::gralmok
