#pragma once

namespace orvane::cloud {

// How the player is logged in to the backend.
enum class AuthenticationState : int { Unauthenticated = 0, Anonymous = 1, Email = 2 };

}  // namespace orvane::cloud
