/*
 * Turns triangle soup into a single-tile Detour mesh, stores and reloads that tile as a
 * checksummed block of bytes, and answers nearest-point, path and ray queries on it. Build and
 * Load both hand their tile to Init, which sets up the mesh, the query object, the filter and the
 * scratch buffers before a NavMesh reaches the caller. The queries are const, yet path and ray
 * queries write to the shared scratch buffers and searches use the one query object's node pool,
 * so queries on one NavMesh must not run at the same time.
 */
#include "engine/nav/NavMesh.hpp"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "log/Log.hpp"

namespace engine {

namespace {

// Bounds both the polygons of a path and its corners, and sizes the scratch buffers in Init; the
// limits passed to Detour must not exceed those buffers.
constexpr int kMaxPathPolys = 512;
constexpr char kMagic[8] = {'O', 'R', 'V', 'N', 'A', 'V', 'M', 'S'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint16_t kWalkableFlag = 1;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::uint8_t b : bytes) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

bool FinitePoint(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Rounds up to a multiple of four, as Detour pads each section of a tile: 5 becomes 8, 8 stays 8.
int Align4(int n) { return (n + 3) & ~3; }

// The bytes a tile's header claims it needs; more than it has means the
// tile would be read past its end.
bool TileSizeFits(std::span<const std::uint8_t> tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  // Copied out rather than cast in place, since a byte span promises no alignment for the header.
  std::memcpy(&h, tile.data(), sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  if (h.vertCount < 0 || h.polyCount < 0 || h.maxLinkCount < 0 || h.detailMeshCount < 0 ||
      h.detailVertCount < 0 || h.detailTriCount < 0 || h.bvNodeCount < 0 || h.offMeshConCount < 0)
    return false;
  const long long need = Align4(sizeof(dtMeshHeader)) + Align4(int(sizeof(float)) * 3 * h.vertCount) +
                         Align4(int(sizeof(dtPoly)) * h.polyCount) +
                         Align4(int(sizeof(dtLink)) * h.maxLinkCount) +
                         Align4(int(sizeof(dtPolyDetail)) * h.detailMeshCount) +
                         Align4(int(sizeof(float)) * 3 * h.detailVertCount) + Align4(4 * h.detailTriCount) +
                         Align4(int(sizeof(dtBVNode)) * h.bvNodeCount) +
                         Align4(int(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
  return need <= static_cast<long long>(tile.size());
}

// Appends a value's bytes as they lie in memory, so byte order and struct layout are part of the
// stored format; a changed layout of the build settings needs a new kVersion.
struct Writer {
  std::vector<std::uint8_t>& out;
  template <class T>
  void Put(const T& v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
  }
};

// `at` moves only after a full read and so never passes the end, which keeps the subtraction in
// Get from wrapping. A failed Get leaves both the value and the position as they were.
struct Reader {
  std::span<const std::uint8_t> in;
  std::size_t at = 0;
  template <class T>
  bool Get(T& v) {
    if (in.size() - at < sizeof(T)) return false;
    std::memcpy(&v, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
  }
};

// Frees a Recast object at the end of its scope, so every early return in Build releases the
// stages made so far.
template <class T, void (*Free)(T*)>
struct Owned {
  T* p;
  ~Owned() { Free(p); }
};

}  // namespace

// Adds up the straight pieces between corners; a path with no corner or just one has length 0.
float NavPath::Length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

// The query refers to the mesh, so it goes first. Either may still be null after a failed Init,
// which Detour's free functions accept.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// Runs the Recast stages in order, each feeding the next: height field, compact field, regions,
// contours, polygons, detail mesh, then the Detour tile. Any failure sets the reason and returns
// null.
std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshBuildSettings& s,
                                        std::string* error) {
  const int nverts = static_cast<int>(geometry.vertices.size());
  const int ntris = static_cast<int>(geometry.indices.size() / 3);
  if (nverts == 0 || ntris == 0) {
    SetError(error, "no geometry to build a navigation mesh from");
    return nullptr;
  }
  // Checked up front because the Recast calls below read vertices by index without a bounds check
  // of their own.
  for (std::uint32_t i : geometry.indices)
    if (i >= geometry.vertices.size()) {
      SetError(error, "a triangle names a vertex that does not exist");
      return nullptr;
    }
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
  if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || s.vertsPerPoly < 3 ||
      s.vertsPerPoly > DT_VERTS_PER_POLYGON) {
    SetError(error, "cell size, cell height and vertices per polygon must be positive and in range");
    return nullptr;
  }
  const float* verts = &geometry.vertices[0].x;
  const int* tris = reinterpret_cast<const int*>(geometry.indices.data());

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so whole cells err against the agent. With
  // cells of 0.25, a height of 1.9 gives 8 cells, a radius of 0.6 gives 3, and a climb of 0.4
  // gives 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // Region sizes are given as the side of a square in cells, while Recast wants an area: 8 becomes
  // 64 cells.
  cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
  cfg.maxVertsPerPoly = s.vertsPerPoly;
  // Zero turns off the extra height samples; otherwise the distance counts cells and is scaled to
  // world units, so 6 with cells of 0.25 samples every 1.5 units.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Multiplied in 64 bits because a grid of 50,000 by 50,000 cells would overflow an int. A grid
  // of 4000 by 4000 is the largest square that passes.
  if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16'000'000) {
    SetError(error, "the geometry's grid is empty or too large for one tile; raise the cell size");
    return nullptr;
  }

  rcContext ctx(false);
  Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
  if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    SetError(error, "out of memory for the height field");
    return nullptr;
  }
  // Zero means not walkable, and the marking call changes only triangles within the slope limit.
  // Steeper ones are still rasterised, so they block the way as walls do.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *solid.p, cfg.walkableClimb)) {
    SetError(error, "could not rasterise the geometry");
    return nullptr;
  }
  // This pass makes low obstacles such as kerbs walkable again, so it has to run before the ledge
  // filter, whose result it would otherwise override.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
  // The order matters: erosion pulls the walkable area in from walls by the agent's radius, so
  // that its centre can later be treated as a point, and the regions are grown from the distance
  // field of that eroded area. The border size is 0 because there are no neighbouring tiles.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p) || !rcBuildDistanceField(&ctx, *chf.p) ||
      !rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    SetError(error, "could not build the walkable regions");
    return nullptr;
  }
  Owned<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
  if (!rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) {
    SetError(error, "could not build contours");
    return nullptr;
  }
  Owned<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
  if (!rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p)) {
    SetError(error, "could not build polygons");
    return nullptr;
  }
  // Recast reports success even when no polygon came out, for instance when every surface is too
  // steep or too narrow, so this case needs its own check.
  if (pmesh.p->npolys == 0) {
    SetError(error, "the geometry has no surface the agent can walk on");
    return nullptr;
  }
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *dmesh.p)) {
    SetError(error, "could not build the detail mesh");
    return nullptr;
  }
  // Detour's filter passes a polygon only if it shares a flag with the include mask, so one left
  // with flags 0 would be invisible to every query. Recast's walkable area id is mapped to Detour
  // area 0.
  for (int i = 0; i < pmesh.p->npolys; ++i) {
    if (pmesh.p->areas[i] == RC_WALKABLE_AREA) pmesh.p->areas[i] = 0;
    pmesh.p->flags[i] = kWalkableFlag;
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh.p->verts;
  params.vertCount = pmesh.p->nverts;
  params.polys = pmesh.p->polys;
  params.polyAreas = pmesh.p->areas;
  params.polyFlags = pmesh.p->flags;
  params.polyCount = pmesh.p->npolys;
  params.nvp = pmesh.p->nvp;
  params.detailMeshes = dmesh.p->meshes;
  params.detailVerts = dmesh.p->verts;
  params.detailVertsCount = dmesh.p->nverts;
  params.detailTris = dmesh.p->tris;
  params.detailTriCount = dmesh.p->ntris;
  // Detour takes these three in world units, unlike the cell counts given to Recast above.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, pmesh.p->bmin);
  rcVcopy(params.bmax, pmesh.p->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    SetError(error, "too many vertices for one navigation tile; raise the cell size");
    return nullptr;
  }
  // Detour allocated the block, so it is copied into our own vector and released with dtFree
  // rather than delete.
  std::vector<std::uint8_t> tile(data, data + size);
  dtFree(data);

  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->settings_ = s;
  if (!mesh->Init(std::move(tile), error)) return nullptr;
  return mesh;
}

