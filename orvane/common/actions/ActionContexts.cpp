#include "orvane/common/actions/ActionContexts.hpp"

#include <algorithm>

namespace orvane::common {

namespace {
// A run of this kind holds its source and target, maybe the stats of its
// source, and what its commands add.
constexpr std::size_t kValues = 16;
constexpr std::size_t kTargets = 4;
}  // namespace

ActionParamsPtr ActionContexts::Lend(engine::Object* source, engine::Object* target) {
  auto free = std::find_if(contexts_.begin(), contexts_.end(),
                           [](const ActionParamsPtr& c) { return c.use_count() == 1; });
  if (free == contexts_.end()) {
    // More runs at once than reserved: room for half as many again, so a
    // new high is rare.
    const std::size_t had = contexts_.size();
    Add(std::max<std::size_t>(4, had / 2));
    free = contexts_.begin() + static_cast<std::ptrdiff_t>(had);
  }
  ActionParams& params = **free;
  params.Clear();
  params.SetSource(source).SetTarget(target);
  return *free;
}

void ActionContexts::Reserve(std::size_t more) {
  reserved_ += more;
  if (contexts_.size() < reserved_) Add(reserved_ - contexts_.size());
}

void ActionContexts::Add(std::size_t count) {
  contexts_.reserve(contexts_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    auto params = std::make_shared<ActionParams>();
    params->Reserve(kValues, kTargets);
    contexts_.push_back(std::move(params));
  }
}

}  // namespace orvane::common
