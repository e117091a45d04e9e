/*
 * Keeps three storages by value in one record and hands them out by reference, so a write through
 * an accessor changes this record and copying the record copies all three.
 */
#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillsStorage.hpp"
#include "orvane/game/progression/AttributesStorage.hpp"
#include "orvane/game/progression/ExperienceStorage.hpp"

namespace orvane::gralmok {

// One player's experience, skills and attributes.
struct PlayerProgress {
  // Each accessor shares its type's name and hides it inside the struct, so the types are written
  // with their namespace.
  gralmok::ExperienceStorage& ExperienceStorage() { return experienceStorage; }
  const gralmok::ExperienceStorage& ExperienceStorage() const { return experienceStorage; }
  gralmok::SkillsStorage& SkillsStorage() { return skillsStorage; }
  const gralmok::SkillsStorage& SkillsStorage() const { return skillsStorage; }
  gralmok::AttributesStorage& AttributesStorage() { return attributesStorage; }
  const gralmok::AttributesStorage& AttributesStorage() const { return attributesStorage; }

  gralmok::ExperienceStorage experienceStorage;
  gralmok::SkillsStorage skillsStorage;
  gralmok::AttributesStorage attributesStorage;

  ENGINE_FIELDS(PlayerProgress, experienceStorage, skillsStorage, attributesStorage)
};

}  // namespace orvane::gralmok
