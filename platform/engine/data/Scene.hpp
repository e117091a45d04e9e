#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"

namespace engine {

class Object;

enum class LoadMode {
  Single,    // the scenes open so far unload (objects kept across loads stay)
  Additive,  // added to the scenes open so far
};
ENGINE_ENUM(LoadMode, Single, Additive)

// A scene of the current world, by handle. Cheap to copy; reads through the
// world's Scenes, so a handle of an unloaded scene reads as not loaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  // The world knows it: it is loading or loaded.
  bool IsValid() const;
  bool IsLoaded() const;
  // Empty for an unknown handle.
  const std::string& Name() const;
  // Its index in the build list, or -1 when the list does not name it.
  int BuildIndex() const;
  // The file's "settings" object (empty for an unknown handle).
  const nlohmann::json& Settings() const;
  // Reads the settings into a record with declared fields. True when nothing
  // was wrong; problems are logged.
  template <class T>
  bool ReadSettings(T& out) const {
    ReadContext ctx;
    ctx.file = "Scenes/" + Name() + ".json";
    ctx.fieldPath = "settings";
    return ReadValue(Settings(), out, ctx);
  }
  void GetRootObjects(std::vector<Object*>& out) const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  int handle_ = 0;
};

}  // namespace engine
