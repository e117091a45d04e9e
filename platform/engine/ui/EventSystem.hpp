#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RectMap.hpp"

namespace engine {
class Component;
class ComponentType;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;

// Routes the pointer to controls: an event goes to the top-most graphic under
// the point that takes the pointer (later in the hierarchy and higher canvas
// sorting order is on top), then up to the first control that wants it.
// Graphics are hit where they are drawn, after their rectangles' local moves
// and scales; canvases placed in the world are never hit.
// Reads the world's mouse and first touch every frame when readInput is on;
// tests and bots call the pointer operations directly.
class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  static EventSystem& Of(World& world);
  static EventSystem& Current() { return Of(World::Get()); }

  bool readInput = true;
  float dragThreshold = 10.0f;  // pixels

  void PointerDown(glm::vec2 screen, int pointerId = 0);
  void PointerMove(glm::vec2 screen, int pointerId = 0);
  void PointerUp(glm::vec2 screen, int pointerId = 0);
  // Down and up at one point. Returns the object whose control took the click.
  Object* Click(glm::vec2 screen);
  // A click at the centre of the object at a path ("Canvas/Panel/Ok"); it goes
  // through the routing, so a control covered by another is not reached. Null
  // when the path names nothing or nothing took the click.
  Object* ClickPath(std::string_view path);
  // Down at `from`, `steps` moves to `to`, up.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 4);

  // The object of the top-most graphic under a point, or null.
  Object* Raycast(glm::vec2 screen);
  // The centre of an object's rectangle as drawn, in screen pixels; false
  // without a rectangle or on a canvas placed in the world.
  static bool ScreenCenterOf(const Object& o, glm::vec2& out);

  // Keyboard focus for input fields.
  InputField* Focused() const;
  void Focus(InputField* field);
  void TypeText(std::string_view text);
  void Backspace();
  void Submit();  // ends the edit of the focused field

  // Something changed the interface; the next event finds its targets again.
  // The controls mark it themselves when they are switched on or off, when a
  // rectangle, group or root changes, and the screen's size is watched; code
  // that moves a control to another parent without any of these calls it.
  void MarkDirty() {
    if (!rebuilding_) dirty_ = true;
  }
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  std::size_t TargetCount();

 private:
  struct Target {
    Graphic* graphic;
    Rect rect;    // canvas units, as drawn
    float scale;  // pixels per canvas unit
    int placed;   // its nearest rectangle in placed_, or -1
  };
  // The local move and scale a rectangle had when the targets were found, and
  // the rectangle above it: tweens change them without telling anyone, so a
  // hit test checks the chain of each target it looks at.
  struct Placed {
    const Transform* transform;
    glm::vec2 position;
    glm::vec2 scale;
    int parent;  // in placed_, or -1
  };
  struct Pointer {
    int id = 0;
    bool pressed = false;
    bool dragging = false;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Ref<Component> pressHandler;  // got Down, gets Up and (over it again) Click
    Ref<Component> clickHandler;
    Ref<Component> dragHandler;
    Ref<Component> hovered;
  };
  enum class Kind : std::uint8_t { Other, Graphic, Layout };
  // What a component type is to the routing, found once per type.
  Kind KindOf(Component& c);
  void Refresh();
  void Visit(Object& o, const Rect& parent, const RectMap& parentMap, int parentPlaced, float scale,
             bool blocks);
  bool Moved(int placed) const;
  bool Holds(const Canvas& c) const;
  const Target* Hit(glm::vec2 screen);
  Component* HandlerFor(Object* from, PointerEventType type) const;
  void Send(Component* handler, PointerEventType type, const PointerEvent& e);
  Pointer& PointerFor(int id);
  void UpdateHover(Pointer& p, Object* hit, const PointerEvent& e);
  void ReadInput();

  World& world_;
  World::HookId hook_ = 0;
  // In the order they were added; a removed canvas leaves an empty place,
  // taken out once they are half of the list.
  std::vector<Canvas*> canvases_;
  std::size_t canvasHoles_ = 0;
  std::vector<Target> targets_;
  std::vector<Placed> placed_;
  std::vector<std::pair<const ComponentType*, Kind>> kinds_;  // few types: a scan beats hashing
  std::vector<Pointer> pointers_;
  Ref<Component> focused_;
  int builtWidth_ = 0;
  int builtHeight_ = 0;
  bool dirty_ = true;
  bool rebuilding_ = false;
  bool mouseWasDown_ = false;
  int touchFinger_ = -1;
};

// Marks the world's event system dirty, when there is one.
void MarkLayoutDirty(const Component& c);

}  // namespace engine::ui
