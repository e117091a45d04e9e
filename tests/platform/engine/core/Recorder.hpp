#pragma once
// A component that writes each hook it receives into its world's HookLog, for
// tests of the order of hooks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace coretest {

struct HookLog {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* hook) { lines.push_back(who + "." + hook); }
  std::string Joined() const {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
};

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  std::string label;
  // Optional actions run inside a hook, to test changes made during hooks.
  std::function<void(Recorder&)> onFrame, onCreate, onEnable, onStart, onDisable, onDestroy;

  void OnCreate() override { Hit("create", onCreate); }
  void OnEnable() override { Hit("enable", onEnable); }
  void OnStart() override { Hit("start", onStart); }
  void OnFixedStep() override { Log().Add(label, "fixed"); }
  void OnFrame() override { Hit("frame", onFrame); }
  void OnLateFrame() override { Log().Add(label, "late"); }
  void OnDisable() override { Hit("disable", onDisable); }
  void OnDestroy() override { Hit("destroy", onDestroy); }
  void OnAppPause(bool p) override { Log().Add(label, p ? "pause" : "resume"); }
  void OnAppFocus(bool f) override { Log().Add(label, f ? "focus" : "blur"); }
  void OnAppQuit() override { Log().Add(label, "quit"); }

 private:
  HookLog& Log() { return GetWorld().Service<HookLog>(); }
  void Hit(const char* hook, const std::function<void(Recorder&)>& action) {
    Log().Add(label, hook);
    if (action) action(*this);
  }
};

// Only a frame hook: what the per-step lists are for.
class FrameOnly : public engine::Component {
 public:
  int frames = 0;
  void OnFrame() override { ++frames; }
};

}  // namespace coretest
