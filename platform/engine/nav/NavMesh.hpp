#pragma once
#include <DetourNavMesh.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.hpp"
#include "engine/nav/NavMeshBuildSettings.hpp"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

enum class NavPathStatus : std::uint8_t { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;  // start, turns, end
  float Length() const;
};

struct NavRaycastHit {
  bool hit = false;          // an edge of the mesh stopped the ray
  glm::vec3 position{0.0f};  // where it stopped (the end when nothing did)
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// A navigation mesh and the queries on it. Built from triangle soup or loaded
// from stored bytes.
class NavMesh {
 public:
  // Nothing, with a reason, when the geometry gives no walkable surface.
  static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                        std::string* error = nullptr);
  // Reads bytes written by Save; nothing, with a reason, for bad bytes.
  static std::unique_ptr<NavMesh> Load(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  std::vector<std::uint8_t> Save() const;

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavMeshBuildSettings& Settings() const { return settings_; }
  int PolygonCount() const;

  // The nearest point of the mesh within maxDistance of p.
  std::optional<glm::vec3> SamplePosition(glm::vec3 p, float maxDistance) const;
  // Path from the mesh point nearest `from` towards the one nearest `to`;
  // Partial when `to` cannot be reached, Invalid when either end is off the mesh.
  NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;
  void CalculatePath(glm::vec3 from, glm::vec3 to, NavPath& out) const;
  // Walks the mesh surface from `from` towards `to`.
  NavRaycastHit Raycast(glm::vec3 from, glm::vec3 to) const;

  dtNavMesh* Native() const { return mesh_; }
  dtNavMeshQuery* Query() const { return query_; }
  const dtQueryFilter& Filter() const { return *filter_; }
  // How far around a point the mesh is searched for it.
  glm::vec3 SearchExtents() const;

 private:
  NavMesh() = default;
  bool Init(std::vector<std::uint8_t> tile, std::string* error);

  NavMeshBuildSettings settings_;
  std::vector<std::uint8_t> tile_;  // a copy of the mesh data, for Save
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  mutable std::vector<dtPolyRef> polys_;  // scratch for path queries
  mutable std::vector<float> straight_;
};

}  // namespace engine
