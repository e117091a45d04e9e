#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

// A button target that replaces the open scenes by one named scene.
class SingleSceneLoader : public engine::Component {
 public:
  // Starts a single-mode load of `testSceneName`, spread over frames.
  void LoadScene();
  void OnCreate() override;

  std::string testSceneName;
  // The button bound to LoadScene, when there is one.
  engine::Ref<engine::ui::Button> button;

  ENGINE_FIELDS(SingleSceneLoader, testSceneName, button)
};

}  // namespace orvane::gralmok
