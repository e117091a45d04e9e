/*
 * Ties a component to the networked view on its object. Creating it joins the view's observed
 * components and enabling it joins the low-rate sync; destroying and disabling undo these from
 * what was remembered at the time, not from the view's present state.
 */
#include "orvane/network/NetworkBehaviour.hpp"

#include <utility>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/network/INetworkSerializable.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"

namespace orvane::network {

ENGINE_TYPE(NetworkBehaviour);

rooms::NetworkViewComponent* NetworkBehaviour::View() {
  if (rooms::NetworkViewComponent* held = view_.Get()) return held;
  // A failed lookup is not remembered: without a view, each call searches the object again.
  view_ = engine::Ref<rooms::NetworkViewComponent>(GetComponent<rooms::NetworkViewComponent>());
  return view_.Get();
}

bool NetworkBehaviour::IsViewMine() {
  const rooms::NetworkViewComponent* view = View();
  return view && view->IsMine();
}

void NetworkBehaviour::OnCreate() {
  rooms::NetworkViewComponent* view = View();
  if (!observeView || !view) return;
  view->AddObserved(this);  // the view keeps each component once
  // Kept apart from view_, which View() may later point at another view; OnDestroy has to leave
  // the one joined here.
  observed_ = engine::Ref<rooms::NetworkViewComponent>(view);
}

void NetworkBehaviour::OnDestroy() {
  if (rooms::NetworkViewComponent* view = observed_.Get()) view->RemoveObserved(this);
}

namespace {
// The serialisable behind a low-rate component, or null when it takes no part.
INetworkSerializable* LowRatePart(NetworkBehaviour& self) {
  if (!self.lowRateSync) return nullptr;
  // NetworkBehaviour itself is no INetworkSerializable, so only the object's full type can tell,
  // at run time.
  return dynamic_cast<INetworkSerializable*>(&self);
}
}  // namespace

void NetworkBehaviour::OnEnable() {
  INetworkSerializable* serializable = LowRatePart(*this);
  if (!serializable) return;
  const rooms::NetworkViewComponent* view = View();
  if (!view) {
    logging::Error("network", "{}: a low-rate component needs a networked view on its object", Name());
    return;
  }
  // The id is kept only when the registration succeeded, so OnDisable does not remove an entry
  // this component never made.
  if (view->ViewID() >= 1 &&
      NetworkLowRateSyncManager::Instance()->RegisterSerializable(serializable, view->ViewID()))
    lowRateId_ = view->ViewID();
}

void NetworkBehaviour::OnDisable() {
  // Read and cleared in one step: a second disable finds 0 and returns.
  const int id = std::exchange(lowRateId_, 0);
  if (id < 1 || !LowRatePart(*this) || !NetworkLowRateSyncManager::hasInstance()) return;
  NetworkLowRateSyncManager::Instance()->UnregisterSerializable(id);
}

}  // namespace orvane::network
