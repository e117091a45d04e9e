/*
 * Writes one debug line for variant "A" or "B"; another name passes silently, and no game value is
 * touched.
 */
#include "orvane/game/splittests/Test1Processor.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

void Test1Processor::ApplyVariant(const std::string& variant) {
  if (variant == "A")
    logging::Debug("test1", "Test1. variant A applied");
  else if (variant == "B")
    logging::Debug("test1", "Test1. variant B applied");
}

ENGINE_COMPONENT(Test1Processor);
ENGINE_TYPE(Test1Processor);

}  // namespace orvane::gralmok
