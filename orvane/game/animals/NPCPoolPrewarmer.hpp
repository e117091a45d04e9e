#pragma once

namespace orvane::gralmok {

// Fills the instance pool before play: for every active animal type, its
// largest pack in each area of its tier that can be seen at once, the most
// instances of it the player can ever have in view. An instance built in
// play costs hundreds of allocations in one frame; pooled, it costs memory
// only.
struct NPCPoolPrewarmer {
  static void Prewarm();
};

}  // namespace orvane::gralmok
