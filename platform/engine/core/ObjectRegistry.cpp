/*
 * Owns the objects and components of one world and drives their life cycle: attaching, switching
 * on and off, stepping, messaging and destroying. Most changes only set flags or links first;
 * Activate and Reconcile then compare those flags with what a component last heard, fire its hooks
 * and move it in or out of the step lists. A new component waits in pendingStart_ until BeginFrame
 * starts it, and only then joins those lists. Hooks may call back in at any point, so walks use
 * index ranges on top of the shared stacks scratch_ and objectScratch_, and removals leave null
 * holes that Compact closes later. Busy counts the nested calls and keeps destroyed memory in the
 * graveyard until the outermost one ends.
 */
#include "engine/core/ObjectRegistry.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Assert.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {

constexpr const char* kTag = "engine";

// No range check: hook must be a Hook value, 0 (OnCreate) to 10 (OnAppQuit).
const char* HookName(int hook) {
  static const char* const names[] = {"OnCreate",   "OnEnable",    "OnStart",   "OnFixedStep",
                                      "OnFrame",    "OnLateFrame", "OnDisable", "OnDestroy",
                                      "OnAppPause", "OnAppFocus",  "OnAppQuit"};
  return names[hook];
}
// The values index names[] in HookName, so a new hook needs its entry at the same position in
// both. SendToAll also takes them as its event number.
enum Hook : int {
  kOnCreate,
  kOnEnable,
  kOnStart,
  kOnFixedStep,
  kOnFrame,
  kOnLateFrame,
  kOnDisable,
  kOnDestroy,
  kOnAppPause,
  kOnAppFocus,
  kOnAppQuit
};

void ReportThrow(Component& c, int hook, const char* what) {
  logging::Error(kTag, "{} of {} on '{}' threw: {}", HookName(hook), c.Type().Name(), c.Name(), what);
}

// A hook that throws is logged and the frame goes on: one faulty component
// must not stop the others.
template <class F>
void Guarded(Component& c, int hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportThrow(c, hook, e.what());
  } catch (...) {
    ReportThrow(c, hook, "unknown exception");
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Busy

ObjectRegistry::Busy::Busy(ObjectRegistry& r) : r_(r), scope_(*r.world_) { ++r_.busy_; }

// Destroyed memory is freed only when no registry call is left on the stack and no batch is open,
// since callers further up and batchQueue_ may still hold raw pointers to it. scope_ is a member,
// so it outlives this body and still holds while the destructors run.
ObjectRegistry::Busy::~Busy() {
  if (--r_.busy_ == 0 && r_.batchDepth_ == 0 && (!r_.deadObjects_.empty() || !r_.deadComponents_.empty()))
    r_.FlushGraveyard();
}

// ---------------------------------------------------------------------------

ObjectRegistry::ObjectRegistry(World& world)
    : world_(&world), routines_(std::make_unique<RoutineScheduler>(world)) {}

ObjectRegistry::~ObjectRegistry() { DestroyAll(); }

// clearing_ turns a nested call from a hook into a no-op, and is reset at the end so that the
// registry can be filled and cleared again.
void ObjectRegistry::DestroyAll() {
  if (clearing_) return;
  clearing_ = true;
  {
    Busy busy(*this);
    // OnDestroy may create objects; a few rounds take those too.
    for (int round = 0; round < 8 && ObjectCount() > 0; ++round) {
      // Goes by index and reads the size each turn, because hooks may append to objects_. Only
      // roots are picked; DestroyObjectNow takes their children along.
      for (std::size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i];
        if (o && !o->destroying_ && !o->transform_.parent_) DestroyObjectNow(*o);
      }
    }
    if (ObjectCount() > 0) logging::Error(kTag, "objects still being created while the world shuts down");
    pendingObjects_.clear();
    pendingComponents_.clear();
    routines_->Clear();
  }
  // Needed even after Busy has ended, because Busy frees nothing while a batch is open.
  FlushGraveyard();
  Compact();
  clearing_ = false;
}

