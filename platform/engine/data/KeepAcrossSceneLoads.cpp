/*
 * Lets scene data keep an object by attaching a component whose OnCreate makes the call.
 */
#include "engine/data/KeepAcrossSceneLoads.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace engine {

ENGINE_COMPONENT(KeepAcrossSceneLoads);
ENGINE_TYPE(KeepAcrossSceneLoads);

void KeepAcrossSceneLoads::OnCreate() { GetObject().KeepAcrossSceneLoads(); }

}  // namespace engine
