/*
 * Looks up and changes a material's named properties and keywords. Colours, numbers and textures
 * live in separate maps, so one name can hold a value in each; a lookup that finds nothing returns
 * a default and adds no entry.
 */
#include "engine/render/Material.hpp"

#include <algorithm>

namespace engine {

ENGINE_TYPE(Material);

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it != colors_.end() ? it->second : Color{};
}

// A missing number and a stored 0 read alike; HasProperty tells them apart.
float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

std::string_view Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it != textures_.end() ? std::string_view(it->second.Path()) : std::string_view();
}

Texture2D* Material::GetTextureAsset(std::string_view property) const {
  auto it = textures_.find(property);
  return it != textures_.end() ? it->second.Get() : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
  return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list once, in the order first enabled.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Replaces rather than merges: properties only this material had are gone. Its name and render
// queue stay.
void Material::CopyPropertiesFrom(const Material& other) {
  colors_ = other.colors_;
  floats_ = other.floats_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
}

}  // namespace engine
