/*
 * Holds the ENGINE_TYPE lines for the test components.
 */
#include "tests/platform/engine/data/TestComponents.hpp"

namespace engine::test {

ENGINE_TYPE(Mover);
ENGINE_TYPE(Health);
ENGINE_TYPE(Spawner);

}  // namespace engine::test
