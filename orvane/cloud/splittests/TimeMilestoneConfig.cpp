// Registers the asset class with every program that links this library.
#include "orvane/cloud/splittests/TimeMilestoneConfig.hpp"

ENGINE_TYPE(::orvane::cloud::TimeMilestoneConfig);
