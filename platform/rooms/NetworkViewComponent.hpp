#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "rooms/NetworkView.hpp"

namespace rooms {

ENGINE_ENUM(OwnershipOption, Fixed, Takeover, Request)
ENGINE_ENUM(ViewSynchronization, Off, Reliable, Unreliable, UnreliableOnChange)

// A networked view on an engine object. While the component is switched on,
// its view is in the registry of the room client of the object's world, so
// remote calls and serialisation updates for its id reach it; an id change
// moves it there at once. The fields are what a template or scene sets: a
// scene view's fixed id, its interest group, how ownership is handed over and
// how its serialisation travels. Outside a room (or in a world without a
// room client) this device is the room itself: it owns what the room owns
// (owner 0). A view that allocated its id gives it back when it is destroyed.
class NetworkViewComponent : public engine::Component {
 public:
  NetworkViewComponent() = default;
  // A copy takes the settings, never the registration or the owner.
  NetworkViewComponent(const NetworkViewComponent& o);
  NetworkViewComponent& operator=(const NetworkViewComponent& o);

  NetworkView& View() { return view_; }
  const NetworkView& View() const { return view_; }

  int ViewID() const { return view_.ViewId(); }
  void SetViewID(int id);
  int OwnerActorNr() const { return view_.OwnerActor(); }
  void SetOwner(int actor) { view_.SetOwner(actor); }
  bool IsMine() const;
  std::uint8_t Group() const { return view_.Group(); }
  void SetGroup(std::uint8_t g);
  void AddObserved(Serializable* s) { view_.AddObserved(s); }
  void RemoveObserved(Serializable* s) { view_.RemoveObserved(s); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Template settings, applied to the view when the component is created;
  // SetViewID and the allocation change the view's id, not viewId.
  int viewId = 0;  // a scene view's fixed id; 0: the game hands one out
  int group = 0;
  OwnershipOption ownership = OwnershipOption::Fixed;
  // A game object's state that stands still is sent again only to cover a
  // lost packet, not every turn: movement, health and the like.
  ViewSynchronization synchronization = ViewSynchronization::UnreliableOnChange;
  // A view of this device's own making (the local player's character): when
  // switched on in a room without an id, it takes a free id of the local
  // player's range and the local player as its owner.
  bool allocateInRoom = false;

 private:
  NetworkView view_;
  int allocated_ = 0;

  ENGINE_FIELDS(NetworkViewComponent, viewId, group, ownership, synchronization, allocateInRoom)
};

}  // namespace rooms
