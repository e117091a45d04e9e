/*
 * Indexes the skill templates by id when the component is created, then answers look-ups with a
 * linear search over that index.
 */
#include "orvane/game/fighting/SkillRepository.hpp"

#include "engine/data/Resources.hpp"
#include "engine/data/TemplateRoots.hpp"
#include "log/Log.hpp"
#include "orvane/game/fighting/Skill.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillRepository);
ENGINE_TYPE(SkillRepository);

std::string SkillRepository::SkillIDOf(const engine::Template& skillTemplate) {
  const std::unique_ptr<Skill> skill = engine::ReadRootComponent<Skill>(skillTemplate);
  return skill ? skill->skillID : std::string();
}

void SkillRepository::OnCreate() {
  // Starting from empty keeps a repeated call from listing templates twice.
  skills_.clear();
  // Braced initialisers evaluate left to right, so the id is read before t is moved from.
  for (auto& t : engine::TemplatesWithRootComponent<Skill>(engine::Resources::Current(), kSkillsFolder))
    skills_.push_back({SkillIDOf(*t), std::move(t)});
}

const engine::Template* SkillRepository::GetSkillTemplateByID(std::string_view id) const {
  for (const Entry& e : skills_)
    if (e.skillID == id) return e.skillTemplate.get();
  logging::Warn("skills", "Skill: {} not found.", id);
  return nullptr;
}

}  // namespace orvane::gralmok