// No hooks run here. owned_ holds the object and objects_ a raw pointer at the same index, which
// registryIndex_ records; ReleaseObject depends on the two staying parallel. With a parent from
// another world the object is still made, but as a root.
Object* ObjectRegistry::NewObject(std::string_view name, Transform* parent) {
  if (parent && &parent->GetObject().GetWorld() != world_) {
    logging::Error(kTag, "object '{}' cannot be parented to '{}' of another world", name,
                   parent->GetObject().Name());
    parent = nullptr;
  }
  auto owned = std::unique_ptr<Object>(new Object(*world_, *this, name));
  Object* o = owned.get();
  o->registryIndex_ = static_cast<std::uint32_t>(objects_.size());
  o->scene_ = activeScene_;
  objects_.push_back(o);
  owned_.push_back(std::move(owned));
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
    o->activeInHierarchy_ = parent->GetObject().activeInHierarchy_;
  }
  return o;
}

// Takes ownership of the component and returns null if it was refused or did not survive its own
// hooks. One refused because the object is being destroyed is freed by the unique_ptr; one that
// already has an owner must be released instead, or it would be deleted twice.
Component* ObjectRegistry::Attach(Object& o, std::unique_ptr<Component> c, const ComponentType& type) {
  if (!c) return nullptr;
  if (c->object_) {
    logging::Error(kTag, "component {} already belongs to '{}'", type.Name(), c->object_->Name());
    c.release();  // still owned by that object
    return nullptr;
  }
  if (o.destroying_) {
    logging::Warn(kTag, "component {} not added: '{}' is being destroyed", type.Name(), o.Name());
    return nullptr;
  }
  Busy busy(*this);
  ++shapeVersion_;
  Component* p = c.get();
  p->object_ = &o;
  p->world_ = o.world_;
  p->type_ = &type;
  p->hooks_ = type.Hooks();
  o.components_.push_back(std::move(c));
  ++o.componentsVersion_;
  // Indexed before any hook runs, so that index_ already knows the component when its OnCreate
  // calls back. On an inactive object the work ends here: OnCreate waits until Collect picks the
  // component up on activation.
  index_.Add(*p, o.activeInHierarchy_);
  if (o.activeInHierarchy_) {
    const std::size_t from = scratch_.size();
    scratch_.push_back(p);
    Activate(from);
  }
  // Evaluated while busy is still open, so p can be read even if OnCreate or OnEnable destroyed
  // it.
  return p->Alive() ? p : nullptr;
}

// ---------------------------------------------------------------------------
// Switching on and off

void ObjectRegistry::Activate(std::size_t from) {
  // Works on scratch_ from index from to its end and pops that range before returning. Inside a
  // batch the range is only moved to batchQueue_: the activity flags are already set, but the
  // hooks wait for EndBatch.
  if (batchDepth_ > 0) {
    batchQueue_.insert(batchQueue_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(from),
                       scratch_.end());
    scratch_.resize(from);
    return;
  }
  const std::size_t to = scratch_.size();
  for (std::size_t i = from; i < to; ++i) {
    Component* c = scratch_[i];
    // A component can be queued twice, destroyed, or switched off by an earlier OnCreate in the
    // same range. If skipped for inactivity it keeps created_ false and gets OnCreate on a later
    // activation.
    if (c->destroying_ || c->created_ || !c->object_->activeInHierarchy_) continue;
    c->created_ = true;
    Guarded(*c, kOnCreate, [c] { c->OnCreate(); });
  }
  // A second pass, so that every OnCreate in the range comes before the first OnEnable: for A and
  // B the order is A.OnCreate, B.OnCreate, A.OnEnable, B.OnEnable.
  for (std::size_t i = from; i < to; ++i) Reconcile(*scratch_[i]);
  scratch_.resize(from);
}

// Only the outermost end runs the held hooks; an end without a begin is ignored.
void ObjectRegistry::EndBatch() {
  if (batchDepth_ <= 0) return;
  if (--batchDepth_ > 0) return;
  {
    // Opened even if the queue is empty: with batchDepth_ back at 0, the end of this Busy frees
    // what was destroyed during the batch.
    Busy busy(*this);
    while (!batchQueue_.empty()) {
      const std::size_t from = scratch_.size();
      scratch_.insert(scratch_.end(), batchQueue_.begin(), batchQueue_.end());
      // Cleared before Activate, because the hooks it runs may open a batch of their own and fill
      // the queue again.
      batchQueue_.clear();
      Activate(from);
    }
  }
}

