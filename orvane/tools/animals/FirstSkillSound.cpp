/*
 * Finds the action template cast by an animal's first skill and reads or writes the chance on its
 * sound commands. Both public methods resolve the action the same way and then walk its node tree
 * with a visitor that can stop the walk. Reading stops at the first sound command, while writing
 * goes through all of them.
 */
#include "orvane/tools/animals/FirstSkillSound.hpp"

#include <string>

#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

namespace {

constexpr const char* kSoundCommand = "PlayAudioGroupCommand";

// The action template the animal's first skill casts, or null.
std::shared_ptr<engine::Template> FirstSkillAction(const GralSpecificNPCData& data) {
  const auto skills = data.Skills();
  // An empty skill list and an unset first entry both end in null.
  const engine::Template* skill = skills.empty() ? nullptr : skills.front().Get();
  if (!skill) return nullptr;
  for (const engine::TemplateComponent& component : skill->Root().components) {
    if (component.type != "Skill") continue;
    const auto action = component.fields.find("actionTemplate");
    // The first Skill component decides: without a usable action path the search ends, and later
    // components are not tried.
    if (action == component.fields.end() || !action->is_string()) return nullptr;
    return engine::Resources::Load<engine::Template>(action->get<std::string>());
  }
  return nullptr;
}

// Every sound command of the tree, depth first, until `visit` returns false.
template <class Node, class Visit>
bool VisitSoundCommands(Node& node, Visit&& visit) {
  // A false from the visitor is passed up through every level of the recursion, so the whole walk
  // ends and not just this node.
  for (auto& component : node.components)
    if (component.type == kSoundCommand && !visit(component)) return false;
  for (auto& child : node.children)
    if (!VisitSoundCommands(child, visit)) return false;
  return true;
}

}  // namespace

std::optional<float> FirstSkillSound::Chance(const GralSpecificNPCData& data) {
  const auto action = FirstSkillAction(data);
  if (!action) return std::nullopt;
  std::optional<float> chance;
  VisitSoundCommands(std::as_const(action->Root()), [&](const engine::TemplateComponent& c) {
    const auto field = c.fields.find("chance");
    // A sound command without a numeric chance counts as 1, which differs from no sound command at
    // all, where the result stays empty.
    chance = field != c.fields.end() && field->is_number() ? field->get<float>() : 1.0f;
    return false;
  });
  return chance;
}

bool FirstSkillSound::SetChance(const GralSpecificNPCData& data, float chance) {
  const auto action = FirstSkillAction(data);
  if (!action) return false;
  bool found = false;
  VisitSoundCommands(action->Root(), [&](engine::TemplateComponent& c) {
    c.fields["chance"] = chance;
    found = true;
    // Continuing the walk gives every sound command the same chance, so a later read of the first
    // one speaks for them all.
    return true;
  });
  return found;
}

}  // namespace orvane::gralmok
