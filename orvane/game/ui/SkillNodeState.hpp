#pragma once

namespace orvane::gralmok {

// What a skill tree node shows, highest priority last.
enum class SkillNodeState { Normal = 0, New = 1, Selected = 2, Active = 3 };

}  // namespace orvane::gralmok
