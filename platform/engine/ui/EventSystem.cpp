/*
 * Keeps a flat list of the graphics the pointer can hit and turns pointer positions into handler
 * calls. Refresh rebuilds the list from the added canvases once it is marked dirty or the screen
 * size differs, with Visit walking each hierarchy, and Hit reads it from back to front.
 * PointerDown, PointerMove and PointerUp share one Pointer record per id, which remembers the
 * handlers chosen at the press so that the later Up and drag events reach them wherever the
 * pointer is. Mouse, touch, Click and Drag all run through these three calls.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIRoot.hpp"
#include "engine/ui/UiComponents.hpp"

namespace engine::ui {

void MarkLayoutDirty(const Component& c) {
  if (auto* e = c.GetWorld().FindService<EventSystem>()) e->MarkDirty();
}

EventSystem::EventSystem(World& world) : world_(world) {
  RegisterComponents();
  Input::Of(world);
  // The hook captures this, so the destructor has to remove it. readInput is tested on each run
  // and can be switched at any time.
  hook_ = world_.AddPhaseHook(Phase::BeforeFrame, [this] {
    if (readInput) ReadInput();
  });
}

EventSystem::~EventSystem() { world_.RemovePhaseHook(hook_); }

EventSystem& EventSystem::Of(World& world) {
  if (auto* e = world.FindService<EventSystem>()) return *e;
  return world.EmplaceService<EventSystem>(world);
}

bool EventSystem::Holds(const Canvas& c) const {
  // A place noted by another system (one gone with its world) is no place here.
  const int at = c.eventPlace_.at;
  // The index alone proves nothing, so the slot must also point back at this very canvas.
  return at >= 0 && static_cast<std::size_t>(at) < canvases_.size() &&
         canvases_[static_cast<std::size_t>(at)] == &c;
}

void EventSystem::AddCanvas(Canvas& c) {
  // Adding a canvas twice keeps its one place and only marks the targets dirty.
  if (!Holds(c)) {
    c.eventPlace_.at = static_cast<int>(canvases_.size());
    canvases_.push_back(&c);
  }
  dirty_ = true;
}

void EventSystem::RemoveCanvas(Canvas& c) {
  dirty_ = true;
  if (!Holds(c)) return;
  // The slot is emptied, not erased, so the places noted in the other canvases stay right.
  canvases_[static_cast<std::size_t>(c.eventPlace_.at)] = nullptr;
  c.eventPlace_.at = -1;
  // With 4 places, two holes are left alone (4 <= 4) and the third starts the packing (6 > 4).
  if (++canvasHoles_ * 2 <= canvases_.size()) return;
  std::size_t kept = 0;
  for (Canvas* held : canvases_)
    if (held) {
      // Packing keeps the order of adding, which decides between canvases of equal sortingOrder,
      // and renumbers each canvas as it shifts down.
      held->eventPlace_.at = static_cast<int>(kept);
      canvases_[kept++] = held;
    }
  canvases_.resize(kept);
  canvasHoles_ = 0;
}

std::size_t EventSystem::TargetCount() {
  Refresh();
  return targets_.size();
}

// Compares a target's rectangle and those above it with the values noted by Visit, following the
// parent indices until -1. Only x and y count, so a change in z does not cause a rebuild.
bool EventSystem::Moved(int placed) const {
  // Each transform here belongs to an enabled rectangle above a target, which
  // marks the system dirty before it goes away.
  for (int i = placed; i >= 0;) {
    const Placed& p = placed_[static_cast<std::size_t>(i)];
    const glm::vec3& position = p.transform->LocalPosition();
    const glm::vec3& scale = p.transform->LocalScale();
    if (position.x != p.position.x || position.y != p.position.y || scale.x != p.scale.x ||
        scale.y != p.scale.y)
      return true;
    i = p.parent;
  }
  return false;
}

void EventSystem::Refresh() {
  // The screen's size changes every canvas's rectangle.
  const Screen& screen = Screen::Of(world_);
  if (!dirty_ && screen.Width() == builtWidth_ && screen.Height() == builtHeight_) return;
  // Layouts move rectangles during the walk; while this is set, MarkDirty ignores the marks that
  // come from it.
  rebuilding_ = true;
  targets_.clear();
  placed_.clear();
  // Root canvases in sorting order; a nested canvas belongs to its root's pass.
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_) {
    if (!c) continue;
    const Transform* p = c->GetTransform().Parent();
    // The search also takes in inactive canvases, so a nested canvas does not become a root
    // because the one above it is switched off.
    if (!p || !p->GetObject().GetComponentInParent<Canvas>(true)) roots.push_back(c);
  }
  // Canvases of equal order stay in the order they were added, and the later one ends up on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots)
    if (c->IsActiveAndEnabled())
      Visit(c->GetObject(), c->CanvasRect(), RectMap{}, -1, c->ScaleFactor(), true);
  builtWidth_ = screen.Width();
  builtHeight_ = screen.Height();
  dirty_ = false;
  rebuilding_ = false;
}

// Appends the targets of one object and then those of its children, so a child comes later in the
// list and is hit before its parent. The rectangle, map and blocking state pass down by value or
// constant reference, so siblings do not affect each other.
void EventSystem::Visit(Object& o, const Rect& parent, const RectMap& parentMap, int parentPlaced,
                        float scale, bool blocks) {
  if (!o.ActiveInHierarchy()) return;
  // One pass over the components: exact types by their description, the
  // families (graphics, layouts) by a cast only when the rest did not match.
  static const ComponentType& kRoot = ComponentType::Of<UIRoot>();
  static const ComponentType& kRect = ComponentType::Of<RectTransform>();
  static const ComponentType& kCanvas = ComponentType::Of<Canvas>();
  static const ComponentType& kGroup = ComponentType::Of<CanvasGroup>();
  const RectTransform* rt = nullptr;
  const CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  const Canvas* canvas = nullptr;
  // Entries from here on belong to this object and its subtree; cutting the list back to this size
  // drops just those.
  const std::size_t firstTarget = targets_.size();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    const ComponentType* type = &c->Type();
    if (type == &kRect) {
      rt = static_cast<const RectTransform*>(c);
    } else if (type == &kCanvas) {
      canvas = static_cast<const Canvas*>(c);
    } else if (type == &kGroup) {
      if (c->IsActiveAndEnabled()) group = static_cast<const CanvasGroup*>(c);
    } else if (type == &kRoot) {
      // A root that is off hides its whole subtree from the pointer, and its children are not
      // visited or laid out.
      if (c->IsActiveAndEnabled() && !static_cast<const UIRoot*>(c)->IsOn()) {
        targets_.resize(firstTarget);
        return;
      }
    } else {
      const Kind kind = KindOf(*c);
      if (kind == Kind::Graphic) {
        auto* g = static_cast<Graphic*>(c);
        // The rectangle and placed index are filled in further down, as the RectTransform may come
        // after the graphic in component order.
        if (g->IsActiveAndEnabled() && g->raycastTarget) targets_.push_back({g, {}, scale, -1});
      } else if (kind == Kind::Layout && c->IsActiveAndEnabled()) {
        layout = static_cast<LayoutGroup*>(c);
      }
    }
  }
  const Transform& t = o.GetTransform();
  Rect rect = parent;
  RectMap map = parentMap;
  int placed = parentPlaced;
  // An object with a canvas keeps the rectangle handed to it, so a nested canvas covers its
  // parent's area.
  if (rt && !canvas) {
    rect = rt->RectIn(parent);
    map = rt->MapIn(parentMap, rect);
    if (rt->IsActiveAndEnabled()) {
      placed = static_cast<int>(placed_.size());
      placed_.push_back({&t, glm::vec2(t.LocalPosition()), glm::vec2(t.LocalScale()), parentPlaced});
    }
  }
  // A group that ignores its parents starts afresh: under a parent with blocksRaycasts off, it
  // still takes the pointer if its own is on. Without that flag, one parent that is off is enough
  // to block it.
  if (group) blocks = (group->ignoreParentGroups || blocks) && group->blocksRaycasts;
  // Only this object's own graphics go; the children are still visited, since a group below may
  // ignore this one.
  if (!blocks) targets_.resize(firstTarget);
  const Rect drawn = map.Apply(rect);
  for (std::size_t i = firstTarget; i < targets_.size(); ++i) {
    targets_[i].rect = drawn;
    targets_[i].placed = placed;
  }
  // Runs before the children are visited, because their rectangles are read right after and must
  // already be in place.
  if (layout) layout->ApplyIn(rect);
  for (std::size_t i = 0; i < t.ChildCount(); ++i)
    Visit(t.Child(i)->GetObject(), rect, map, placed, scale, blocks);
  // A canvas in the world is laid out like the others but is never under the
  // screen's pointer.
  if (canvas && canvas->InWorld()) targets_.resize(firstTarget);
}

// The casts run once per component type; later components of that type are answered from kinds_.
EventSystem::Kind EventSystem::KindOf(Component& c) {
  const ComponentType* type = &c.Type();
  for (const auto& [t, k] : kinds_)
    if (t == type) return k;
  Kind k = Kind::Other;
  if (dynamic_cast<Graphic*>(&c))
    k = Kind::Graphic;
  else if (dynamic_cast<LayoutGroup*>(&c))
    k = Kind::Layout;
  kinds_.emplace_back(type, k);
  return k;
}

// The pointer returned points into targets_ and lasts only until the next rebuild, so callers copy
// the object and scale before they send events.
const EventSystem::Target* EventSystem::Hit(glm::vec2 screen) {
  Refresh();
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    if (Moved(it->placed)) {
      // Found again, nothing has moved since: this goes one level deep.
      MarkDirty();
      return Hit(screen);
    }
    // Targets are stored in canvas units: at a scale of 2, pixel 300 is tested as 150.
    if (it->rect.Contains(screen / it->scale)) return &*it;
  }
  return nullptr;
}

Object* EventSystem::Raycast(glm::vec2 screen) {
  const Target* t = Hit(screen);
  return t ? &t->graphic->GetObject() : nullptr;
}

// Climbs from the hit object to the first enabled component that wants this type, so a press on a
// label can reach the button above it. A null start gives null.
Component* EventSystem::HandlerFor(Object* from, PointerEventType type) const {
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    Object& o = t->GetObject();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
      Component* c = o.ComponentAt(i);
      auto* h = dynamic_cast<PointerHandler*>(c);
      if (h && c->IsActiveAndEnabled() && h->WantsPointer(type)) return c;
    }
  }
  return nullptr;
}

void EventSystem::Send(Component* handler, PointerEventType type, const PointerEvent& e) {
  if (!handler || !handler->IsActiveAndEnabled()) return;
  // Every handler of the object hears it (a click sound beside its button),
  // in component order; a handler may destroy the object on the way.
  const Ref<Object> object(&handler->GetObject());
  for (std::size_t i = 0; object.Get() && i < object->ComponentCount(); ++i) {
    Component* c = object->ComponentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && c->IsActiveAndEnabled() && h->WantsPointer(type)) h->OnPointer(type, e);
  }
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return p;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void EventSystem::UpdateHover(Pointer& p, Object* hit, const PointerEvent& e) {
  Component* enter = HandlerFor(hit, PointerEventType::Enter);
  // Moving between two graphics under the same handler sends neither Exit nor Enter.
  if (enter == p.hovered.Get()) return;
  Send(p.hovered.Get(), PointerEventType::Exit, e);
  p.hovered = enter;
  Send(enter, PointerEventType::Enter, e);
}

void EventSystem::PointerDown(glm::vec2 screen, int pointerId) {
  Pointer& p = PointerFor(pointerId);
  const Target* t = Hit(screen);
  Object* hit = t ? &t->graphic->GetObject() : nullptr;
  // The handlers called below may destroy what was hit.
  const Ref<Object> hitRef(hit);
  PointerEvent e{pointerId, screen, {0, 0}, screen, t ? t->scale : 1.0f, hit};
  // Hover comes first, so a touch that starts on a control sends it Enter before Down.
  UpdateHover(p, hit, e);
  p.pressed = true;
  p.dragging = false;
  p.pressPosition = p.lastPosition = screen;
  // Each type is looked up by itself: a button inside a scrolling area may take the click while
  // the area takes the drag.
  p.pressHandler = HandlerFor(hitRef.Get(), PointerEventType::Down);
  p.clickHandler = HandlerFor(hitRef.Get(), PointerEventType::Click);
  p.dragHandler = HandlerFor(hitRef.Get(), PointerEventType::BeginDrag);
  // Clicking elsewhere than the focused field ends its edit.
  if (InputField* f = Focused(); f && p.clickHandler.Get() != f) Focus(nullptr);
  Send(p.pressHandler.Get(), PointerEventType::Down, e);
}

void EventSystem::PointerMove(glm::vec2 screen, int pointerId) {
  Pointer& p = PointerFor(pointerId);
  const Target* t = Hit(screen);
  Object* hit = t ? &t->graphic->GetObject() : nullptr;
  // The event's delta is measured from the last position, so it has to be built before
  // lastPosition is overwritten.
  PointerEvent e{pointerId, screen, screen - p.lastPosition, p.pressPosition, t ? t->scale : 1.0f, hit};
  p.lastPosition = screen;
  UpdateHover(p, hit, e);
  if (!p.pressed) return;
  // The distance is taken from the press, not from the last move, so slow steps add up: with a
  // threshold of 10, moves of 4 pixels in one direction start the drag on the third. That same
  // move sends both BeginDrag and Drag.
  if (!p.dragging && p.dragHandler && glm::length(screen - p.pressPosition) >= dragThreshold) {
    p.dragging = true;
    Send(p.dragHandler.Get(), PointerEventType::BeginDrag, e);
  }
  if (p.dragging) Send(p.dragHandler.Get(), PointerEventType::Drag, e);
}

void EventSystem::PointerUp(glm::vec2 screen, int pointerId) {
  Pointer& p = PointerFor(pointerId);
  if (!p.pressed) return;
  const Target* t = Hit(screen);
  Object* hit = t ? &t->graphic->GetObject() : nullptr;
  // The handlers called below may destroy what was hit.
  const Ref<Object> hitRef(hit);
  PointerEvent e{pointerId, screen, screen - p.lastPosition, p.pressPosition, t ? t->scale : 1.0f, hit};
  // Cleared before any handler runs. The order is then Up, EndDrag, Click, and a press that became
  // a drag gives no Click.
  p.pressed = false;
  Send(p.pressHandler.Get(), PointerEventType::Up, e);
  const bool dragged = p.dragging;
  if (dragged) Send(p.dragHandler.Get(), PointerEventType::EndDrag, e);
  // A click needs the release over the control that was pressed, and no drag.
  Component* click = HandlerFor(hitRef.Get(), PointerEventType::Click);
  if (!dragged && click && click == p.clickHandler.Get()) Send(click, PointerEventType::Click, e);
  p.dragging = false;
  p.pressHandler = nullptr;
  p.clickHandler = nullptr;
  p.dragHandler = nullptr;
}

Object* EventSystem::Click(glm::vec2 screen) {
  const Target* t = Hit(screen);
  Component* c = t ? HandlerFor(&t->graphic->GetObject(), PointerEventType::Click) : nullptr;
  // Looked up before the press, while the interface is still as it was, and held weakly, so an
  // object that is gone afterwards is answered with null.
  const Ref<Component> taker(c);
  PointerDown(screen);
  PointerUp(screen);
  return taker ? &taker->GetObject() : nullptr;
}

bool EventSystem::ScreenCenterOf(const Object& o, glm::vec2& out) {
  const RectTransform* rt = o.GetComponent<RectTransform>();
  if (!rt) return false;
  if (const Canvas* c = CanvasOf(*rt); c && c->InWorld()) return false;
  out = rt->ScreenRect().Center();
  return true;
}

// The result may be another object than the one named, when something covers its centre; compare
// the two to know which was reached.
Object* EventSystem::ClickPath(std::string_view path) {
  Object* o = world_.Objects().FindObject(path);
  glm::vec2 at;
  if (!o || !ScreenCenterOf(*o, at)) return nullptr;
  return Click(at);
}

void EventSystem::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  steps = std::max(steps, 1);
  PointerDown(from);
  // From 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100; the start gets only the press.
  for (int i = 1; i <= steps; ++i)
    PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  PointerUp(to);
}

InputField* EventSystem::Focused() const { return dynamic_cast<InputField*>(focused_.Get()); }

void EventSystem::Focus(InputField* field) {
  InputField* old = Focused();
  if (old == field) return;
  // Replaced before EndEdit is called: the old field must find itself unfocused there, or it would
  // call Focus again instead of reporting the end of its edit.
  focused_ = field;
  if (old) old->EndEdit();
}

void EventSystem::TypeText(std::string_view text) {
  if (InputField* f = Focused()) f->AppendText(text);
}

void EventSystem::Backspace() {
  if (InputField* f = Focused()) f->DeleteLast();
}

void EventSystem::Submit() { Focus(nullptr); }

void EventSystem::ReadInput() {
  const Input& in = Input::Of(world_);
  if (in.TouchCount() > 0) {
    const Touch t = in.GetTouch(0);
    if (t.phase == TouchPhase::Began) {
      touchFinger_ = t.fingerId;
      // Touch uses pointer id 1 and the mouse id 0, so their presses and drags are tracked apart.
      PointerDown(t.position, 1);
    } else if (t.fingerId == touchFinger_) {
      if (t.phase == TouchPhase::Moved) PointerMove(t.position, 1);
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        PointerUp(t.position, 1);
        touchFinger_ = -1;
      }
    }
  }
  const bool down = in.GetMouseButton(0);
  // Press and release are found by comparing with the last frame. While the button is held a move
  // is sent on each read, even when the mouse rests.
  if (down && !mouseWasDown_)
    PointerDown(in.MousePosition(), 0);
  else if (down)
    PointerMove(in.MousePosition(), 0);
  else if (mouseWasDown_)
    PointerUp(in.MousePosition(), 0);
  mouseWasDown_ = down;
}

}  // namespace engine::ui
