/*
 * Opens a list of options over the whole canvas and turns a click on it into a new chosen index.
 * Show builds two siblings under the outermost canvas, a full-size catch and the list above it,
 * and each holds a weak link back to the drop-down. A click on either goes through Hide, and an
 * item then passes its index to SetValue. Index changes go through Store, which clamps them and
 * updates the caption, so the callers differ only in whether value-changed runs.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

ENGINE_TYPE(Dropdown);
namespace {

// The open list's items and the screen-wide catch behind them both answer
// their drop-down; each holds it weakly, as it may go first.
class DropdownItem : public Component, public PointerHandler {
 public:
  Ref<Dropdown> owner;
  int index = 0;
  bool WantsPointer(PointerEventType type) const override { return type == PointerEventType::Click; }
  void OnPointer(PointerEventType, const PointerEvent&) override {
    if (Dropdown* d = owner.Get()) {
      // The list closes before the value changes, so value-changed handlers already see IsExpanded
      // as false and may call Show again.
      d->Hide();
      d->SetValue(index);
    }
  }
};

class DropdownBlocker : public Component, public PointerHandler {
 public:
  Ref<Dropdown> owner;
  bool WantsPointer(PointerEventType type) const override { return type == PointerEventType::Click; }
  void OnPointer(PointerEventType, const PointerEvent&) override {
    if (Dropdown* d = owner.Get()) d->Hide();
  }
};

// The outermost canvas above a component: the list goes on top of all of it.
Canvas* RootCanvasOf(const Component& c) {
  Canvas* root = nullptr;
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
    if (Canvas* canvas = t->GetObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

RectTransform* AddRect(Object& o, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at, glm::vec2 size) {
  auto* rt = o.AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

// Clearing the reference makes IsExpanded false at once, although the object lives until the frame
// ends. Closing an empty reference does nothing.
void Close(Ref<Object>& o) {
  if (Object* p = o.Get()) {
    // Out of the routing at once; gone at the end of the frame.
    p->SetActive(false);
    Destroy(p, 0.0f);
  }
  o = nullptr;
}

}  // namespace

// Clamps on reading too, because `options` is public and may have shrunk since value_ was stored.
int Dropdown::Value() const {
  return options.empty() ? -1 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

bool Dropdown::Store(int index) {
  const int before = Value();
  // With three options an index of 5 is stored as 2 and -4 as 0. With no options 0 is stored,
  // while Value() still answers -1.
  value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (Text* caption = captionText.Get()) caption->text = std::string(OptionText(Value()));
  return Value() != before;
}

void Dropdown::SetValue(int index) {
  if (Store(index)) onValueChanged.Invoke(Value());
}

void Dropdown::SetValueWithoutNotify(int index) { Store(index); }

std::string_view Dropdown::OptionText(int index) const {
  if (index < 0 || index >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(index)];
}

void Dropdown::ClearOptions() {
  options.clear();
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() { Store(value_); }

void Dropdown::OnCreate() {
  if (!captionText && !captionPath.empty())
    if (Transform* t = GetTransform().Find(captionPath)) captionText = t->GetObject().GetComponent<Text>();
  RefreshShownValue();
}

// The list hangs under the root canvas, not under this object, so it would stay open if it were
// not closed here.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::OnClicked(const PointerEvent&) { Show(); }

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  const RectTransform* own = GetComponent<RectTransform>();
  Canvas* canvas = RootCanvasOf(*this);
  if (!own || !canvas || canvas->InWorld()) return;
  // Canvas units from the canvas's bottom-left corner, where the list's
  // anchors sit.
  const Rect at = own->DrawnRect();
  const glm::vec2 itemSize{at.width, at.height};
  Transform& root = canvas->GetTransform();

  // Created before the list, so it lies under the items but over the rest of the root canvas's
  // children so far. Its image is fully transparent, yet it is the graphic that the pointer hits.
  Object* blocker = Object::Create("Blocker", &root);
  blocker->AddComponent<RectTransform>()->Stretch();
  blocker->AddComponent<Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  blocker->AddComponent<DropdownBlocker>()->owner = this;
  blocker_ = blocker;

  Object* list = Object::Create("Dropdown List", &root);
  const float count = static_cast<float>(options.size());
  // The pivot is the list's top-left corner, placed at the control's bottom-left. A control 30
  // high with three options gets a list 90 high hanging below it.
  AddRect(*list, {0.0f, 0.0f}, {0.0f, 1.0f}, at.Min(), {itemSize.x, itemSize.y * count});
  for (std::size_t i = 0; i < options.size(); ++i) {
    Object* item = Object::Create("Item " + std::to_string(i), &list->GetTransform());
    // Items are measured down from the list's top edge: with a height of 30, item 2 sits at -60.
    AddRect(*item, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -itemSize.y * static_cast<float>(i)}, itemSize);
    item->AddComponent<Image>();
    item->AddComponent<Text>()->text = options[i];
    auto* answer = item->AddComponent<DropdownItem>();
    answer->owner = this;
    answer->index = static_cast<int>(i);
  }
  list_ = list;
}

void Dropdown::Hide() {
  Close(list_);
  Close(blocker_);
}

}  // namespace engine::ui
