#pragma once

namespace orvane::common {

// Makes sure the input components (and the cameras they steer) are linked in
// and registered by name, so scenes can name them.
void EnsureInputComponents();

}  // namespace orvane::common
