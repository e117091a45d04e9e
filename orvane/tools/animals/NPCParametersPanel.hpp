#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

// What the wizard's parameter panels share: they show the current animal's
// values each time the current animal changes, pass their controls' changes
// to an updater, and can be used only while there is a current animal.
// While a panel writes values into its own controls (`isRefreshing`) its
// handlers do nothing, so showing values never writes them back.
class NPCParametersPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnCurrentNpcDataChanged(const std::shared_ptr<GralSpecificNPCData>& data);
  void RefreshInteractable();

  bool isRefreshing = false;

 protected:
  static bool HasCurrentAnimal();
  virtual void Fill(const GralSpecificNPCData& data) = 0;
  virtual void SetInteractable(bool hasAnimal) = 0;
  virtual void BindControls() = 0;
  virtual void UnbindControls() = 0;
};

}  // namespace orvane::gralmok
