/*
 * Registers the advert counter record with the engine's type system.
 */
#include "orvane/game/adverts/InHouseAdDisplayData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(InHouseAdDisplayData);

}  // namespace orvane::gralmok
