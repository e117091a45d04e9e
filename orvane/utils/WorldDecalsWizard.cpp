/*
 * Scatters decals over a level by sampling a biome map on a grid. SpawnDecals checks the setup,
 * works out the world square and makes the holders, then each sampled pixel passes through
 * TrySample, which finds the biome by colour, PlaceDecal, which decides the number of copies, and
 * SpawnCopy, which drops each one on the ground. holders_ and biomesMapping share their indices
 * throughout. DrawPreview stands apart and only draws lines.
 */
#include "orvane/utils/WorldDecalsWizard.hpp"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/DebugDraw.hpp"
#include "log/Log.hpp"

namespace orvane::utils {

ENGINE_COMPONENT(WorldDecalsWizard);
ENGINE_TYPE(WorldDecalsWizard);

namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

bool TransparentBlack(const engine::Color& c) {
  return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
}

std::string ColorText(const engine::Color& c) {
  return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

}  // namespace

// Gives null when there is no template or no copy could be made. A holder component already on the
// template is used; otherwise one is added.
quality::QualityObjectHolder* WorldDecalsWizard::MakeHolder(const DecalsContainer& container) {
  const engine::Template* holder = holderTemplate.Get();
  engine::Object* copy =
      holder ? engine::Instantiate(*holder, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
  if (!copy) return nullptr;
  copy->SetName(container.DecalsContainerName());
  auto* found = copy->GetComponent<quality::QualityObjectHolder>();
  if (!found) found = copy->AddComponent<quality::QualityObjectHolder>();
  return found;
}

// All checks come before the first holder is made, so a failed run leaves the previous holders_ in
// place and spawnProgress at 0.
bool WorldDecalsWizard::SpawnDecals() {
  spawnProgress = 0.0f;
  if (biomesMapping.empty()) {
    logging::Error("decals", "Missing BiomeMapping in {}", Name());
    return false;
  }
  if (worldSize < 1) {
    logging::Error("decals", "World Size is not setuped or too small in {}", Name());
    return false;
  }
  const engine::Texture2D* map = biomeMap.Get();
  if (!map || map->Width() < 1 || map->Height() < 1) {
    logging::Error("decals", "Missing biome map in {}", Name());
    return false;
  }
  if (!holderTemplate.Get()) {
    logging::Error("decals", "Missing holder template in {}", Name());
    return false;
  }
  // Both sampling loops advance by this step, so 0 would never end.
  if (samplingStep < 1) {
    logging::Error("decals", "The sampling step of {} must be at least 1", Name());
    return false;
  }
  for (std::size_t i = 0; i < biomesMapping.size(); ++i) {
    const DecalsContainer* container = biomesMapping[i].Get();
    if (!container) {
      logging::Error("decals", "Biome {} of {} has no container", i, Name());
      return false;
    }
    // TrySample takes the first container whose colour matches, so a second one with the same
    // colour would never be used. Entries below i have already passed the null check.
    for (std::size_t j = 0; j < i; ++j)
      if (biomesMapping[j].Get()->GetColor() == container->GetColor()) {
        logging::Error("decals", "The colour {} names two biomes in {}", ColorText(container->GetColor()),
                       Name());
        return false;
      }
  }

  // worldSize is half the side of the square. With worldSize 100 and offset (10, 0) the corners
  // are (-90, 100) and (110, -100).
  const float ws = static_cast<float>(worldSize);
  topLeftWorldCorner = {-ws + worldCenterOffset.x, ws + worldCenterOffset.y};
  bottonRightWorldCornet = {ws + worldCenterOffset.x, -ws + worldCenterOffset.y};
  holders_.clear();
  // A failed holder is still stored as an empty entry, to keep the indices in step with
  // biomesMapping.
  for (const auto& container : biomesMapping) holders_.emplace_back(MakeHolder(*container.Get()));

  // World units per map pixel: a side of 200 over a map 400 pixels wide gives 0.5.
  const float pixelSize =
      std::abs(bottonRightWorldCornet.x - topLeftWorldCorner.x) / static_cast<float>(map->Width());
  // Rounded up to count a last partial step: width 5 with step 2 samples x = 0, 2 and 4, so 3
  // columns, and the progress ends at exactly 1.
  const int columns = (map->Width() + samplingStep - 1) / samplingStep;
  for (int x = 0; x < map->Width(); x += samplingStep) {
    for (int y = 0; y < map->Height(); y += samplingStep) TrySample(map->GetPixel(x, y), x, y, pixelSize);
    spawnProgress = static_cast<float>(x / samplingStep + 1) / static_cast<float>(columns);
  }
  return true;
}

void WorldDecalsWizard::TrySample(const engine::Color& colour, int x, int y, float pixelSize) {
  std::size_t index = 0;
  while (index < biomesMapping.size() && biomesMapping[index].Get()->GetColor() != colour) ++index;
  if (index == biomesMapping.size()) {
    // Fully transparent black counts as unpainted ground and is skipped silently; other unknown
    // colours are logged.
    if (!TransparentBlack(colour))
      logging::Warn("decals", "No Decals found for color {} found in biome map", ColorText(colour));
    return;
  }
  const DecalsContainer& container = *biomesMapping[index].Get();
  for (const Decal& decal : container.Decals()) {
    // A missing template ends the whole sample: decals earlier in the list are already placed,
    // later ones are not tried.
    if (!decal.DecalTemplate().Get()) {
      logging::Warn("decals", "No random decal selected. Decals for color {} either empty or null",
                    ColorText(colour));
      return;
    }
    // Tries again for a biome whose holder could not be made before.
    if (!holders_[index]) holders_[index] = MakeHolder(container);
    PlaceDecal(decal, index, x, y, pixelSize);
  }
}

// Turns the pixel into a ray start above the ground. With corners at -100 and 100 and pixelSize
// 0.5, pixel (10, 20) gives x = -95 and z = -90.
void WorldDecalsWizard::PlaceDecal(const Decal& decal, std::size_t container, int x, int y, float pixelSize) {
  quality::QualityObjectHolder* holder = holders_[container].Get();
  if (!holder) return;
  // Map row 0 lies on the world's low z edge, so the offset's y shifts the
  // rays the same way as its x does.
  const glm::vec3 origin(static_cast<float>(x) * pixelSize + topLeftWorldCorner.x, raycastHeigth,
                         static_cast<float>(y) * pixelSize + bottonRightWorldCornet.y);
  engine::Physics& physics = engine::Physics::Current();
  // Probes the sample point itself first; with no ground there, no copies are scattered around it.
  if (!physics.Raycast(origin, kDown, kRayLength, targetLayers)) return;
  engine::Random& random = GetWorld().GetRandom();
  if (decal.MinDecals() == 1 && decal.MaxDecals() == 1) {
    if (random.Value() <= decal.SpawnProbability()) SpawnCopy(decal, origin, *holder);
    return;
  }
  // Equal bounds are taken as they are, since the upper one is excluded from the draw: 2 and 5
  // give 2, 3 or 4, while 3 and 3 give 3.
  const int count = decal.MinDecals() == decal.MaxDecals()
                        ? decal.MinDecals()
                        : random.Range(decal.MinDecals(), decal.MaxDecals());
  for (int i = 0; i < count; ++i) SpawnCopy(decal, origin, *holder);
}

void WorldDecalsWizard::SpawnCopy(const Decal& decal, const glm::vec3& origin,
                                  quality::QualityObjectHolder& holder) {
  engine::Physics& physics = engine::Physics::Current();
  engine::Random& random = GetWorld().GetRandom();
  const float half = decalTileSize * 0.5f;
  // Each try picks a new point in the tile around the sample, up to 1 unit away on x and z for a
  // tile size of 2. If all tries miss, the copy is dropped without a log entry.
  for (int attempt = 0; attempt < kMaxScatterTries; ++attempt) {
    const glm::vec3 from = origin + glm::vec3(random.Range(-half, half), 0.0f, random.Range(-half, half));
    const auto hit = physics.Raycast(from, kDown, kRayLength, targetLayers);
    if (!hit) continue;
    const glm::vec3 up = glm::length(from) > 0.0f ? glm::normalize(from) : glm::vec3(0.0f, 1.0f, 0.0f);
    // A zero normal cannot be normalised; falling back to up makes the rotation below the
    // identity.
    const glm::vec3 normal = glm::length(hit->hit.normal) > 0.0f ? glm::normalize(hit->hit.normal) : up;
    engine::Object* copy = engine::Instantiate(*decal.DecalTemplate().Get(), hit->hit.point,
                                               glm::rotation(up, normal), &holder.GetTransform());
    holder.AddDecal(copy);
    return;
  }
}

// The corners' y becomes world z, and the square lies flat at height 0.
void WorldDecalsWizard::DrawSquare(const glm::vec2& topLeft, const glm::vec2& bottomRight,
                                   const engine::Color& color) {
  const glm::vec3 a(topLeft.x, 0.0f, topLeft.y);
  const glm::vec3 b(bottomRight.x, 0.0f, topLeft.y);
  const glm::vec3 c(bottomRight.x, 0.0f, bottomRight.y);
  const glm::vec3 d(topLeft.x, 0.0f, bottomRight.y);
  engine::DebugDraw::Line(a, b, color);
  engine::DebugDraw::Line(b, c, color);
  engine::DebugDraw::Line(c, d, color);
  engine::DebugDraw::Line(d, a, color);
}

void WorldDecalsWizard::DrawPreview() const {
  // The step check also keeps the loops below from running forever.
  if (!drawPreview || samplingStep < 1) return;
  const float tile = decalTileSize * 0.5f;
  // Integer halving: a step of 5 gives 2, so the cyan square is 4 wide.
  const float cell = static_cast<float>(samplingStep / 2);
  const engine::Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
  const engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  for (int x = -worldSize; x < worldSize; x += samplingStep)
    for (int z = worldSize; z > -worldSize; z -= samplingStep) {
      const glm::vec2 centre(static_cast<float>(x), static_cast<float>(z));
      DrawSquare(centre + glm::vec2(-tile, tile), centre + glm::vec2(tile, -tile), yellow);
      DrawSquare(centre + glm::vec2(-cell, cell), centre + glm::vec2(cell, -cell), cyan);
    }
}

}  // namespace orvane::utils
