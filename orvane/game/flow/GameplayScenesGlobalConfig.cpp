// Registers the asset classes with every program that links this library.
#include "orvane/game/flow/GameplayScenesGlobalConfig.hpp"

ENGINE_TYPE(::orvane::gralmok::GameplayScenesGlobalConfig);
