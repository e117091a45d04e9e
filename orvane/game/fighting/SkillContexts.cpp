#include "orvane/game/fighting/SkillContexts.hpp"

#include <algorithm>

#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::gralmok {

namespace {
// A cast's context holds its source and target, the caster's stats, the
// skill's level, data, numbers and duration, and what its commands add; its
// target commands count what they see.
constexpr std::size_t kValues = 32;
constexpr std::size_t kTargets = 8;
}  // namespace

SkillContexts::Shelf& SkillContexts::ShelfOf(const std::shared_ptr<const SkillData>& data) {
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.data == data; });
  if (shelf != shelves_.end()) return *shelf;
  shelves_.push_back({data, {}});
  return shelves_.back();
}

const SkillContexts::Context& SkillContexts::Free(const std::shared_ptr<const SkillData>& data) {
  Shelf& shelf = ShelfOf(data);
  // The shelf holds one reference to each; a filled context's parameters
  // are held by its params as well.
  for (const Context& c : shelf.contexts)
    if (c.params.use_count() == 1 && c.parameters.use_count() <= 2) return c;
  const std::size_t had = shelf.contexts.size();
  Add(shelf, std::max<std::size_t>(2, had / 2));
  return shelf.contexts[had];
}

void SkillContexts::Reserve(const std::shared_ptr<const SkillData>& data, std::size_t count) {
  Shelf& shelf = ShelfOf(data);
  if (shelf.contexts.size() < count) Add(shelf, count - shelf.contexts.size());
}

void SkillContexts::Add(Shelf& shelf, std::size_t count) {
  shelf.contexts.reserve(shelf.contexts.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    Context c{std::make_shared<common::ActionParams>(), std::make_shared<common::SkillParameters>()};
    c.params->Reserve(kValues, kTargets);
    // Every cast sets the same names; set once here, they are only written.
    if (shelf.data)
      for (const SkillParameterData& p : shelf.data->skillParameters)
        c.parameters->Set(p.parameterName, 0.0f);
    shelf.contexts.push_back(std::move(c));
  }
}

std::size_t SkillContexts::Count(const SkillData* data) const {
  for (const Shelf& s : shelves_)
    if (s.data.get() == data) return s.contexts.size();
  return 0;
}

}  // namespace orvane::gralmok