// The one place that fires OnEnable and OnDisable. It compares the wanted state with on_ and does
// nothing if they agree, so repeated calls are harmless and the two hooks alternate. on_ and the
// lists are updated before the hook, so a component that disables itself in OnEnable comes back
// here with on_ true and gets its OnDisable.
void ObjectRegistry::Reconcile(Component& c) {
  const bool should = c.created_ && !c.destroying_ && c.enabled_ && c.object_->activeInHierarchy_;
  if (should && !c.on_) {
    c.on_ = true;
    Register(c);
    Guarded(c, kOnEnable, [&c] { c.OnEnable(); });
  } else if (!should && c.on_) {
    c.on_ = false;
    Unregister(c);
    Guarded(c, kOnDisable, [&c] { c.OnDisable(); });
  }
}

// A component that has had OnStart goes straight back to the step lists; one that has not queues
// for BeginFrame, with startSlot_ guarding against a second entry.
void ObjectRegistry::Register(Component& c) {
  if (c.started_) {
    AddToList(c, kFixed);
    AddToList(c, kFrame);
    AddToList(c, kLate);
  } else if (c.startSlot_ < 0) {
    c.startSlot_ = static_cast<std::int32_t>(pendingStart_.size());
    pendingStart_.push_back(&c);
  }
}

// Nulls the slots instead of erasing them, because BeginFrame or Dispatch may be walking these
// vectors by index right now.
void ObjectRegistry::Unregister(Component& c) {
  RemoveFromList(c, kFixed);
  RemoveFromList(c, kFrame);
  RemoveFromList(c, kLate);
  if (c.startSlot_ >= 0) {
    ENGINE_ASSERT(static_cast<std::size_t>(c.startSlot_) < pendingStart_.size() &&
                  pendingStart_[static_cast<std::size_t>(c.startSlot_)] == &c);
    pendingStart_[static_cast<std::size_t>(c.startSlot_)] = nullptr;
    c.startSlot_ = -1;
  }
}

// Adds only components whose hooks_ has the bit for this step, and at most once, since a slot of 0
// or more means already listed. List values index kBits, lists_ and listSlot_ alike, so their
// order must match kBits.
void ObjectRegistry::AddToList(Component& c, List which) {
  static constexpr std::uint8_t kBits[3] = {kHookFixedStep, kHookFrame, kHookLateFrame};
  if (!(c.hooks_ & kBits[which]) || c.listSlot_[which] >= 0) return;
  c.listSlot_[which] = static_cast<std::int32_t>(lists_[which].size());
  lists_[which].push_back(&c);
}

// Leaves a hole and counts it for Compact. Switching B off and on in [A, B, C] gives [A, null, C,
// B]: B loses its place and runs last from then on.
void ObjectRegistry::RemoveFromList(Component& c, List which) {
  const std::int32_t slot = c.listSlot_[which];
  if (slot < 0) return;
  ENGINE_ASSERT(static_cast<std::size_t>(slot) < lists_[which].size() &&
                lists_[which][static_cast<std::size_t>(slot)] == &c);
  lists_[which][static_cast<std::size_t>(slot)] = nullptr;
  ++listHoles_[which];
  c.listSlot_[which] = -1;
}

void ObjectRegistry::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // Before OnCreate the flag alone is enough: Activate ends in Reconcile, which reads it.
  if (!c.created_) return;
  Busy busy(*this);
  Reconcile(c);
}

void ObjectRegistry::SetActive(Object& o, bool active) {
  if (o.activeSelf_ == active) return;
  o.activeSelf_ = active;
  Propagate(o);
}

// Pushes the components of each object whose activity changes onto scratch_, parents before
// children, without running hooks, so the tree cannot change during the walk. A child with
// activeSelf_ false is skipped with its whole subtree, as it was inactive and stays so.
void ObjectRegistry::Collect(Object& o, bool active) {
  if (o.activeInHierarchy_ == active) return;
  o.activeInHierarchy_ = active;
  for (auto& c : o.components_) {
    index_.SetObjectActive(*c, active);
    scratch_.push_back(c.get());
  }
  for (Transform* child : o.transform_.children_) {
    Object& co = child->GetObject();
    if (co.activeSelf_) Collect(co, active);
  }
}

