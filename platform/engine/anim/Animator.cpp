/*
 * Turns a controller asset into tables of parameters, states and transitions, then runs each layer
 * as a state machine. Compile resolves names to indexes, the setters count each real change, and
 * Advance moves the clocks, sends events and lets TakeTransition pick the next state. The tables
 * point into the controller's own data, so compiled_ must keep it alive and a new Revision() calls
 * for a new Compile. A method called by an event can replace the tables in mid-step, so after a
 * false from AdvanceState the step ends without touching a layer.
 */
#include "engine/anim/Animator.hpp"

#include <cmath>
#include <limits>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/VectorMath.hpp"
#include "log/Log.hpp"

namespace engine {

ENGINE_TYPE(Animator);

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) {
    // Going through unsigned char gives a non-ASCII byte the same hash whether char is signed or
    // not.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::OnCreate() {
  // A controller set from code before creation is already compiled and stays; the one from the
  // template is used when there is none.
  if (!compiled_ && controller) SetController(controller.Shared());
}

void Animator::OnEnable() { AnimationSystem::Of(GetWorld()).Add(*this); }

void Animator::OnDisable() {
  if (auto* s = GetWorld().FindService<AnimationSystem>()) s->Remove(*this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  compiled_ = std::move(c);
  controller = AssetRef<AnimatorController>(compiled_);
  Compile();
}

void Animator::Compile() {
  ++paramChanges_;  // every parameter goes back to its default
  // FireEvents compares this count after each call it makes, to learn that the layers it walks
  // were rebuilt.
  ++compiles_;
  params_.clear();
  parameterInfo_.clear();
  layers_.clear();
  if (!compiled_) return;
  const AnimatorController& c = *compiled_;
  compiledRevision_ = c.Revision();
  params_.reserve(c.parameters.size());
  for (const auto& def : c.parameters) {
    Param p;
    p.hash = StringToHash(def.name);
    p.type = def.type;
    p.f = def.defaultFloat;
    p.i = def.defaultInt;
    // A trigger starts unset, whatever its defaultBool says.
    p.b = def.type == AnimatorParameterType::Trigger ? false : def.defaultBool;
    params_.push_back(p);
    parameterInfo_.push_back({def.name, p.hash, def.type});
  }
  auto compileTransition = [&](const AnimatorTransition& def, const LayerRun& layer, Transition& out) {
    out.to = FindState(layer, def.to);
    out.duration = std::max(0.0f, def.duration);
    out.hasExitTime = def.hasExitTime;
    out.exitTime = def.exitTime;
    if (out.to < 0) {
      logging::Warn("anim", "controller '{}': transition to unknown state '{}' is ignored", c.ResourcePath(),
                    def.to);
      return false;
    }
    for (const auto& cd : def.conditions) {
      Condition cond;
      for (std::size_t i = 0; i < params_.size(); ++i)
        if (c.parameters[i].name == cd.parameter) cond.param = static_cast<int>(i);
      if (cond.param < 0) {
        logging::Warn("anim", "controller '{}': condition on unknown parameter '{}' is ignored",
                      c.ResourcePath(), cd.parameter);
        // Drops the whole transition: without this condition it would be taken more readily than
        // the controller asks.
        return false;
      }
      cond.mode = cd.mode;
      cond.threshold = cd.threshold;
      out.conditions.push_back(cond);
    }
    return true;
  };
  for (const auto& ldef : c.layers) {
    LayerRun layer;
    layer.def = &ldef;
    layer.nameHash = StringToHash(ldef.name);
    layer.weight = ldef.weight;
    // States go in before the transitions, which look up both their ends by name in this layer.
    for (const auto& sdef : ldef.states) layer.states.push_back({&sdef, StringToHash(sdef.name), {}});
    for (const auto& tdef : ldef.transitions) {
      Transition t;
      if (!compileTransition(tdef, layer, t)) continue;
      // Tested before the look-up by name, so a state called "Any" cannot have transitions of its
      // own.
      if (tdef.from == AnimatorController::kAnyState) {
        layer.anyTransitions.push_back(std::move(t));
        continue;
      }
      const int from = FindState(layer, tdef.from);
      if (from < 0) {
        logging::Warn("anim", "controller '{}': transition from unknown state '{}' is ignored",
                      c.ResourcePath(), tdef.from);
        continue;
      }
      layer.states[from].transitions.push_back(std::move(t));
    }
    if (!layer.states.empty()) {
      const int d = ldef.defaultState.empty() ? 0 : FindState(layer, ldef.defaultState);
      // An unknown default state falls back to the first one; a layer without states keeps current
      // at -1, and Advance skips it.
      layer.current = d >= 0 ? d : 0;
    }
    layers_.push_back(std::move(layer));
  }
}

int Animator::FindState(const LayerRun& layer, std::string_view name) const {
  const int h = StringToHash(name);
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].hash == h && layer.states[i].def->name == name) return static_cast<int>(i);
  return -1;
}

