#pragma once
#include "engine/core/World.hpp"
#include "text/BadWordFilter.hpp"

namespace engine {

// The world's bad-word filter, shared by everything that checks what players
// write (names, chat lines). Built once, when the world first asks for it,
// from the word lists in the "BadWords" folder of the world's data root; a
// folder that cannot be read is logged once and leaves a filter that masks
// nothing.
class BadWordService {
 public:
  explicit BadWordService(World& world);
  BadWordService(const BadWordService&) = delete;
  BadWordService& operator=(const BadWordService&) = delete;

  static BadWordService& Of(World& world);
  static BadWordService& Current() { return Of(World::Get()); }

  // Used from the world's main thread only: the filter keeps scratch buffers.
  const text::BadWordFilter& Filter() const { return filter_; }

 private:
  text::BadWordFilter filter_;
};

}  // namespace engine
