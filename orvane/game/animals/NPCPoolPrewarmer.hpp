#pragma once

namespace orvane::gralmok {

// Fills the instance pool before play: for every active animal type, about
// a third of its largest pack in each area of its tier that can be seen at
// once.
struct NPCPoolPrewarmer {
  static void Prewarm();
};

}  // namespace orvane::gralmok
