#include "engine/render/Projector.hpp"

#include "engine/core/Object.hpp"

namespace engine {

ENGINE_COMPONENT(Projector);

}  // namespace engine
