/*
 * Keeps the selected skill and shows it alternately in two details views. ShowSkillDetails stores
 * the selection, fills the idle view, swaps the animators and starts the routine that marks the
 * skill as clicked. OpenSkillDetails and BuySkill work on that stored selection and stop with a
 * logged error without one. The popup calls back into BuySkill, which opens the popup again after
 * a purchase.
 */
#include "orvane/game/ui/SkillDetailsController.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/ui/DetailedSkillPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillDetailsController);
ENGINE_TYPE(SkillDetailsController);
// ShowSkillDetails starts this routine by its name in a string, so a rename has to change that
// string too.
ENGINE_METHOD(SkillDetailsController, TrySetClickedAsNew);

void SkillDetailsController::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillDetailsController::OnEnable() {
  if (engine::ui::Button* b = detailsButton.Get()) {
    // Removing first keeps a single handler on the button, so one click opens the popup once.
    b->onClick.RemoveOwner(this);
    b->onClick.Add(this, &SkillDetailsController::OpenSkillDetails);
  }
}

void SkillDetailsController::OnDisable() {
  if (engine::ui::Button* b = detailsButton.Get()) b->onClick.RemoveOwner(this);
  selected_.reset();
  currentView_ = engine::Ref<SkillDetailsView>();
  StopAllRoutines();
}

// Looks the animator up once per view and keeps it in cache. The result is null when the view is
// unset or has no UIAnimator, and SwitchDetailsView then skips that animation.
UIAnimator* SkillDetailsController::AnimatorOf(const engine::Ref<SkillDetailsView>& view,
                                               engine::Ref<UIAnimator>& cache) {
  if (UIAnimator* a = cache.Get()) return a;
  SkillDetailsView* v = view.Get();
  if (!v) return nullptr;
  cache = engine::Ref<UIAnimator>(v->GetComponent<UIAnimator>());
  return cache.Get();
}

void SkillDetailsController::ShowSkillDetails(const SkillDetailData& data) {
  if (selected_ && selected_->skillID == data.skillID) return;
  selected_ = data;
  SkillDetailsView* current = currentView_.Get();
  // Selecting A, B and then C fills view 1, then view 2 while 1 hides, then view 1 again while 2
  // hides.
  if (!current)
    SwitchDetailsView(skillDetails1.Get(), AnimatorOf(skillDetails1, animator1_), nullptr, *selected_);
  else if (current == skillDetails1.Get())
    SwitchDetailsView(skillDetails2.Get(), AnimatorOf(skillDetails2, animator2_),
                      AnimatorOf(skillDetails1, animator1_), *selected_);
  else
    SwitchDetailsView(skillDetails1.Get(), AnimatorOf(skillDetails1, animator1_),
                      AnimatorOf(skillDetails2, animator2_), *selected_);
  // Drops the mark still pending for the previous selection: if A and B are selected within one
  // frame, only B is marked.
  StopAllRoutines();
  StartRoutine("TrySetClickedAsNew");
  if (!OnSkillSelected.Empty()) OnSkillSelected.Invoke(*selected_);
}

void SkillDetailsController::SwitchDetailsView(SkillDetailsView* fill, UIAnimator* show, UIAnimator* hide,
                                               const SkillDetailData& data) {
  if (hide) hide->Hide();
  if (fill) fill->SetSkill(&data);
  if (show) show->Show();
  currentView_ = engine::Ref<SkillDetailsView>(fill);
}

engine::Routine SkillDetailsController::TrySetClickedAsNew() {
  co_await engine::WaitEndOfFrame{};
  if (selected_ && rpgController_) rpgController_->SetSkillClickedAsNew(selected_->skillID);
}

void SkillDetailsController::OpenSkillDetails() {
  if (!selected_) {
    logging::Error("ui", "Cannot open skill detail. No skill selected on tree.");
    return;
  }
  ShowDetailedPopup();
}

// Needs a selection, since it reads selected_ unchecked; both callers test it first.
void SkillDetailsController::ShowDetailedPopup() {
  PopupCreator* creator = PopupCreator::Instance();
  auto* popup =
      dynamic_cast<DetailedSkillPopup*>(creator->ShowGralPopup(creator->PopupMap().DetailedSkillPopupType()));
  if (!popup) return;
  // Built again: the stored selection may be older than the last purchase.
  const SkillDetailData fresh = SkillDetailData::Build(selected_->skillID, selected_->slotIndex);
  // The popup keeps the action; it must not outlive this controller.
  engine::Ref<SkillDetailsController> self(this);
  popup->SetSkillDetailData(fresh, [self] {
    if (SkillDetailsController* c = self.Get()) c->BuySkill();
  });
}

void SkillDetailsController::BuySkill() {
  if (!selected_) {
    logging::Error("ui", "Cannot buy skill. No skill selected on tree.");
    return;
  }
  if (!rpgController_) return;
  // Copies, because OnDisable resets selected_ and these values are still needed after the
  // purchase call; the test before the popup below guards against the same reset.
  const std::string id = selected_->skillID;
  const int slot = selected_->slotIndex;
  if (!rpgController_->BuySkillLevel(id)) {
    // The controller has logged why; whatever the reason, the shop opens.
    RPGPurchaseHelper::Instance()->ShowShop("skills", false);
    return;
  }
  rpgController_->SetActiveSkill(slot, id);
  if (selected_) ShowDetailedPopup();
}

}  // namespace orvane::gralmok
