#include "engine/physics/BodyDef.hpp"

namespace engine {

ENGINE_TYPE(PhysicsMaterial);

}  // namespace engine