// Recomputes activity from the object's own flag and its parent, and stops if the result is
// unchanged; under an inactive parent, SetActive thus only records the wish. Only switching on is
// held back by a batch, since Activate alone looks at batchDepth_; switching off fires OnDisable
// at once.
void ObjectRegistry::Propagate(Object& o) {
  const Transform* parent = o.transform_.parent_;
  const bool now = o.activeSelf_ && (!parent || parent->GetObject().activeInHierarchy_);
  if (now == o.activeInHierarchy_) return;
  Busy busy(*this);
  const std::size_t from = scratch_.size();
  Collect(o, now);
  if (now) {
    Activate(from);
    return;
  }
  const std::size_t to = scratch_.size();
  // Routines end with their object's activity, before anyone hears of it.
  for (std::size_t i = from; i < to; ++i) routines_->StopAll(*scratch_[i]);
  for (std::size_t i = from; i < to; ++i) Reconcile(*scratch_[i]);
  scratch_.resize(from);
}

// Returns false and changes nothing if the move is refused; asking for the current parent counts
// as success.
bool ObjectRegistry::Reparent(Transform& t, Transform* parent, bool keepWorldPose) {
  if (parent == t.parent_) return true;
  Object& o = *t.object_;
  if (o.destroying_ || (parent && parent->object_->destroying_)) {
    // A tree being torn down keeps its shape until it is gone.
    logging::Warn(kTag,
                  "'{}' cannot change parent while it or its new parent is "
                  "being destroyed",
                  o.Name());
    return false;
  }
  if (parent) {
    if (&parent->GetObject().GetWorld() != world_) {
      logging::Error(kTag, "'{}' cannot be parented to '{}' of another world", o.Name(),
                     parent->GetObject().Name());
      return false;
    }
    if (parent->IsChildOf(t)) {
      logging::Error(kTag, "'{}' cannot be parented to its own descendant '{}'", o.Name(),
                     parent->GetObject().Name());
      return false;
    }
  }
  const int scene = o.SceneHandle();
  // The world pose is read before the link changes, since afterwards it would be computed from the
  // new parent.
  const glm::vec3 pos = t.Position();
  const glm::quat rot = t.Rotation();
  const glm::vec3 scale = t.LossyScale();
  if (t.parent_) {
    auto& siblings = t.parent_->children_;
    // Relies on the link being two-way: a transform with a parent_ is in that parent's children_,
    // so the search finds it.
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
  }
  t.parent_ = parent;
  t.Touch();
  ++shapeVersion_;
  if (parent) {
    parent->children_.push_back(&t);
  } else {
    // A new root needs its own scene_, because DestroyScene and RootObjects match scene_ on roots
    // only.
    o.scene_ = scene;
  }
  if (keepWorldPose) {
    t.SetPosition(pos);
    t.SetRotation(rot);
    // Divides the old world scale by the new parent's, per axis: 6 under a parent of 3 is stored
    // as 2. Where the parent's scale is 0 the 6 is kept, which avoids the division. localScale_ is
    // written directly, hence the second Touch.
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i)
      t.localScale_[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
    t.Touch();
  }
  // The new parent may differ in activity, so this can fire OnEnable or OnDisable for the whole
  // subtree.
  Propagate(o);
  return true;
}

// ---------------------------------------------------------------------------
// The frame

void ObjectRegistry::BeginFrame() {
  if (pendingStart_.empty()) return;
  Busy busy(*this);
  // Components switched on while these start wait for the next frame.
  const std::size_t n = pendingStart_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    // The slot is given up and started_ set before OnStart runs. If the hook switches its
    // component off and on again, Register then uses the step lists and does not queue a second
    // start.
    pendingStart_[i] = nullptr;
    c->startSlot_ = -1;
    c->started_ = true;
    Guarded(*c, kOnStart, [c] { c->OnStart(); });
    // OnStart may have switched the component off or destroyed it. If it is already listed,
    // AddToList does nothing.
    if (c->on_) {
      AddToList(*c, kFixed);
      AddToList(*c, kFrame);
      AddToList(*c, kLate);
    }
  }
  // The first n slots are all null by now. If A in [A, B] switched on C, the queue was [null,
  // null, C]; it becomes [C], and C's startSlot_ must drop from 2 to 0 or Unregister would clear
  // the wrong entry.
  pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = 0; i < pendingStart_.size(); ++i)
    if (pendingStart_[i]) pendingStart_[i]->startSlot_ = static_cast<std::int32_t>(i);
}

