/*
 * Gathers key, axis and touch events and turns them into a state that stays fixed between two
 * frame starts. The setters and touch calls write pending values or finger records; BeginFrame,
 * hooked into the world's DeliverMessages phase, copies them into the current state and keeps the
 * earlier one. Axes take their value from held keys unless SetAxis overrides them. Button queries
 * compare an axis's current and previous value, so they change only when BeginFrame runs.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"

namespace engine {

Input::Input(World& world) : world_(world) {
  DefineAxis({"Horizontal", Key::A, Key::D, Key::LeftArrow, Key::RightArrow});
  DefineAxis({"Vertical", Key::S, Key::W, Key::DownArrow, Key::UpArrow});
  DefineAxis({"Fire1", Key::None, Key::LeftControl, Key::None, Key::Mouse0});
  DefineAxis({"Jump", Key::None, Key::Space});
  DefineAxis({"Submit", Key::None, Key::Return});
  DefineAxis({"Cancel", Key::None, Key::Escape});
  hook_ = world_.AddPhaseHook(Phase::DeliverMessages, [this] { BeginFrame(); });
}

// The hook captures `this`, so it must not outlive the object.
Input::~Input() { world_.RemovePhaseHook(hook_); }

Input& Input::Of(World& world) {
  if (auto* s = world.FindService<Input>()) return *s;
  return world.EmplaceService<Input>(world);
}

void Input::DefineAxis(InputAxis axis) {
  if (AxisState* a = FindAxis(axis.name)) {
    // Redefining an axis replaces just its definition; its value, previous value and override
    // carry on.
    a->def = std::move(axis);
    return;
  }
  AxisState s;
  s.def = std::move(axis);
  axes_.push_back(std::move(s));
}

bool Input::HasAxis(std::string_view name) const { return FindAxis(name) != nullptr; }

const Input::AxisState* Input::FindAxis(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.def.name == name) return &a;
  return nullptr;
}

Input::AxisState* Input::FindAxis(std::string_view name) {
  for (auto& a : axes_)
    if (a.def.name == name) return &a;
  return nullptr;
}

float Input::GetAxis(std::string_view name) const {
  if (const AxisState* a = FindAxis(name)) return a->value;
  // Each unknown name is logged once, as a query may repeat every frame.
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    logging::Warn("input", "no input axis named '{}'", name);
  }
  return 0.0f;
}

// Any value other than 0 counts as pressed, negative ones included. Opposite keys held together
// cancel to 0 and read as released.
bool Input::GetButton(std::string_view name) const {
  const AxisState* a = FindAxis(name);
  return a && a->value != 0.0f;
}

bool Input::GetButtonDown(std::string_view name) const {
  const AxisState* a = FindAxis(name);
  // Compares with the frame before, so an axis that jumps from -1 to 1 gives neither a down nor an
  // up.
  return a && a->value != 0.0f && a->previous == 0.0f;
}

bool Input::GetButtonUp(std::string_view name) const {
  const AxisState* a = FindAxis(name);
  return a && a->value == 0.0f && a->previous != 0.0f;
}

bool Input::AnyKey() const {
  for (std::size_t i = 1; i < now_.size(); ++i)
    if (now_[i]) return true;
  return false;
}

Touch Input::GetTouch(int i) const {
  if (i < 0 || i >= TouchCount()) return {};
  return touches_[static_cast<std::size_t>(i)];
}

void Input::SetKey(Key k, bool held) {
  if (k == Key::None || k == Key::Count) return;
  pending_[static_cast<std::size_t>(k)] = held;
}

// Overrides the keys from the next BeginFrame until ClearAxis, even with the value 0. Values are
// limited to -1 to 1, so 2.5 becomes 1, and NaN or infinity becomes 0. An unknown name gets a new
// axis.
void Input::SetAxis(std::string_view name, float value) {
  AxisState* a = FindAxis(name);
  if (!a) {
    DefineAxis({std::string(name)});
    a = FindAxis(name);
  }
  a->pendingValue = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  a->pendingOverridden = true;
}

void Input::ClearAxis(std::string_view name) {
  if (AxisState* a = FindAxis(name)) a->pendingOverridden = false;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
  // A repeated down for a finger still on the screen just moves it, rather than adding a second
  // record.
  for (auto& f : fingers_)
    if (f.id == fingerId && !f.up && !f.canceled) {
      f.position = position;
      return;
    }
  fingers_.push_back({fingerId, position, false, false});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
  for (auto& f : fingers_)
    if (f.id == fingerId && !f.up && !f.canceled) f.position = position;
}

// Only marks the finger. The record stays until BeginFrame has reported the end.
void Input::TouchUp(int fingerId) {
  for (auto& f : fingers_)
    if (f.id == fingerId) f.up = true;
}

void Input::TouchCancel(int fingerId) {
  for (auto& f : fingers_)
    if (f.id == fingerId) f.canceled = true;
}

// The two keys of a direction count once, so the result is -1, 0 or 1.
float Input::KeyValue(const InputAxis& a) const {
  float v = 0.0f;
  if (Held(now_, a.positive) || Held(now_, a.altPositive)) v += 1.0f;
  if (Held(now_, a.negative) || Held(now_, a.altNegative)) v -= 1.0f;
  return v;
}

void Input::BeginFrame() {
  // The old state must be saved before it is overwritten; the axes below follow the same order
  // with previous and value.
  before_ = now_;
  now_ = pending_;
  now_[0] = false;
  mouse_ = pendingMouse_;
  for (auto& a : axes_) {
    a.previous = a.value;
    a.overridden = a.pendingOverridden;
    a.overrideValue = a.pendingValue;
    a.value = a.overridden ? a.overrideValue : KeyValue(a.def);
  }
  const float dt = world_.GetTime().unscaledDeltaTime;
  std::vector<Touch> next;
  next.reserve(fingers_.size());
  for (auto& f : fingers_) {
    const Touch* prev = nullptr;
    // Finished touches are passed over, so a finger id used again starts with Began. The pointer
    // leads into touches_, which is therefore replaced only at the end.
    for (const Touch& t : touches_)
      if (t.fingerId == f.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) prev = &t;
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaTime = dt;
    if (!prev) {
      t.phase = TouchPhase::Began;  // a touch that began and ended in one frame ends in the next
    } else {
      t.deltaPosition = f.position - prev->position;
      // Canceled is tested first and wins when a finger is also marked up.
      if (f.canceled)
        t.phase = TouchPhase::Canceled;
      else if (f.up)
        t.phase = TouchPhase::Ended;
      else
        t.phase = (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                           : TouchPhase::Stationary;
    }
    next.push_back(t);
  }
  // Removal goes by the phase reported, not by the up mark. A tap down and up before one frame
  // reports Began, keeps its record, reports Ended in the next frame and is removed then.
  std::erase_if(fingers_, [&](const Finger& f) {
    for (const Touch& t : next)
      if (t.fingerId == f.id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
        return true;
    return false;
  });
  touches_ = std::move(next);
}

}  // namespace engine
