// Registers the asset class with every program that links this library.
#include "orvane/game/adverts/DisabledAdNetworkDevices.hpp"