template <ObjectRegistry::List Which>
void ObjectRegistry::Dispatch() {
  auto& list = lists_[Which];
  const std::size_t n = list.size();
  if (n == 0) return;
  Busy busy(*this);
  // Only those listed when the step began: a component switched on during it
  // is appended and first runs next time.
  for (std::size_t i = 0; i < n; ++i) {
    // Read by index each time, as a hook may grow the vector and move its storage. Null marks a
    // component switched off since the last Compact, perhaps by a hook earlier in this same step.
    Component* c = list[i];
    if (!c) continue;
    try {
      if constexpr (Which == kFixed)
        c->OnFixedStep();
      else if constexpr (Which == kFrame)
        c->OnFrame();
      else
        c->OnLateFrame();
    } catch (const std::exception& e) {
      ReportThrow(*c, Which == kFixed ? kOnFixedStep : Which == kFrame ? kOnFrame : kOnLateFrame, e.what());
    } catch (...) {
      ReportThrow(*c,
                  Which == kFixed   ? kOnFixedStep
                  : Which == kFrame ? kOnFrame
                                    : kOnLateFrame,
                  "unknown exception");
    }
  }
}

void ObjectRegistry::FixedStep() { Dispatch<kFixed>(); }

void ObjectRegistry::AfterFixedStep() {
  // Routine code may destroy objects too; Busy keeps their memory until the scheduler has
  // returned.
  Busy busy(*this);
  routines_->RunFixedStep();
}

void ObjectRegistry::Frame() { Dispatch<kFrame>(); }

void ObjectRegistry::Routines() {
  Busy busy(*this);
  routines_->RunFrame();
}

void ObjectRegistry::LateFrame() { Dispatch<kLate>(); }

// Carries out the destroys requested through RequestDestroy, after the last routines of the frame.
void ObjectRegistry::EndOfFrame() {
  {
    Busy busy(*this);
    routines_->RunEndOfFrame();
    RunDueDestroys();
  }
  // Compact moves entries, so it must not run below an outer call that may be walking the lists.
  // The holes then stay for a later frame, which costs only the null checks.
  if (busy_ == 0) Compact();
}

// Closes the holes in place, keeping the order and rewriting each stored slot: [A, null, C, B]
// becomes [A, C, B] with slots 0, 1 and 2. Lists without holes are skipped.
void ObjectRegistry::Compact() {
  for (int w = 0; w < 3; ++w) {
    if (listHoles_[w] == 0) continue;
    auto& list = lists_[w];
    std::size_t out = 0;
    for (Component* c : list)
      if (c) {
        c->listSlot_[w] = static_cast<std::int32_t>(out);
        list[out++] = c;
      }
    list.resize(out);
    listHoles_[w] = 0;
  }
  // objects_ and owned_ shift together so that registryIndex_ stays valid for both.
  if (objectHoles_ > 0) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (!objects_[i]) continue;
      objects_[out] = objects_[i];
      owned_[out] = std::move(owned_[i]);
      objects_[out]->registryIndex_ = static_cast<std::uint32_t>(out);
      ++out;
    }
    objects_.resize(out);
    owned_.resize(out);
    objectHoles_ = 0;
  }
}

// ---------------------------------------------------------------------------
// Destruction

void ObjectRegistry::RequestDestroy(Object& o, float delay) {
  // Only queues; RunDueDestroys does the work. At time 10 a delay of 2.5 is due at 12.5, and a
  // negative delay counts as 0. pendingDestroy_ is set at once only for an undelayed request.
  if (o.destroying_) return;
  if (delay <= 0.0f) o.pendingDestroy_ = true;
  pendingObjects_.push_back({Ref<Object>(&o), world_->GetTime().time + std::max(0.0f, delay)});
}

void ObjectRegistry::RequestDestroy(Component& c, float delay) {
  if (c.destroying_) return;
  pendingComponents_.push_back({Ref<Component>(&c), world_->GetTime().time + std::max(0.0f, delay)});
}

