#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Texture2D.hpp"

namespace engine {

// How a surface is drawn: a shader by name and its named properties
// (colours, numbers, textures by name) and keywords. Renderers share one
// material unless they ask for their own copy.
class Material : public Asset {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

  std::string name;
  std::string shader = "Standard";
  int renderQueue = 2000;

  void SetColor(std::string_view property, const Color& c) { colors_[std::string(property)] = c; }
  // White when it has no such colour.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v) { floats_[std::string(property)] = v; }
  float GetFloat(std::string_view property) const;
  // A texture by resource path (loaded when first asked for), or one made in
  // code (a decoded picture).
  void SetTexture(std::string_view property, std::string_view texture) {
    textures_[std::string(property)] = AssetRef<Texture2D>(std::string(texture));
  }
  void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    textures_[std::string(property)] = AssetRef<Texture2D>(std::move(texture));
  }
  // The texture's resource path; empty when it has none or was made in code.
  std::string_view GetTexture(std::string_view property) const;
  // Null when it has none or its file cannot be loaded.
  Texture2D* GetTextureAsset(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  // Takes every property and keyword of another material (not its shader).
  void CopyPropertiesFrom(const Material& other);

  ENGINE_FIELDS(Material, name, shader, renderQueue, colors_, floats_, textures_, keywords_)

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, AssetRef<Texture2D>, std::less<>> textures_;
  std::vector<std::string> keywords_;
};

}  // namespace engine
