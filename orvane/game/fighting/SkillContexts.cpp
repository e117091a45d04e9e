#include "orvane/game/fighting/SkillContexts.hpp"

#include <algorithm>

namespace orvane::gralmok {

const SkillContexts::Context& SkillContexts::Free(const std::shared_ptr<const SkillData>& data) {
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.data == data; });
  if (shelf == shelves_.end()) {
    shelves_.push_back({data, {}});
    shelf = shelves_.end() - 1;
  }
  // The shelf holds one reference to each; a filled context's parameters
  // are held by its params as well.
  for (const Context& c : shelf->contexts)
    if (c.params.use_count() == 1 && c.parameters.use_count() <= 2) return c;
  shelf->contexts.push_back(
      {std::make_shared<common::ActionParams>(), std::make_shared<common::SkillParameters>()});
  return shelf->contexts.back();
}

std::size_t SkillContexts::Count(const SkillData* data) const {
  for (const Shelf& s : shelves_)
    if (s.data.get() == data) return s.contexts.size();
  return 0;
}

}  // namespace orvane::gralmok
