/*
 * Advances a spinner's angle by 90 per second of frame time, without wrapping.
 */
#include "BareFrameHooks.hpp"

namespace benchcore {

BareFrameHook::~BareFrameHook() = default;

void BareSpinner::OnFrame(const float& deltaTime) { angle += 90.0f * deltaTime; }

}  // namespace benchcore
