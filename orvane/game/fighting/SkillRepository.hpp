#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// The skill templates by id: every template under the skills folder whose
// root carries a Skill, read once without building any of them.
class SkillRepository : public common::SingletonBehaviour<SkillRepository> {
 public:
  static constexpr const char* kSkillsFolder = "Skills";

  struct Entry {
    std::string skillID;
    std::shared_ptr<const engine::Template> skillTemplate;
  };

  // The first template of that id, or null (logged).
  const engine::Template* GetSkillTemplateByID(std::string_view id) const;
  const std::vector<Entry>& Skills() const { return skills_; }

  // The id a skill template's root Skill names; empty when it has none.
  static std::string SkillIDOf(const engine::Template& skillTemplate);

  void OnCreate() override;

 private:
  std::vector<Entry> skills_;

  ENGINE_FIELDS(SkillRepository)
};

}  // namespace orvane::gralmok