void ObjectRegistry::RunDueDestroys() {
  const double now = world_->GetTime().time + 1e-5;  // float frame deltas add up
  // OnDestroy may ask for more destruction; what is due goes this frame too.
  for (bool again = true; again;) {
    again = false;
    // The size is read each turn, so requests added by hooks are met in the same pass. Another
    // round is needed when, for example, a component's OnDestroy requests an object after the
    // object loop has finished.
    for (std::size_t i = 0; i < pendingObjects_.size(); ++i) {
      if (pendingObjects_[i].due > now || !pendingObjects_[i].target) continue;
      Object* o = pendingObjects_[i].target.Get();
      // Emptied before the hooks run: they may append and move the vector, and an empty target
      // marks the entry as spent for the later passes and for erase_if.
      pendingObjects_[i].target.Reset();
      DestroyObjectNow(*o);
      again = true;
    }
    for (std::size_t i = 0; i < pendingComponents_.size(); ++i) {
      if (pendingComponents_[i].due > now || !pendingComponents_[i].target) continue;
      Component* c = pendingComponents_[i].target.Get();
      pendingComponents_[i].target.Reset();
      DestroyComponentNow(*c);
      again = true;
    }
  }
  std::erase_if(pendingObjects_, [](const PendingObject& p) { return !p.target; });
  std::erase_if(pendingComponents_, [](const PendingComponent& p) { return !p.target; });
}

// Tears down a whole subtree in phases: mark everything, stop routines, OnDisable, OnDestroy, mark
// destroyed, then release. Each phase covers all components before the next begins, so during the
// hooks the objects of the tree are still linked and in memory. Nested calls from hooks push their
// own ranges above objTo and compTo and pop them again.
void ObjectRegistry::DestroyObjectNow(Object& root) {
  if (root.destroying_) return;
  Busy busy(*this);
  ++shapeVersion_;
  const std::size_t objFrom = objectScratch_.size();
  const std::size_t compFrom = scratch_.size();
  struct Walk {
    static void Run(ObjectRegistry& r, Object& o) {
      // A subtree already being destroyed belongs to an outer call, which will release it; taking
      // it here would release it twice.
      if (o.destroying_) return;
      o.destroying_ = true;
      o.pendingDestroy_ = true;
      r.objectScratch_.push_back(&o);
      for (auto& c : o.components_) {
        c->destroying_ = true;
        r.scratch_.push_back(c.get());
      }
      for (Transform* child : o.transform_.children_) Run(r, child->GetObject());
    }
  };
  Walk::Run(*this, root);
  const std::size_t objTo = objectScratch_.size();
  const std::size_t compTo = scratch_.size();

  for (std::size_t i = compFrom; i < compTo; ++i) routines_->StopAll(*scratch_[i]);
  // destroying_ makes the wanted state false, so each component that is on leaves the lists and
  // gets OnDisable.
  for (std::size_t i = compFrom; i < compTo; ++i) Reconcile(*scratch_[i]);
  for (std::size_t i = compFrom; i < compTo; ++i) {
    Component* c = scratch_[i];
    // A component on an object that was never active has had no OnCreate, and so gets no
    // OnDestroy.
    if (c->created_) Guarded(*c, kOnDestroy, [c] { c->OnDestroy(); });
  }
  for (std::size_t i = compFrom; i < compTo; ++i) {
    Component* c = scratch_[i];
    // Stopped a second time because OnDisable and OnDestroy may have started new routines.
    routines_->StopAll(*c);
    routines_->CancelInvokes(*c);
    c->MarkDestroyed();
  }
  // Children made by the hooks above go with the rest.
  for (std::size_t i = objFrom; i < objTo; ++i) {
    Object* o = objectScratch_[i];
    for (std::size_t k = 0; k < o->transform_.children_.size(); ++k) {
      Object& child = o->transform_.children_[k]->GetObject();
      if (!child.destroying_) {
        DestroyObjectNow(child);
        --k;  // it left the list
      }
    }
  }
  // Only the root is unlinked, from a parent outside this subtree; links inside the tree stay
  // until the objects are freed. The loop above counts on this erase when it steps k back for a
  // nested child.
  if (Transform* parent = root.transform_.parent_) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
    root.transform_.parent_ = nullptr;
    root.transform_.Touch();
  }
  for (std::size_t i = objFrom; i < objTo; ++i) ReleaseObject(*objectScratch_[i]);
  scratch_.resize(compFrom);
  objectScratch_.resize(objFrom);
  // Again once they are gone: what was looked up from the destroy hooks may
  // still have found them.
  ++shapeVersion_;
}

// Takes the object out of the index and the registry and moves it to the graveyard. Its components
// stay in components_ and are freed with it. The slot becomes a hole, so loops over objects_ must
// check for null.
void ObjectRegistry::ReleaseObject(Object& o) {
  for (auto& c : o.components_) index_.Remove(*c);
  o.MarkDestroyed();
  const std::size_t i = o.registryIndex_;
  deadObjects_.push_back(std::move(owned_[i]));
  objects_[i] = nullptr;
  ++objectHoles_;
}

