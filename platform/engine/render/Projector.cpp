#include "engine/render/Projector.hpp"

#include "engine/core/Object.hpp"

namespace engine {}  // namespace engine
