/*
 * Places the engine's type macro for Projector in one source file.
 */
#include "engine/render/Projector.hpp"

#include "engine/core/Object.hpp"

namespace engine {

ENGINE_TYPE(Projector);

}  // namespace engine
