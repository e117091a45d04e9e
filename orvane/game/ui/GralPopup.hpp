#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// What every popup shares: its type name, the show and hide animation, the
// manager's shown flag, the close notification, the hide-finished
// notification and a one-shot custom close action. The popup manager drives
// the cycle: show, close (OnCloseClicked), hide, hide finished.
class GralPopup : public engine::Component {
 public:
  const std::string& PopupType() const { return popupType; }

  // Drops a custom close action left from an earlier showing; starts the
  // show animation unless the popup is already up.
  virtual void ShowPopup();
  // Hides an up popup; OnHideAnimationFinish follows once, when the hide ends.
  virtual void HidePopup();
  // The close control: takes the custom close action, raises OnCloseClicked,
  // then runs the action taken.
  virtual void CloseButtonClicked();
  void HideAnimationFinished();

  std::string popupType;
  engine::Ref<UIAnimator> mainAnimator;
  // Written only by the popup manager.
  bool isShown = false;

  engine::Callbacks<> OnCloseClickedCustomMethod;
  engine::Callbacks<GralPopup&> OnHideAnimationFinish;
  engine::Callbacks<GralPopup&> OnCloseClicked;

  ENGINE_FIELDS(GralPopup, popupType, mainAnimator)

 protected:
  // Buttons of the popup call their handler while the popup is enabled.
  template <class P, class M>
  void Bind(const engine::Ref<engine::ui::Button>& button, P* owner, void (M::*handler)()) {
    if (engine::ui::Button* b = button.Get()) {
      b->onClick.RemoveOwner(owner);
      b->onClick.Add(static_cast<M*>(owner), handler);
    }
  }
  void Unbind(const engine::Ref<engine::ui::Button>& button) {
    if (engine::ui::Button* b = button.Get()) b->onClick.RemoveOwner(this);
  }
  // Hands back what a one-shot list held and leaves it empty.
  static engine::Callbacks<> Take(engine::Callbacks<>& list);
  // Stores a one-shot action, logged as "Setting <name>: isnull" + True/False.
  static void SetAction(std::function<void()>& slot, std::function<void()> action, std::string_view name);
  // One press of a button with a one-shot action, logged as
  // "OBJ:<name>.<pressed>": without an action, the close button's work;
  // with one, "OBJ:<name>.<calling>", the popup's close when `closes`, then
  // `clear` and the action, once.
  void PressOneShot(std::string_view pressed, std::string_view calling, bool closes,
                    std::function<void()> action, const std::function<void()>& clear);

 private:
  void OnAnimatorHideFinished();
};

}  // namespace orvane::gralmok
