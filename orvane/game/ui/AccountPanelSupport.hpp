#pragma once
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"

namespace orvane::gralmok {

// What the account panels that wait on the backend share: the cloud layer's
// notifications, the waiting popup and their locked buttons.
struct AccountPanelSupport {
  static cloud::CloudDataWrapper::CloudActions& CloudActions();
  // The simple loading popup with an empty text.
  static void ShowSimpleLoading();
  static void HideSimpleLoading();
  static void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on);

  // A click handler of `owner` on the button, once however often it is bound.
  template <class Owner>
  static void BindClick(const engine::Ref<engine::ui::Button>& button, Owner* owner,
                        void (Owner::*handler)()) {
    if (engine::ui::Button* b = button.Get()) {
      b->onClick.RemoveOwner(owner);
      b->onClick.Add(owner, handler);
    }
  }
  static void UnbindClicks(const engine::Ref<engine::ui::Button>& button, const engine::Trackable* owner);

  // Attaches (on) or detaches the owner's handlers of one operation's pair
  // of outcomes; attaching twice keeps one attachment each.
  template <class Owner, class Success, class Error, class... E>
  static void Subscribe(bool on, Owner* owner, Success& success, void (Owner::*onSuccess)(), Error& error,
                        void (Owner::*onError)(E...)) {
    success.RemoveOwner(owner);
    error.RemoveOwner(owner);
    if (!on) return;
    success.Add(owner, onSuccess);
    error.Add(owner, onError);
  }
};

}  // namespace orvane::gralmok