Animator::Param* Animator::FindParam(int hash, AnimatorParameterType type) {
  for (auto& p : params_)
    if (p.hash == hash) {
      // SetBool with a trigger's id finds the entry but gets null, so the trigger stays as it was.
      if (p.type == type) return &p;
      if constexpr (logging::kTraceBuild)
        logging::Warn("anim", "{}: parameter set as the wrong type", Name());
      return nullptr;
    }
  return nullptr;
}

const Animator::Param* Animator::FindParam(int hash) const {
  for (const auto& p : params_)
    if (p.hash == hash) return &p;
  return nullptr;
}

// A write of the value a parameter holds, bit for bit, changes nothing, so
// it is not counted.
void Animator::SetFloat(int id, float value) {
  Param* p = FindParam(id, AnimatorParameterType::Float);
  if (!p || vec::SameBits(p->f, value)) return;
  p->f = value;
  ++paramChanges_;
}
float Animator::GetFloat(int id) const {
  const Param* p = FindParam(id);
  return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
  Param* p = FindParam(id, AnimatorParameterType::Int);
  if (!p || p->i == value) return;
  p->i = value;
  ++paramChanges_;
}
int Animator::GetInteger(int id) const {
  const Param* p = FindParam(id);
  return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
  Param* p = FindParam(id, AnimatorParameterType::Bool);
  if (!p || p->b == value) return;
  p->b = value;
  ++paramChanges_;
}
bool Animator::GetBool(int id) const {
  const Param* p = FindParam(id);
  return p && p->type == AnimatorParameterType::Bool && p->b;
}
void Animator::SetTrigger(int id) {
  Param* p = FindParam(id, AnimatorParameterType::Trigger);
  // Setting a trigger again before it is used adds nothing: it is a flag, not a queue.
  if (!p || p->b) return;
  p->b = true;
  ++paramChanges_;
}
void Animator::ResetTrigger(int id) {
  Param* p = FindParam(id, AnimatorParameterType::Trigger);
  if (!p || !p->b) return;
  p->b = false;
  ++paramChanges_;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name));
  return p && p->type == AnimatorParameterType::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view name) const { return FindParam(StringToHash(name)) != nullptr; }

int Animator::LayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].def->name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer < 0 || layer >= LayerCount()) return false;
  LayerRun& l = layers_[layer];
  const int s = FindState(l, state);
  if (s < 0) {
    logging::Warn("anim", "{}: no state '{}' to play", Name(), state);
    return false;
  }
  // With a clip of 4 seconds, a normalizedTime of 0.25 starts at 1 second. Events before that
  // point are not sent, as the next Advance starts from the new time.
  const float length = std::max(l.states[s].def->clip.length, 0.0f);
  if (normalizedTime >= 0.0f)
    l.currentTime = normalizedTime * length;
  else if (l.current != s)
    l.currentTime = 0.0f;
  l.current = s;
  l.next = -1;
  return true;
}

