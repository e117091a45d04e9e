#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/SkillParameters.hpp"

namespace orvane::gralmok {

class SkillData;

// The cast contexts of a world's skills, kept by skill data: a context the
// actions have let go of serves the next cast of any skill with that data.
// Contexts are made ready to fill, and more casts at once than the shelf
// holds add half as many again, so a steady fight soon allocates none. The contexts of one data are filled
// with the same parameter names, so none carries another skill's parameters. One per world; main thread only.
class SkillContexts {
 public:
  struct Context {
    common::ActionParamsPtr params;
    std::shared_ptr<common::SkillParameters> parameters;
  };

  // A context of skills with this data (null for none) that no run holds any
  // more, or a new one; valid until the next call.
  const Context& Free(const std::shared_ptr<const SkillData>& data);
  // Makes contexts ahead until the shelf of this data holds `count`.
  void Reserve(const std::shared_ptr<const SkillData>& data, std::size_t count);
  std::size_t Count(const SkillData* data) const;

 private:
  struct Shelf {
    std::shared_ptr<const SkillData> data;  // held, so that its address names no other data
    std::vector<Context> contexts;
  };
  Shelf& ShelfOf(const std::shared_ptr<const SkillData>& data);
  static void Add(Shelf& shelf, std::size_t count);

  std::vector<Shelf> shelves_;
};

}  // namespace orvane::gralmok
