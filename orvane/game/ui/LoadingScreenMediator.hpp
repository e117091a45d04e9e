#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/flow/ILoadingScreen.hpp"
#include "orvane/game/ui/LoadingScreenController.hpp"

namespace orvane::gralmok {

// The loading screen's access point: it survives scene loads and hands
// itself to the flow controller the first time it runs, unless the flow
// already has one.
class LoadingScreenMediator : public common::AbstractMediator<LoadingScreenController>,
                              public ILoadingScreen {
 public:
  void ShowLoadingScreen(bool showLoadingText) override;
  void ShowLoadingScreenTransparent(float alpha) override;
  void ShowLoading() override;
  void HideLoadingText() override;
  void HideLoadingScreen() override;

  void OnCreate() override;
  void OnStart() override;

  // The controller's notifications, raised again.
  engine::Callbacks<> onShown;
  engine::Callbacks<> onHidden;

  ENGINE_FIELDS(LoadingScreenMediator)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void RelayShown() { onShown.Invoke(); }
  void RelayHidden() { onHidden.Invoke(); }
};

}  // namespace orvane::gralmok
