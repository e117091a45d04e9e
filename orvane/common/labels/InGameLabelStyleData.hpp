#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/labels/InGameLabelType.hpp"

namespace orvane::common {

// How the labels of one type look: the template they are made from (which
// decides the variant), where they sit at their target, the clip that moves
// them (its length is how long they stay) and their text, outline, roll and
// picture.
struct InGameLabelStyleData {
  InGameLabelType Type = InGameLabelType::DamageSelf;
  engine::AssetRef<engine::Template> Prefab;
  glm::vec2 BaseOffset{0.0f, 0.0f};
  engine::AnimationClip AnimationClip;
  int TextSize = 30;
  engine::Color Color{1, 1, 1, 1};
  float OutlineSize = 4.0f;
  engine::Color OutlineColor{1, 1, 1, 1};
  float RandomAngleMin = 0.0f;
  float RandomAngleMax = 0.0f;
  std::string SpriteImage;

  ENGINE_FIELDS(InGameLabelStyleData, Type, Prefab, BaseOffset, AnimationClip, TextSize, Color, OutlineSize,
                OutlineColor, RandomAngleMin, RandomAngleMax, SpriteImage)
};

}  // namespace orvane::common