// Same phases as for an object, but the component is also taken out of its owner's components_ and
// kept in the graveyard, so c remains valid until the outermost Busy ends.
void ObjectRegistry::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  Busy busy(*this);
  ++shapeVersion_;
  c.destroying_ = true;
  routines_->StopAll(c);
  Reconcile(c);
  if (c.created_) Guarded(c, kOnDestroy, [&c] { c.OnDestroy(); });
  routines_->StopAll(c);
  routines_->CancelInvokes(c);
  c.MarkDestroyed();
  index_.Remove(c);
  auto& list = c.object_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      ++c.object_->componentsVersion_;
      break;
    }
  }
  ++shapeVersion_;  // again once it is gone, as for objects
}

void ObjectRegistry::FlushGraveyard() {
  // Swapped out first: a destructor that reaches back here finds empty lists.
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> objects;
  components.swap(deadComponents_);
  objects.swap(deadObjects_);
  // Components go before objects. Anything a destructor adds to the graveyard lands in the fresh
  // lists and waits for a later flush, which is why the emptied vectors are swapped back only if
  // those lists are still empty.
  components.clear();
  objects.clear();
  // Keep the capacity for the next frame.
  if (deadComponents_.empty()) deadComponents_.swap(components);
  if (deadObjects_.empty()) deadObjects_.swap(objects);
}

void ObjectRegistry::DestroyScene(int scene) {
  Busy busy(*this);
  // Roots that hooks add to this scene during the loop are appended to objects_ and so are
  // destroyed as well.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i];
    if (o && !o->destroying_ && !o->transform_.parent_ && o->scene_ == scene) DestroyObjectNow(*o);
  }
}

void ObjectRegistry::RootObjects(int scene, std::vector<Object*>& out) const {
  out.clear();
  for (Object* o : objects_)
    if (o && !o->destroying_ && !o->transform_.parent_ && o->scene_ == scene) out.push_back(o);
}

// ---------------------------------------------------------------------------
// Messages

int ObjectRegistry::Deliver(Object& o, std::string_view method, const Arg& arg) {
  // Returns how many components' CallMethod gave true. enabled_ is not consulted here, only the
  // object's activity and whether each component is alive.
  if (!o.activeInHierarchy_ || o.destroying_) return 0;
  Busy busy(*this);
  const std::size_t from = scratch_.size();
  // Copied first, as a handler may attach or destroy components and so change components_ under
  // the loop.
  for (auto& c : o.components_) scratch_.push_back(c.get());
  const std::size_t to = scratch_.size();
  int calls = 0;
  for (std::size_t i = from; i < to; ++i) {
    Component* c = scratch_[i];
    if (!c->Alive()) continue;
    if (c->CallMethod(method, arg)) ++calls;
  }
  scratch_.resize(from);
  return calls;
}

// Depth first, each parent before its children, leaving out inactive subtrees. The receivers are
// fixed before the first call; Deliver checks activity again, so an object switched off by an
// earlier handler gets nothing.
int ObjectRegistry::Broadcast(Object& o, std::string_view method, const Arg& arg) {
  Busy busy(*this);
  const std::size_t from = objectScratch_.size();
  struct Walk {
    static void Run(std::vector<Object*>& out, Object& o) {
      if (!o.activeInHierarchy_) return;
      out.push_back(&o);
      for (Transform* child : o.transform_.children_) Run(out, child->GetObject());
    }
  };
  Walk::Run(objectScratch_, o);
  const std::size_t to = objectScratch_.size();
  int calls = 0;
  for (std::size_t i = from; i < to; ++i)
    if (objectScratch_[i]->Alive()) calls += Deliver(*objectScratch_[i], method, arg);
  objectScratch_.resize(from);
  return calls;
}

// Starts with the object itself and goes up to the root. The chain is recorded first, so a handler
// that reparents something does not change who is called.
int ObjectRegistry::Upwards(Object& o, std::string_view method, const Arg& arg) {
  Busy busy(*this);
  const std::size_t from = objectScratch_.size();
  for (Transform* t = &o.transform_; t; t = t->parent_) objectScratch_.push_back(t->object_);
  const std::size_t to = objectScratch_.size();
  int calls = 0;
  for (std::size_t i = from; i < to; ++i)
    if (objectScratch_[i]->Alive()) calls += Deliver(*objectScratch_[i], method, arg);
  objectScratch_.resize(from);
  return calls;
}

