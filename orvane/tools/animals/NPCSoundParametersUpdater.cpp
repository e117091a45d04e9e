#include "orvane/tools/animals/NPCSoundParametersUpdater.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCSoundParametersUpdater);

namespace {

// Sets the chance of every sound command of the tree; false when it has none.
bool SetSoundChance(engine::TemplateNode& node, float probability) {
  bool found = false;
  for (engine::TemplateComponent& component : node.components) {
    if (component.type != "PlayAudioGroupCommand") continue;
    component.fields["chance"] = probability;
    found = true;
  }
  for (engine::TemplateNode& child : node.children) found = SetSoundChance(child, probability) || found;
  return found;
}

// The action template a skill template's skill casts, or null.
std::shared_ptr<engine::Template> ActionOf(const engine::Template& skill) {
  for (const engine::TemplateComponent& component : skill.Root().components) {
    if (component.type != "Skill") continue;
    const auto action = component.fields.find("actionTemplate");
    if (action == component.fields.end() || !action->is_string()) return nullptr;
    return engine::Resources::Load<engine::Template>(action->get<std::string>());
  }
  return nullptr;
}

}  // namespace

template <class Change>
void NPCSoundParametersUpdater::ChangeSounds(Change change) {
  GralSpecificNPCData* data = Current();
  if (!data) return;
  common::CharacterSoundProperties p = data->SoundProperties();
  change(p);
  data->SetSoundProperties(p);
}

void NPCSoundParametersUpdater::SetVolume(float volume) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.Volume = volume; });
}

void NPCSoundParametersUpdater::SetSpreadDistance(float distance) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.SpreadDistance = distance; });
}

void NPCSoundParametersUpdater::SetMinSoundPlaybackInterval(float seconds) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.MinRoamPlaybackRate = seconds; });
}

void NPCSoundParametersUpdater::SetMaxSoundPlaybackInterval(float seconds) {
  ChangeSounds([&](common::CharacterSoundProperties& p) { p.MaxRoamPlaybackRate = seconds; });
}

bool NPCSoundParametersUpdater::SetGralSoundProbability(float probability) {
  GralSpecificNPCData* data = Current();
  if (!data) return false;
  const auto skills = data->Skills();
  engine::Template* skill = skills.empty() ? nullptr : skills.front().Get();
  const std::shared_ptr<engine::Template> action = skill ? ActionOf(*skill) : nullptr;
  if (!action || !SetSoundChance(action->Root(), probability)) {
    logging::Warn("npc-updaters", "\"{}\" has no first skill whose action plays a sound",
                  data->DisplayName());
    return false;
  }
  return true;
}

}  // namespace orvane::gralmok
