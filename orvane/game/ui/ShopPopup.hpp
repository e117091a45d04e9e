#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/currencies/Currency.hpp"
#include "orvane/game/progression/IShopPopup.hpp"
#include "orvane/game/ui/GralPopup.hpp"
#include "orvane/game/ui/ScrollViewAnimator.hpp"

namespace orvane::gralmok {

class GralIAPConfig;
class EconomyConfig;
struct CurrencyPackage;

// The shop: six real-money slots labelled with their first reward, three
// converters whose price turns red when the gems do not cover it, and the
// player's gems and points. It only displays, scrolls to the section asked
// for and remembers where it was opened from; the shop controllers beside it
// buy (its slot buttons are wired to them while it is enabled: scene data
// binds no methods). It is refilled on each opening and does not follow the currencies
// while open.
class ShopPopup : public GralPopup, public IShopPopup {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // A null configuration leaves its slots as they are; an empty source keeps
  // the last one.
  void RefreshInapValues(std::string_view source, const GralIAPConfig* iap, const EconomyConfig* economy,
                         int gems, int points, bool scrollToConverters);
  void RefreshCurrentResources(int gems, int points);
  const std::string& CurrentSource() const override { return currentSource; }
  // The shop has no custom close action: it only reports the close.
  void CloseButtonClicked() override;

  engine::Ref<engine::Object> popupContainer;
  engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color notEnoughResourcesColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::ui::Text> slot1Value;
  engine::Ref<engine::ui::Text> slot2Value;
  engine::Ref<engine::ui::Text> slot3Value;
  engine::Ref<engine::ui::Text> slot4Value;
  engine::Ref<engine::ui::Text> slot5Value;
  engine::Ref<engine::ui::Text> slot6Value;
  engine::Ref<engine::ui::Text> slot7SourceCurrency;
  engine::Ref<engine::ui::Text> slot7ResultCurrency;
  engine::Ref<engine::ui::Text> slot8SourceCurrency;
  engine::Ref<engine::ui::Text> slot8ResultCurrency;
  engine::Ref<engine::ui::Text> slot9SourceCurrency;
  engine::Ref<engine::ui::Text> slot9ResultCurrency;
  engine::Ref<engine::ui::Text> currentGems;
  engine::Ref<engine::ui::Text> currentPoints;
  engine::Ref<ScrollViewAnimator> scrollAniamtor;
  engine::Ref<engine::ui::Button> closeButton;
  // Slots 1 to 6, then the converters 1 to 3.
  std::vector<engine::Ref<engine::ui::Button>> purchaseButtons;
  std::vector<engine::Ref<engine::ui::Button>> converterButtons;
  std::string currentSource = "unknown";

  // Where the converter section starts in the slot list, in items.
  static constexpr float kConvertersItem = 4.3f;

  ENGINE_FIELDS_WITH_BASE(ShopPopup, GralPopup, popupContainer, normalColor, notEnoughResourcesColor,
                          slot1Value, slot2Value, slot3Value, slot4Value, slot5Value, slot6Value,
                          slot7SourceCurrency, slot7ResultCurrency, slot8SourceCurrency, slot8ResultCurrency,
                          slot9SourceCurrency, slot9ResultCurrency, currentGems, currentPoints,
                          scrollAniamtor, closeButton)

 private:
  void WireSlotButtons(bool on);
  static void ShowSlotReward(const engine::Ref<engine::ui::Text>& text,
                             const std::vector<common::Currency>& rewards);
  void RefreshConverterSlots(const EconomyConfig& economy, int gems);
  void ShowConverterSlot(const CurrencyPackage& pack, const engine::Ref<engine::ui::Text>& source,
                         const engine::Ref<engine::ui::Text>& result, int gems);

  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::CallbackId>> wired_;
};

}  // namespace orvane::gralmok
