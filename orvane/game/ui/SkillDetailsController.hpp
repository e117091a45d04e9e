#pragma once
#include <optional>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/SkillDetailsView.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The skill screen's selection: a new selection goes into the details view
// not in use, shown while the other hides; the detailed popup opens on it
// and buys its next level through BuySkill. A selection that lasts to the
// end of its frame marks a new skill as seen. Disabling forgets everything.
class SkillDetailsController : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Re-selecting the selected skill changes nothing.
  void ShowSkillDetails(const SkillDetailData& data);
  void OpenSkillDetails();
  // Buys the selected skill's next level and equips it. Only a refusal for
  // want of gems opens the shop: at the top level, behind a locked parent or
  // below the required character level more gems would not help.
  void BuySkill();

  // Null when nothing is selected.
  const SkillDetailData* SelectedData() const { return selected_ ? &*selected_ : nullptr; }
  const SkillDetailsView* CurrentView() const { return currentView_.Get(); }

  engine::Ref<SkillDetailsView> skillDetails1;
  engine::Ref<SkillDetailsView> skillDetails2;
  // Opens the detailed popup on the selection.
  engine::Ref<engine::ui::Button> detailsButton;
  // Raised on every new selection.
  engine::Callbacks<const SkillDetailData&> OnSkillSelected;

  engine::Routine TrySetClickedAsNew();

  ENGINE_FIELDS(SkillDetailsController, skillDetails1, skillDetails2, detailsButton)

 private:
  UIAnimator* AnimatorOf(const engine::Ref<SkillDetailsView>& view, engine::Ref<UIAnimator>& cache);
  void SwitchDetailsView(SkillDetailsView* fill, UIAnimator* show, UIAnimator* hide,
                         const SkillDetailData& data);
  void ShowDetailedPopup();

  PlayerRPGController* rpgController_ = nullptr;
  engine::Ref<SkillDetailsView> currentView_;
  engine::Ref<UIAnimator> animator1_;
  engine::Ref<UIAnimator> animator2_;
  std::optional<SkillDetailData> selected_;
};

}  // namespace orvane::gralmok
