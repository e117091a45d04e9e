#pragma once
#include <cstddef>
#include <vector>

#include "orvane/common/actions/ActionParams.hpp"

namespace engine {
class Object;
}

namespace orvane::common {

// The world's contexts of runs that carry a source and a target only (a
// death, an animal going back to its pool, a trigger, a portal): a context
// no run holds any more is cleared and lent again. Whoever may start such
// runs reserves room when it is made, at load, so that play makes none.
// One per world; main thread only.
class ActionContexts {
 public:
  // A cleared context with the source and target set (either may be null).
  ActionParamsPtr Lend(engine::Object* source, engine::Object* target);
  // Room for `more` runs at once beyond what was reserved so far.
  void Reserve(std::size_t more);
  std::size_t Count() const { return contexts_.size(); }

 private:
  void Add(std::size_t count);

  std::vector<ActionParamsPtr> contexts_;
  std::size_t reserved_ = 0;
};

}  // namespace orvane::common
