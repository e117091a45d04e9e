/*
 * Subscribes to the world's gesture events while enabled and passes each one to the InputBindings.
 * OnEnable picks drags or swipes as the source of movement and keeps the callback ids, which
 * OnDisable needs to undo those subscriptions. Both kinds of movement reach the bindings as
 * swipes. Each handler looks up the bindings anew and drops the event when there are none.
 */
#include "orvane/common/input/TouchInputReceiver.hpp"

#include "gestures/Gestures.hpp"

namespace orvane::common {

ENGINE_TYPE(TouchInputReceiver);

void TouchInputReceiver::OnCreate() {
  if (!inputBindings) inputBindings = engine::FindFirst<InputBindings>();
}

void TouchInputReceiver::OnEnable() {
  gestures::Gestures& g = gestures::Gestures::Of(GetWorld());
  // The choice is fixed here until the next enable; changing dragEnabled in between has no effect
  // on the running subscriptions.
  subscribedDrag_ = dragEnabled;
  auto& start = subscribedDrag_ ? g.onDragStart : g.onSwipeStart;
  auto& move = subscribedDrag_ ? g.onDrag : g.onSwipe;
  auto& end = subscribedDrag_ ? g.onDragEnd : g.onSwipeEnd;
  // Slots 0 to 2 hold the movement ids, whose events depend on subscribedDrag_, and slots 3 to 9
  // the fixed ones. OnDisable uses the same numbering, so a new gesture needs a slot in both
  // methods and a larger array.
  ids_[0] = start.Add(this, &TouchInputReceiver::MoveStarted);
  ids_[1] = move.Add(this, &TouchInputReceiver::Moved);
  ids_[2] = end.Add(this, &TouchInputReceiver::MoveEnded);
  ids_[3] = g.onPinch.Add(this, &TouchInputReceiver::Pinched);
  ids_[4] = g.onPinchEnd.Add(this, &TouchInputReceiver::PinchEnded);
  ids_[5] = g.onTwist.Add(this, &TouchInputReceiver::Twisted);
  ids_[6] = g.onTwistEnd.Add(this, &TouchInputReceiver::TwistEnded);
  ids_[7] = g.onSimpleTap.Add(this, &TouchInputReceiver::Tapped);
  ids_[8] = g.onLongTap.Add(this, &TouchInputReceiver::LongTapped);
  ids_[9] = g.onDoubleTap.Add(this, &TouchInputReceiver::DoubleTapped);
}

void TouchInputReceiver::OnDisable() {
  gestures::Gestures& g = gestures::Gestures::Of(GetWorld());
  (subscribedDrag_ ? g.onDragStart : g.onSwipeStart).Remove(ids_[0]);
  (subscribedDrag_ ? g.onDrag : g.onSwipe).Remove(ids_[1]);
  (subscribedDrag_ ? g.onDragEnd : g.onSwipeEnd).Remove(ids_[2]);
  g.onPinch.Remove(ids_[3]);
  g.onPinchEnd.Remove(ids_[4]);
  g.onTwist.Remove(ids_[5]);
  g.onTwistEnd.Remove(ids_[6]);
  g.onSimpleTap.Remove(ids_[7]);
  g.onLongTap.Remove(ids_[8]);
  g.onDoubleTap.Remove(ids_[9]);
}

// The gesture's data is not used: the overload without an argument sends the zero vector, so of
// the three movement handlers only Moved carries a distance.
void TouchInputReceiver::MoveStarted(const gestures::MoveGesture&) {
  if (auto* b = inputBindings.Get()) b->SwipeStart();
}
void TouchInputReceiver::Moved(const gestures::MoveGesture& g) {
  if (auto* b = inputBindings.Get()) b->Swipe(g.delta);
}
void TouchInputReceiver::MoveEnded(const gestures::MoveGesture&) {
  if (auto* b = inputBindings.Get()) b->SwipeEnd();
}
void TouchInputReceiver::Pinched(const gestures::PinchGesture& g) {
  if (auto* b = inputBindings.Get()) b->Pinch(g.deltaPinch);
}
void TouchInputReceiver::PinchEnded() {
  if (auto* b = inputBindings.Get()) b->PinchEnd();
}
void TouchInputReceiver::Twisted(const gestures::TwistGesture& g) {
  if (auto* b = inputBindings.Get()) b->Twist(g.deltaAngle);
}
void TouchInputReceiver::TwistEnded() {
  if (auto* b = inputBindings.Get()) b->TwistEnd();
}
void TouchInputReceiver::Tapped(const gestures::TapGesture& g) {
  if (auto* b = inputBindings.Get()) b->Tap(g.position);
}
void TouchInputReceiver::LongTapped(const gestures::TapGesture& g) {
  if (auto* b = inputBindings.Get()) b->LongTap(g.position);
}
void TouchInputReceiver::DoubleTapped(const gestures::TapGesture& g) {
  if (auto* b = inputBindings.Get()) b->DoubleTap(g.position);
}

}  // namespace orvane::common
