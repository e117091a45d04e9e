#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Ray.hpp"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
ENGINE_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

// What a camera draws and how: projection, clip planes, which layers, how far
// per layer. Screen coordinates are pixels from the bottom-left corner of the
// world's Screen; z is the distance in front of the camera, in world units.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static constexpr int kLayerCount = 32;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height, world units
  float depth = 0.0f;             // cameras draw in order of depth
  std::uint32_t cullingMask = 0xffffffffu;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  // Per layer: beyond this distance the layer is not drawn; 0 uses the far
  // plane.
  std::array<float, kLayerCount> layerCullDistances{};
  bool layerCullSpherical = false;
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, normalised: x, y, width, height
  bool skyboxEnabled = true;

  // The enabled camera on the first active object tagged "MainCamera" of the
  // current world, or null.
  static Camera* Main();

  float Aspect() const;
  // Pixel size of its viewport.
  glm::vec2 PixelSize() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the camera through a screen point (z ignored).
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  // Viewport coordinates are 0..1 across the viewport.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

  // Whether an object of `layer` at `distance` from the camera is drawn.
  bool DrawsLayerAt(int layer, float distance) const;
  float CullDistance(int layer) const;

  ENGINE_FIELDS(Camera, fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize, depth,
                cullingMask, clearFlags, backgroundColor, layerCullDistances, layerCullSpherical, rect,
                skyboxEnabled)

 private:
  glm::vec3 ToView(const glm::vec3& world) const;
  glm::vec3 FromView(const glm::vec3& view) const;
  // Half extents of the view at distance 1 (perspective) or in units (orthographic).
  glm::vec2 HalfExtent() const;
};

}  // namespace engine
