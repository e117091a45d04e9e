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
// Each skill reserves room for its cast and a reaction once it is built (see
// SkillReservations), and contexts are made ready to fill, so a steady fight
// allocates none; more casts at once than reserved add half as many again.
// The contexts of one data are filled with the same parameter names, so none
// carries another skill's parameters. One per world; main thread only.
class SkillContexts {
 public:
  struct Context {
    common::ActionParamsPtr params;
    std::shared_ptr<common::SkillParameters> parameters;
  };

  // A context of skills with this data (null for none) that no run holds any
  // more, or a new one; valid until the next call.
  const Context& Free(const std::shared_ptr<const SkillData>& data);
  // Room for `more` runs at once of skills with this data beyond what was
  // reserved so far.
  void Reserve(const std::shared_ptr<const SkillData>& data, std::size_t more);
  std::size_t Count(const SkillData* data) const;

 private:
  struct Shelf {
    std::shared_ptr<const SkillData> data;  // held, so that its address names no other data
    std::vector<Context> contexts;
    std::size_t reserved = 0;
  };
  Shelf& ShelfOf(const std::shared_ptr<const SkillData>& data);
  static void Add(Shelf& shelf, std::size_t count);

  std::vector<Shelf> shelves_;
};

}  // namespace orvane::gralmok
