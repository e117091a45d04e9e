/*
 * Holds the ENGINE_TYPE lines for the test data types.
 */
#include "tests/platform/engine/data/TestAssets.hpp"

namespace engine::test {

ENGINE_TYPE(Measurements);
ENGINE_TYPE(Gait);
ENGINE_TYPE(OtherAsset);
ENGINE_TYPE(DerivedAsset);
ENGINE_TYPE(EveryKind);

}  // namespace engine::test