bool Animator::CrossFade(std::string_view state, float durationSeconds, int layer) {
  if (layer < 0 || layer >= LayerCount()) return false;
  LayerRun& l = layers_[layer];
  const int s = FindState(l, state);
  if (s < 0) {
    logging::Warn("anim", "{}: no state '{}' to cross-fade to", Name(), state);
    return false;
  }
  Transition t;
  t.to = s;
  t.duration = std::max(durationSeconds, 0.0f);
  // The local transition may go out of scope afterwards, since StartTransition copies the target
  // and the duration. A duration of 0 or less switches at once.
  StartTransition(l, t);
  return true;
}

std::string_view Animator::CurrentStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[layer].current < 0) return {};
  const LayerRun& l = layers_[layer];
  return l.states[l.current].def->name;
}

std::string_view Animator::NextStateName(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[layer].next < 0) return {};
  const LayerRun& l = layers_[layer];
  return l.states[l.next].def->name;
}

bool Animator::IsInState(std::string_view state, int layer) const { return CurrentStateName(layer) == state; }

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[layer].current < 0) return 0.0f;
  return Normalized(layers_[layer]);
}

float Animator::LayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers_[layer].weight = weight;
}

bool Animator::ConditionsHold(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    // The index is in range, because Compile drops a transition that names an unknown parameter. A
    // transition without conditions skips the loop and holds.
    const Param& p = params_[c.param];
    const float v = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = p.b;
        break;
      case ConditionMode::IfNot:
        ok = !p.b;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const Transition& t) {
  for (const Condition& c : t.conditions) {
    Param& p = params_[c.param];
    if (p.type != AnimatorParameterType::Trigger || !p.b) continue;
    p.b = false;
    // Counting this makes settled layers look again. Layers run in order, so a later one no longer
    // sees the trigger in this step.
    ++paramChanges_;
  }
}

void Animator::StartTransition(LayerRun& l, const Transition& t) {
  if (t.duration <= 0.0f || l.current < 0) {
    l.current = t.to;
    l.currentTime = 0.0f;
    l.next = -1;
    return;
  }
  // The old state stays current and keeps running until the fade ends; a CrossFade before then
  // replaces the destination and starts the fade again from 0.
  l.next = t.to;
  l.nextTime = 0.0f;
  l.fadeElapsed = 0.0f;
  l.fadeDuration = t.duration;
}

bool Animator::FireEvents(const StateRun& state, float from, float to) {
  const AnimationClip& clip = state.def->clip;
  const float length = clip.length;
  if (to <= from || length <= 0.0f) return true;
  const Ref<Animator> self(this);  // a called method may destroy the object
  const std::uint32_t compiles = compiles_;
  // Times are seconds since the state began; a looping clip repeats its events
  // on every pass.
  for (float passStart = clip.loop ? std::floor(from / length) * length : 0.0f; passStart < to;
       passStart += length) {
    for (const AnimationEvent& e : clip.events) {
      // For a looping clip of 2 seconds with an event at 0.5, going from 1.75 to 2.75 starts at
      // pass 0, where 0.5 is already behind; the pass starting at 2 gives 2.5, and the event is
      // sent.
      const float t = passStart + e.time;
      // An event exactly at the start fires when the state begins.
      const bool crossed = (t > from || (from == 0.0f && t == 0.0f)) && t <= to;
      if (!crossed) continue;
      Arg arg;
      if (!e.stringParameter.empty())
        arg = Arg(e.stringParameter);
      else if (e.floatParameter)
        arg = Arg(*e.floatParameter);
      else if (e.intParameter)
        arg = Arg(*e.intParameter);
      {
        // A called method may swap the controller, which frees the clip
        // and the layers walked here.
        const std::shared_ptr<AnimatorController> keep = compiled_;
        GetObject().SendMessage(e.function, arg, SendOptions::DontRequireReceiver);
      }
      // self is tested first, because the other two tests read the animator, which may be gone.
      if (!self || !IsActiveAndEnabled() || compiles_ != compiles) return false;
    }
    if (!clip.loop) break;
  }
  return true;
}

