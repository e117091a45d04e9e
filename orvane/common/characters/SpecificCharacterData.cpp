/*
 * Holds the type line of SpecificCharacterData, whose announcing setters are inline.
 */
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

ENGINE_TYPE(SpecificCharacterData);

}  // namespace orvane::common