// Runs once on a fresh NavMesh, as it overwrites the mesh and query pointers without freeing them.
// After a failure the caller drops the object, and its destructor releases whatever was made.
bool NavMesh::Init(std::vector<std::uint8_t> tile, std::string* error) {
  if (!TileSizeFits(tile)) {
    SetError(error, "navigation data is not a tile of this version or is cut short");
    return false;
  }
  tile_ = std::move(tile);
  // Detour keeps and may patch its own copy.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile_.size()), DT_ALLOC_PERM));
  std::memcpy(data, tile_.data(), tile_.size());
  mesh_ = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the copy once init succeeds; a refused tile still belongs
  // to us, hence the dtFree on failure only.
  if (!mesh_ || dtStatusFailed(mesh_->init(data, static_cast<int>(tile_.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    SetError(error, "navigation data was refused");
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  // The number bounds the nodes one search may visit. A search that runs out before reaching the
  // goal gives a path to the closest polygon found, which CalculatePath reports as Partial.
  if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) {
    SetError(error, "out of memory for navigation queries");
    return false;
  }
  filter_ = std::make_unique<dtQueryFilter>();
  filter_->setIncludeFlags(0xffff);
  filter_->setExcludeFlags(0);
  polys_.resize(kMaxPathPolys);
  straight_.resize(kMaxPathPolys * 3);
  return true;
}

// Writes the untouched tile_ rather than the live mesh's block, which Detour changes when it links
// polygons. The order of the fields must match the reads in Load.
std::vector<std::uint8_t> NavMesh::Save() const {
  std::vector<std::uint8_t> out;
  out.reserve(64 + tile_.size());
  Writer w{out};
  for (char c : kMagic) w.Put(c);
  w.Put(kVersion);
  w.Put(settings_);
  w.Put(static_cast<std::uint32_t>(tile_.size()));
  w.Put(Fnv1a(tile_));
  out.insert(out.end(), tile_.begin(), tile_.end());
  return out;
}

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const std::uint8_t> bytes, std::string* error) {
  Reader r{bytes};
  char magic[8];
  for (char& c : magic)
    if (!r.Get(c)) {
      SetError(error, "navigation data is cut short");
      return nullptr;
    }
  if (std::memcmp(magic, kMagic, sizeof magic) != 0) {
    SetError(error, "not navigation data");
    return nullptr;
  }
  std::uint32_t version = 0, size = 0;
  std::uint64_t checksum = 0;
  NavMeshBuildSettings settings;
  // Tested before the settings are read, since another version may lay them out differently.
  if (!r.Get(version) || version != kVersion) {
    SetError(error, "navigation data of another version");
    return nullptr;
  }
  // The reads run left to right, so `r.at` already stands at the first tile byte when the
  // remaining length is compared; both missing and surplus bytes are refused.
  if (!r.Get(settings) || !r.Get(size) || !r.Get(checksum) || bytes.size() - r.at != size) {
    SetError(error, "navigation data is cut short or has extra bytes");
    return nullptr;
  }
  std::span<const std::uint8_t> tile = bytes.subspan(r.at, size);
  if (Fnv1a(tile) != checksum) {
    SetError(error, "navigation data is damaged (checksum)");
    return nullptr;
  }
  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->settings_ = settings;
  if (!mesh->Init(std::vector<std::uint8_t>(tile.begin(), tile.end()), error)) return nullptr;
  return mesh;
}

int NavMesh::PolygonCount() const {
  // The const pointer picks the public getTile; Detour's non-const overload is private. Init makes
  // a mesh of one tile, so index 0 holds every polygon.
  const dtNavMesh* m = mesh_;
  const dtMeshTile* t = m->getTile(0);
  return t && t->header ? t->header->polyCount : 0;
}

// These are half sizes: an agent of radius 0.5 and height 2 is looked for 1.5 units to each side
// and 2 units up and down.
glm::vec3 NavMesh::SearchExtents() const {
  return glm::vec3(settings_.agentRadius * 2.0f + 0.5f, settings_.agentHeight,
                   settings_.agentRadius * 2.0f + 0.5f);
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 p, float maxDistance) const {
  if (!(maxDistance >= 0.0f) || !FinitePoint(p)) return std::nullopt;
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success even when the box holds no polygon, leaving the reference at 0.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, ext, filter_.get(), &ref, nearest)) || ref == 0)
    return std::nullopt;
  const glm::vec3 q(nearest[0], nearest[1], nearest[2]);
  // The search covers a box, whose corners lie beyond the distance: with a limit of 1, a point 0.9
  // away on both x and z is about 1.27 off and is refused.
  if (glm::distance(q, p) > maxDistance) return std::nullopt;
  return q;
}

NavPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  NavPath path;
  CalculatePath(from, to, path);
  return path;
}

// Clears `out` first, so every early return leaves an Invalid path with no corners, while a reused
// NavPath keeps its corner storage. Both ends are snapped to the mesh before the polygon search,
// and the corners are then pulled straight through the polygons found.
void NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavPath& out) const {
  out.corners.clear();
  out.status = NavPathStatus::Invalid;
  if (!FinitePoint(from) || !FinitePoint(to)) return;
  const glm::vec3 ext = SearchExtents();
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(&from.x, &ext.x, filter_.get(), &startRef, start);
  query_->findNearestPoly(&to.x, &ext.x, filter_.get(), &endRef, end);
  if (!startRef || !endRef) return;
  int npolys = 0;
  const dtStatus st =
      query_->findPath(startRef, endRef, start, end, filter_.get(), polys_.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return;
  float target[3] = {end[0], end[1], end[2]};
  // Comparing the last polygon also catches a path cut off at kMaxPathPolys, which ends short of
  // the goal without the partial flag.
  bool partial =
      dtStatusDetail(st, DT_PARTIAL_RESULT) || polys_[static_cast<std::size_t>(npolys - 1)] != endRef;
  if (partial) {
    // Stop at the reachable point nearest the goal.
    query_->closestPointOnPoly(polys_[static_cast<std::size_t>(npolys - 1)], end, target, nullptr);
  }
  int ncorners = 0;
  if (dtStatusFailed(query_->findStraightPath(start, target, polys_.data(), npolys, straight_.data(), nullptr,
                                              nullptr, &ncorners, kMaxPathPolys)))
    return;
  out.corners.reserve(static_cast<std::size_t>(ncorners));
  for (int i = 0; i < ncorners; ++i)
    out.corners.emplace_back(straight_[3 * i], straight_[3 * i + 1], straight_[3 * i + 2]);
  out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// When no ray can be cast from `from`, because a point is not finite or no mesh is near, the
// result is a hit at `from` with distance 0, so the caller sees a blocked way rather than a clear
// one.
NavRaycastHit NavMesh::Raycast(glm::vec3 from, glm::vec3 to) const {
  NavRaycastHit hit;
  if (!FinitePoint(from) || !FinitePoint(to)) {
    hit.hit = true;
    hit.position = from;
    return hit;
  }
  const glm::vec3 ext = SearchExtents();
  dtPolyRef startRef = 0;
  float start[3];
  query_->findNearestPoly(&from.x, &ext.x, filter_.get(), &startRef, start);
  if (!startRef) {
    hit.hit = true;
    hit.position = from;
    return hit;
  }
  float t = 0.0f;
  float normal[3] = {0, 0, 0};
  int npolys = 0;
  if (dtStatusFailed(query_->raycast(startRef, start, &to.x, filter_.get(), &t, normal, polys_.data(),
                                     &npolys, kMaxPathPolys))) {
    hit.hit = true;
    hit.position = glm::vec3(start[0], start[1], start[2]);
    return hit;
  }
  const glm::vec3 s(start[0], start[1], start[2]);
  // Detour sets t to FLT_MAX when no wall was met; otherwise it is the fraction travelled. From x
  // = 2 to x = 10, a t of 0.25 stops at x = 4.
  if (t > 1.0f) {
    hit.position = to;
  } else {
    hit.hit = true;
    hit.position = s + (to - s) * t;
    hit.normal = glm::vec3(normal[0], normal[1], normal[2]);
  }
  // Heights along the ray follow the mesh, not the straight line.
  if (npolys > 0) {
    float h = hit.position.y;
    if (dtStatusSucceed(
            query_->getPolyHeight(polys_[static_cast<std::size_t>(npolys - 1)], &hit.position.x, &h)))
      hit.position.y = h;
  }
  // Measured on the ground plane from the snapped start, so slopes add nothing and the result can
  // differ from the distance to `from`.
  hit.distance = glm::distance(glm::vec2(s.x, s.z), glm::vec2(hit.position.x, hit.position.z));
  return hit;
}

}  // namespace engine