// Run for every layer of every animator each frame, and mostly for states
// without events: kept in its caller.
[[gnu::always_inline]] inline bool Animator::AdvanceState(const StateRun& state, float& time, float dt) {
  const float before = time;
  // The clock runs on past the end of the clip, looping or not, so exit times above 1 can be
  // reached.
  time += dt * state.def->speed;
  const AnimationClip& clip = state.def->clip;
  if (clip.events.empty()) return true;
  if (!clip.loop && clip.length > 0.0f && before >= clip.length) return true;  // held on its last pose
  return FireEvents(state, before, time);
}

float Animator::Normalized(const LayerRun& l) {
  const float length = l.states[l.current].def->clip.length;
  // A clip without length counts as played once, so an exit time of 1 or less does not hold a
  // transition back.
  return length > 0.0f ? l.currentTime / length : 1.0f;
}

void Animator::Advance(float dt) {
  if (!compiled_ || dt < 0.0f) return;
  // Must come before the layers are walked: their definitions point into states the controller may
  // have made anew.
  if (compiledRevision_ != compiled_->Revision()) Compile();
  dt *= speed_;
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    LayerRun& l = layers_[li];
    if (l.current < 0) continue;
    if (l.next >= 0) {
      if (!AdvanceState(l.states[l.current], l.currentTime, dt)) return;
      if (!AdvanceState(l.states[l.next], l.nextTime, dt)) return;
      l.fadeElapsed += dt;
      if (l.fadeElapsed >= l.fadeDuration) {
        l.current = l.next;
        // The new state keeps the time it ran during the fade: a fade of 0.5 seconds in steps of
        // 0.25 ends on the second step, and at speed 1 the state goes on from 0.5, not from 0.
        l.currentTime = l.nextTime;
        l.next = -1;
      }
      // A layer in a cross-fade looks at no transitions, so for this layer a trigger set now waits
      // until the fade has ended.
      continue;
    }
    if (!AdvanceState(l.states[l.current], l.currentTime, dt)) return;
    // One transition a frame at most.
    if (l.settledState == l.current && l.settledAtChange == paramChanges_ && Normalized(l) < l.settledUntil)
      continue;
    float wake = 0.0f;
    if (TakeTransition(l, wake)) continue;
    l.settledState = l.current;
    l.settledAtChange = paramChanges_;
    // With 0.9 as the earliest exit time, steps at 0.5 and 0.8 skip the look and one at 0.95 makes
    // it. Infinity leaves only a changed parameter or state to bring the next look.
    l.settledUntil = wake;
  }
}

bool Animator::TakeTransition(LayerRun& l, float& wake) {
  const float norm = Normalized(l);
  wake = std::numeric_limits<float>::infinity();
  // An exit time holds back only a transition whose conditions hold: the
  // others wait for a parameter to change, not for time.
  auto tryTake = [&](const Transition& t) {
    // Normalised time grows over the loops, so an exit time of 0.9 is met at 0.95 and still at
    // 1.2, in the second pass.
    if (t.hasExitTime && norm < t.exitTime) {
      if (ConditionsHold(t)) wake = std::min(wake, t.exitTime);
      return false;
    }
    if (!ConditionsHold(t)) return false;
    // Triggers are used up once the transition is certain; a look that fails leaves them set.
    ConsumeTriggers(t);
    StartTransition(l, t);
    return true;
  };
  for (const Transition& t : l.anyTransitions)
    // An any-state transition does not restart the state it leads to.
    if (t.to != l.current && tryTake(t)) return true;
  // The controller's order decides: the first transition that can be taken wins, even if a later
  // one could be too.
  for (const Transition& t : l.states[l.current].transitions)
    if (tryTake(t)) return true;
  return false;
}

}  // namespace engine
