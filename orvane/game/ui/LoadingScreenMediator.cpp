/*
 * Passes the ILoadingScreen calls on to the mediated LoadingScreenController and raises that
 * controller's shown and hidden callbacks again as its own. Each call asks for the controller anew
 * and does nothing when there is none.
 */
#include "orvane/game/ui/LoadingScreenMediator.hpp"

#include "engine/core/Object.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoadingScreenMediator);
ENGINE_TYPE(LoadingScreenMediator);

// The cover spans the change from one scene to the next, so its object must not go with the old
// scene.
void LoadingScreenMediator::OnCreate() { GetObject().KeepAcrossSceneLoads(); }

void LoadingScreenMediator::OnStart() {
  GlobalFlowController* flow = GlobalFlowController::Instance();
  // The first mediator wins; one started later leaves the flow's present screen in place.
  if (!flow->loadingScreenAssigned) flow->SetLoadingScreen(this);
}

void LoadingScreenMediator::Subscribe() {
  if (LoadingScreenController* c = MediatedComponent()) {
    c->onShown.Add(this, &LoadingScreenMediator::RelayShown);
    c->onHidden.Add(this, &LoadingScreenMediator::RelayHidden);
  }
}

void LoadingScreenMediator::Unsubscribe() {
  if (LoadingScreenController* c = MediatedComponent()) {
    // Removal goes by owner, so the ids returned by Add need not be kept.
    c->onShown.RemoveOwner(this);
    c->onHidden.RemoveOwner(this);
  }
}

void LoadingScreenMediator::ShowLoadingScreen(bool showLoadingText) {
  if (LoadingScreenController* c = MediatedComponent()) c->Show(showLoadingText);
}
void LoadingScreenMediator::ShowLoadingScreenTransparent(float alpha) {
  if (LoadingScreenController* c = MediatedComponent()) c->ShowTransparent(alpha);
}
void LoadingScreenMediator::ShowLoading() {
  if (LoadingScreenController* c = MediatedComponent()) c->ShowLoading();
}
void LoadingScreenMediator::HideLoadingText() {
  if (LoadingScreenController* c = MediatedComponent()) c->HideLoading();
}
void LoadingScreenMediator::HideLoadingScreen() {
  if (LoadingScreenController* c = MediatedComponent()) c->Hide();
}

}  // namespace orvane::gralmok
