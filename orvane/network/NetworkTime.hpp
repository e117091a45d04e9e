#pragma once

namespace engine {
class World;
}

namespace orvane::network {

// The clocks of the movement sync.
struct NetworkTime {
  // The room client's synchronised server clock; the world's unscaled time
  // where the world runs no client.
  static double ServerTime(engine::World& world);
  // Real seconds since the world started, unaffected by the time scale.
  static float RealtimeSinceStartup(engine::World& world);
  // Server time minus the world's game time: what turns a game-clock stamp
  // of this phone into the room's clock.
  static double GameToServerTime(engine::World& world);
};

}  // namespace orvane::network
