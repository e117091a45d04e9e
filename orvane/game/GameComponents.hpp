#pragma once

namespace orvane::gralmok {

// Makes sure the game's commands are registered by name for templates.
void EnsureGameComponents();

}  // namespace orvane::gralmok
