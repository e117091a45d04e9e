#pragma once
#include <functional>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Scene.hpp"

namespace engine {

class Scenes;

// A scene load in progress, spread over frames. Progress runs from 0 to 0.9
// while objects are built and is 1 once the scene is loaded and its objects
// are switched on.
class SceneLoad {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Done without a scene: the file was missing or unreadable, or the scene
  // was unloaded before it finished.
  bool Failed() const { return failed_; }
  Scene GetScene() const { return scene_; }
  LoadMode Mode() const { return mode_; }

  // Called once, when the load is done (at once when it is done already).
  CallbackId OnCompleted(std::function<void(SceneLoad&)> fn) {
    if (done_) {
      fn(*this);
      return 0;
    }
    return completed_.Add(std::move(fn));
  }
  void RemoveOnCompleted(CallbackId id) { completed_.Remove(id); }

 private:
  friend class Scenes;
  void Finish(bool failed) {
    done_ = true;
    failed_ = failed;
    if (!failed) progress_ = 1.0f;
    completed_.Invoke(*this);
  }

  Scene scene_;
  LoadMode mode_ = LoadMode::Single;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  Callbacks<SceneLoad&> completed_;
};

}  // namespace engine
