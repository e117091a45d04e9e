#pragma once
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/ui/AttributeViewData.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The attributes tab: each row shows the main player's attribute level and
// the points price of the next one, coloured by whether the points cover it,
// and buys that level when its button is pressed. It only shows and
// forwards: the controller checks and spends. While enabled, every attribute
// or currency change redraws all rows.
class AttributesTabMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  // Takes an AttributeType number; each row's button calls it with its own.
  void AddPointToAttribute(int attribute);

  std::vector<AttributeViewData> attributeList;
  // Transparent unless the scene sets them.
  engine::Color defaultColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color notEnoughColor{0.0f, 0.0f, 0.0f, 0.0f};
  // The save's main controller, taken at creation unless set before.
  PlayerRPGController* rpgController = nullptr;

 private:
  void HandleAttributeChange(AttributeType, int) { Refresh(); }
  void HandleCurrencyChange(const std::string&, int) { Refresh(); }
  void BindRows();
  void UnbindRows();

  struct RowBinding {
    engine::Ref<AttributeView> view;
    engine::CallbackId id = 0;
  };
  std::vector<RowBinding> bindings_;

  ENGINE_FIELDS(AttributesTabMediator, attributeList, defaultColor, notEnoughColor)
};

}  // namespace orvane::gralmok
