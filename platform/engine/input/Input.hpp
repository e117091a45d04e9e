#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/input/InputAxis.hpp"
#include "engine/input/Key.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

// The input of one world: keys, named axes and buttons, touches and the mouse,
// as they are in the current frame. What sources (a scripted source, the
// terminal) change takes effect at the start of the next frame, so every
// component of a frame sees the same state; "down" and "up" are true for
// exactly one frame.
//
// Axes by default: "Horizontal" (A/D, arrows), "Vertical" (S/W, arrows),
// "Fire1" (left ctrl, mouse 0), "Jump" (space), "Submit" (return), "Cancel"
// (escape); more with DefineAxis (one per skill button, for instance).
class Input {
 public:
  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Of(World& world);
  static Input& Current() { return Of(World::Get()); }

  void DefineAxis(InputAxis axis);
  bool HasAxis(std::string_view name) const;

  // Reading the frame's state. An unknown axis reads 0 (a log line, once).
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  bool GetKey(Key k) const { return Held(now_, k); }
  bool GetKeyDown(Key k) const { return Held(now_, k) && !Held(before_, k); }
  bool GetKeyUp(Key k) const { return !Held(now_, k) && Held(before_, k); }
  bool AnyKey() const;
  bool GetMouseButton(int button) const { return button >= 0 && button < 3 && GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && GetKeyDown(MouseKey(button));
  }
  bool GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && GetKeyUp(MouseKey(button)); }
  glm::vec2 MousePosition() const { return mouse_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // A copy of touch i of this frame (a default touch when out of range).
  Touch GetTouch(int i) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  // Sources: what they set shows from the next frame on.
  void SetKey(Key k, bool held);
  // Overrides an axis (keys no longer count) until ClearAxis.
  void SetAxis(std::string_view name, float value);
  void ClearAxis(std::string_view name);
  void SetMousePosition(glm::vec2 p) { pendingMouse_ = p; }
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);

  // Makes pending changes the current frame's state (the world does it at the
  // start of every frame; tests without frames may call it).
  void BeginFrame();

 private:
  using KeySet = std::array<bool, static_cast<std::size_t>(Key::Count)>;
  static bool Held(const KeySet& s, Key k) { return s[static_cast<std::size_t>(k)]; }
  static Key MouseKey(int b) { return static_cast<Key>(static_cast<int>(Key::Mouse0) + b); }
  struct AxisState {
    InputAxis def;
    float overrideValue = 0.0f;
    bool overridden = false;
    float pendingValue = 0.0f;
    bool pendingOverridden = false;
    float value = 0.0f;
    float previous = 0.0f;
  };
  const AxisState* FindAxis(std::string_view name) const;
  AxisState* FindAxis(std::string_view name);
  float KeyValue(const InputAxis& a) const;
  struct Finger {
    int id = 0;
    glm::vec2 position{0.0f};
    bool up = false;
    bool canceled = false;
  };

  World& world_;
  World::HookId hook_ = 0;
  KeySet pending_{};
  KeySet now_{};
  KeySet before_{};
  std::vector<AxisState> axes_;
  glm::vec2 mouse_{0.0f};
  glm::vec2 pendingMouse_{0.0f};
  std::vector<Finger> fingers_;  // as sources left them
  std::vector<Touch> touches_;   // this frame's
  mutable std::vector<std::string> reported_;
};

}  // namespace engine
