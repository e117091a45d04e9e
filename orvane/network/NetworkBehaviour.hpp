#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/Serializable.hpp"

namespace orvane::network {

// Base of the game's components that talk through their object's networked
// view: it finds and keeps the view, enters itself into the view's
// serialisation stream (observeView), and, when it is also an
// INetworkSerializable, into the low-rate sync under its view id while it is
// enabled (lowRateSync). Both flags come from the templates.
class NetworkBehaviour : public engine::Component, public rooms::Serializable {
 public:
  NetworkBehaviour() = default;
  NetworkBehaviour(const NetworkBehaviour& o)
      : Component(o), observeView(o.observeView), lowRateSync(o.lowRateSync) {}
  NetworkBehaviour& operator=(const NetworkBehaviour& o) {
    observeView = o.observeView;
    lowRateSync = o.lowRateSync;
    return *this;
  }

  // The view of this object, looked up again while none is held (or the held
  // one was destroyed); null when the object has none.
  rooms::NetworkViewComponent* View();
  // Whether this device owns the view; false without one.
  bool IsViewMine();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Observed components that have nothing to say write nothing.
  void OnSerializeView(rooms::Stream& /*stream*/, const rooms::MessageInfo& /*info*/) override {}

  bool observeView = true;
  bool lowRateSync = false;

 private:
  engine::Ref<rooms::NetworkViewComponent> view_;
  // Where the component observes: it leaves that view before it goes.
  engine::Ref<rooms::NetworkViewComponent> observed_;
  // The id this component's low-rate part is registered under (0: none).
  // A pooled animal's view id is cleared before its instance is disabled, so
  // the registration is undone by this id, not by the view's current one.
  int lowRateId_ = 0;

  ENGINE_FIELDS(NetworkBehaviour, observeView, lowRateSync)
};

}  // namespace orvane::network
