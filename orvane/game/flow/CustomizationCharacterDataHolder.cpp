// Registers the asset class with every program that links this library.
#include "orvane/game/flow/CustomizationCharacterDataHolder.hpp"

ENGINE_TYPE(::orvane::gralmok::CustomizationCharacterDataHolder);
