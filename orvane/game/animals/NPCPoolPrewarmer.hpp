#pragma once

namespace orvane::gralmok {

// Fills the instance pool before play: for every active animal type, about
// a third of its largest pack in each area of its tier that can be seen at
// once. What the pool already holds counts, so running it again (new culling
// data) only tops it up.
struct NPCPoolPrewarmer {
  static void Prewarm();
};

}  // namespace orvane::gralmok
