/*
 * Registers the input components by name, next to a function that pulls in the character and
 * camera components they work with.
 */
#include "orvane/common/input/InputComponents.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/cameras/CameraComponents.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/input/GameplayInputController.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/input/KeyboardInputReceiver.hpp"
#include "orvane/common/input/TouchInputReceiver.hpp"

namespace orvane::common {

ENGINE_COMPONENT(InputController);
ENGINE_COMPONENT(InputBindings);
ENGINE_COMPONENT(KeyboardInputReceiver);
ENGINE_COMPONENT(TouchInputReceiver);
ENGINE_COMPONENT(GameplayInputController);
ENGINE_METHOD(GameplayInputController, WaitForPlayer);

// A call from elsewhere makes the linker keep this object file, and with it the registrations
// above, even inside a static library.
void EnsureInputComponents() {
  EnsureCharacterComponents();
  EnsureCameraComponents();
}

}  // namespace orvane::common
