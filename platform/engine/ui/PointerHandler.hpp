#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {
class Object;
}

namespace engine::ui {

enum class PointerEventType : std::uint8_t { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};  // screen pixels
  glm::vec2 delta{0.0f};     // since the previous event of this pointer, pixels
  glm::vec2 pressPosition{0.0f};
  float scaleFactor = 1.0f;  // of the canvas the pointer is over
  Object* target = nullptr;  // the object whose graphic was hit
};

// A control that reacts to the pointer. The event system walks up from the
// graphic under the pointer to the first object with a component that wants
// the event, and gives it to every such component of that object.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsPointer(PointerEventType type) const = 0;
  virtual void OnPointer(PointerEventType type, const PointerEvent& e) = 0;
};

}  // namespace engine::ui