// event must be one of the three kOnApp values; anything but pause and focus ends up as OnAppQuit.
void ObjectRegistry::SendToAll(int event, bool flag) {
  Busy busy(*this);
  const std::size_t from = scratch_.size();
  for (Object* o : objects_)
    if (o)
      for (auto& c : o->components_)
        if (c->on_) scratch_.push_back(c.get());
  const std::size_t to = scratch_.size();
  for (std::size_t i = from; i < to; ++i) {
    Component* c = scratch_[i];
    // An earlier handler may have switched this one off or destroyed it; both clear on_ through
    // Reconcile.
    if (!c->on_) continue;
    if (event == kOnAppPause)
      Guarded(*c, event, [c, flag] { c->OnAppPause(flag); });
    else if (event == kOnAppFocus)
      Guarded(*c, event, [c, flag] { c->OnAppFocus(flag); });
    else
      Guarded(*c, event, [c] { c->OnAppQuit(); });
  }
  scratch_.resize(from);
}

void ObjectRegistry::SendAppPause(bool paused) { SendToAll(kOnAppPause, paused); }
void ObjectRegistry::SendAppFocus(bool focused) { SendToAll(kOnAppFocus, focused); }
void ObjectRegistry::SendAppQuit() { SendToAll(kOnAppQuit, false); }

// ---------------------------------------------------------------------------
// Look-ups

Object* ObjectRegistry::FindObject(std::string_view name) const {
  // With a slash the name is a path from a root: "/A/B/C" gives root "A" and rest "B/C", and "A/"
  // means the root itself. Several roots may share a name, so the search goes on past one whose
  // match is missing or inactive. Without a slash, the first active object of that name at any
  // depth is returned.
  if (name.find('/') != std::string_view::npos) {
    if (name.front() == '/') name.remove_prefix(1);
    const std::size_t slash = name.find('/');
    const std::string_view rootName = name.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    for (Object* o : objects_) {
      if (!o || o->transform_.parent_ || o->name_ != rootName) continue;
      if (rest.empty()) {
        if (o->activeInHierarchy_) return o;
        continue;
      }
      if (Transform* t = o->transform_.Find(rest))
        if (t->object_->activeInHierarchy_) return t->object_;
    }
    return nullptr;
  }
  for (Object* o : objects_)
    if (o && o->activeInHierarchy_ && o->name_ == name) return o;
  return nullptr;
}

// The result is a reference to the shared found_, which the next FindAll overwrites, so copy it if
// a call in between may search again.
const std::vector<Component*>& ObjectRegistry::FindAll(const FindQuery& query, bool includeInactive) {
  found_.clear();
  index_.All(query, includeInactive, found_);
  return found_;
}

// Linear scan that returns the first active match in creation order, which Compact preserves.
Object* ObjectRegistry::FindWithTag(std::string_view tag) const {
  for (Object* o : objects_)
    if (o && o->activeInHierarchy_ && o->tag_ == tag) return o;
  return nullptr;
}

void ObjectRegistry::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  out.clear();
  for (Object* o : objects_)
    if (o && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
}

// ---------------------------------------------------------------------------
// Layers

void ObjectRegistry::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) {
    logging::Warn(kTag, "layer {} is out of range 0..31", layer);
    return;
  }
  if (!world_->Layers().SetLayerName(layer, name))
    logging::Warn(kTag, "layer name '{}' is held by another layer", name);
}

std::string_view ObjectRegistry::LayerName(int layer) const { return world_->Layers().LayerToName(layer); }

int ObjectRegistry::LayerFromName(std::string_view name) const { return world_->Layers().NameToLayer(name); }

// ---------------------------------------------------------------------------

ActivationBatch::ActivationBatch(World& world) : r_(world.Objects()) { r_.BeginBatch(); }
ActivationBatch::ActivationBatch() : ActivationBatch(World::Get()) {}
// Closing the outermost batch runs the held OnCreate and OnEnable hooks from inside this
// destructor.
ActivationBatch::~ActivationBatch() { r_.EndBatch(); }

}  // namespace engine
