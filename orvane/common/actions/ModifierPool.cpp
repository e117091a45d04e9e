/*
 * Sorts modifier copies onto shelves, one for each template in use. Take brings the template's
 * shelf up to date, then pops a parked copy or builds one and marks it with pooledFrom_. Recycle
 * follows that mark back to the shelf and hangs the copy under a switched-off holder. A shelf is
 * used only while its template lives and keeps the revision noted on the shelf.
 */
#include "orvane/common/actions/ModifierPool.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

ModifierPool& ModifierPool::Of(engine::World& world) { return world.Service<ModifierPool>(); }

bool ModifierPool::Current(const Shelf& shelf) {
  // The weak_ptr of a freed template stays expired even when a new one has its address, so a
  // matching key alone is not enough.
  const std::shared_ptr<engine::Template> tmpl = shelf.alive.lock();
  return tmpl && tmpl.get() == shelf.key && tmpl->Revision() == shelf.revision;
}

void ModifierPool::Empty(Shelf& shelf) {
  for (const engine::Ref<Modifier>& parked : shelf.free)
    if (Modifier* m = parked.Get()) engine::DestroyImmediate(&m->GetObject());
  shelf.free.clear();
}

ModifierPool::Shelf& ModifierPool::ShelfFor(const std::shared_ptr<engine::Template>& tmpl) {
  Shelf* found = nullptr;
  for (Shelf& shelf : shelves_)
    if (shelf.key == tmpl.get()) found = &shelf;
  if (found && Current(*found)) return *found;
  // New, reloaded (a new template may sit where a freed one was) or changed
  // in place: what was built before is not this template any more. A new
  // template takes the shelf of one that is gone, whose copies go with it.
  if (!found)
    for (Shelf& shelf : shelves_)
      if (shelf.alive.expired()) found = &shelf;
  // Growing shelves_ may move every shelf, so a Shelf reference holds only until the next template
  // is added.
  if (!found) found = &shelves_.emplace_back();
  Empty(*found);
  found->key = tmpl.get();
  found->alive = tmpl;
  found->revision = tmpl->Revision();
  // The changed template may pose its root differently, so the next build is measured again.
  found->poseKnown = false;
  return *found;
}

ModifierPool::Shelf* ModifierPool::ShelfOf(const Modifier& modifier) {
  for (Shelf& shelf : shelves_)
    if (shelf.key == modifier.pooledFrom_) return Current(shelf) ? &shelf : nullptr;
  return nullptr;
}

engine::Transform* ModifierPool::Holder() {
  // Empty at first, and again once the holder was destroyed with its scene; either way a new one
  // is made on demand.
  if (!holder_) {
    engine::Object* holder = engine::Object::Create("ModifierPool");
    holder->SetActive(false);
    holder_ = holder;
  }
  return &holder_->GetTransform();
}

Modifier* ModifierPool::Take(const std::shared_ptr<engine::Template>& tmpl, engine::Transform* parent) {
  if (!tmpl) return nullptr;
  Shelf& shelf = ShelfFor(tmpl);
  while (!shelf.free.empty()) {
    Modifier* parked = shelf.free.back().Get();
    shelf.free.pop_back();
    if (!parked) continue;  // destroyed with its holder's scene
    engine::Transform& transform = parked->GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalPosition(shelf.localPosition);
    transform.SetLocalRotation(shelf.localRotation);
    transform.SetLocalScale(shelf.localScale);
    return parked;
  }
  engine::Object* built = engine::Instantiate(*tmpl, parent);
  Modifier* modifier = built ? built->GetComponent<Modifier>() : nullptr;
  if (!modifier) {
    if (built) engine::DestroyImmediate(built);
    return nullptr;
  }
  // Parked copies come back switched off, so a new build is switched off as well and the caller
  // meets one state.
  built->SetActive(false);
  modifier->pooledFrom_ = tmpl.get();
  if (!shelf.poseKnown) {
    // Every copy of one template starts in the pose it gives its root.
    const engine::Transform& transform = built->GetTransform();
    shelf.localPosition = transform.LocalPosition();
    shelf.localRotation = transform.LocalRotation();
    shelf.localScale = transform.LocalScale();
    shelf.poseKnown = true;
  }
  return modifier;
}

bool ModifierPool::Recycle(Modifier& modifier) {
  Shelf* shelf = modifier.pooledFrom_ ? ShelfOf(modifier) : nullptr;
  if (!shelf) return false;
  engine::Object& object = modifier.GetObject();
  // Switched off itself, not just through the holder: Take moves it under a parent that may be
  // active and does not switch it off again.
  object.SetActive(false);
  modifier.ForgetStay();
  object.GetTransform().SetParent(Holder(), false);
  shelf->free.emplace_back(&modifier);
  return true;
}

std::size_t ModifierPool::FreeCount(const engine::Template& tmpl) const {
  std::size_t n = 0;
  // Copies destroyed while parked keep their entry until Take pops it, so they are left out: three
  // entries with one dead count as 2.
  for (const Shelf& shelf : shelves_)
    if (shelf.key == &tmpl && Current(shelf))
      for (const engine::Ref<Modifier>& parked : shelf.free) n += parked ? 1 : 0;
  return n;
}

}  // namespace orvane::common
