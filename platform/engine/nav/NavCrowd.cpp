#include "engine/nav/NavCrowd.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/VectorMath.hpp"

namespace engine {

namespace {
glm::vec3 G(const float* v) { return glm::vec3(v[0], v[1], v[2]); }
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The crowd drops every corner closer than a centimetre, the path's end
// included, and stops steering there: an agent on a complete path with no
// corner left stands at its end, though up to a centimetre short of it.
bool AtPathEnd(const dtCrowdAgent& ag) {
  return ag.ncorners == 0 && !ag.partial && ag.corridor.getPathCount() > 0;
}
}  // namespace

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius, int firstRoom)
    : mesh_(mesh), maxAgentRadius_(maxAgentRadius) {
  maxAgents = std::max(maxAgents, 1);
  room_ = std::clamp(firstRoom, 1, maxAgents);
  crowd_ = MakeCrowd(room_);
  slots_.resize(static_cast<std::size_t>(maxAgents));
  agents_.reserve(static_cast<std::size_t>(maxAgents));
  for (int i = 0; i < room_; ++i) agents_.push_back(crowd_->getEditableAgent(i));
  usedSlots_.reserve(static_cast<std::size_t>(maxAgents));
  resting_.reserve(static_cast<std::size_t>(maxAgents));
  still_.assign(static_cast<std::size_t>(maxAgents), 0);
}

dtCrowd* NavCrowd::MakeCrowd(int room) const {
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(room, maxAgentRadius_, mesh_.Native());
  dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  crowd->setObstacleAvoidanceParams(0, &avoid);
  return crowd;
}

namespace {
// The polygons the crowd keeps of each agent's path; a path set anew must
// hold fewer.
constexpr int kCorridorRoom = 256;

// Everything of an agent's that the crowd's update reads or carries on from.
void MoveOver(const dtCrowdAgent& from, dtCrowdAgent& to) {
  to.state = from.state;
  to.partial = from.partial;
  to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
  const int pathCount = from.corridor.getPathCount();
  const bool pathFits = pathCount < kCorridorRoom;
  if (pathFits) to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), pathCount);
  // The walls it looked round for, as found: the library gives no way to
  // set them but finding them again, which would find them from here.
  std::memcpy(static_cast<void*>(&to.boundary), static_cast<const void*>(&from.boundary),
              sizeof(dtLocalBoundary));
  to.topologyOptTime = from.topologyOptTime;
  std::copy(std::begin(from.neis), std::end(from.neis), std::begin(to.neis));
  to.nneis = from.nneis;
  to.desiredSpeed = from.desiredSpeed;
  dtVcopy(to.npos, from.npos);
  dtVcopy(to.disp, from.disp);
  dtVcopy(to.dvel, from.dvel);
  dtVcopy(to.nvel, from.nvel);
  dtVcopy(to.vel, from.vel);
  std::copy(std::begin(from.cornerVerts), std::end(from.cornerVerts), std::begin(to.cornerVerts));
  std::copy(std::begin(from.cornerFlags), std::end(from.cornerFlags), std::begin(to.cornerFlags));
  std::copy(std::begin(from.cornerPolys), std::end(from.cornerPolys), std::begin(to.cornerPolys));
  to.ncorners = from.ncorners;
  to.targetState = from.targetState;
  to.targetRef = from.targetRef;
  dtVcopy(to.targetPos, from.targetPos);
  to.targetPathqRef = DT_PATHQ_INVALID;
  to.targetReplan = from.targetReplan;
  to.targetReplanTime = from.targetReplanTime;
  // A search under way belongs to the old crowd's queue, and a path as long
  // as the corridor holds cannot be set again: asked for again.
  if (to.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
      to.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH ||
      (!pathFits && to.targetState == DT_CROWDAGENT_TARGET_VALID))
    to.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  // Crossing a link between polygons is the old crowd's too: it stands at
  // the link's end.
  if (to.state == DT_CROWDAGENT_STATE_OFFMESH) to.state = DT_CROWDAGENT_STATE_WALKING;
}
}  // namespace

bool NavCrowd::Grow() {
  const int room = std::min(room_ * 2, MaxAgents());
  if (room <= room_) return false;
  dtCrowd* grown = MakeCrowd(room);
  // Every place in its order, the free ones filled for the while, so that
  // each agent keeps its index (and the crowd its order of update).
  const float nowhere[3] = {0.0f, 0.0f, 0.0f};
  dtCrowdAgentParams placeholder{};
  placeholder.radius = 0.01f;
  placeholder.height = 0.01f;
  for (int i = 0; i < room_; ++i) {
    const dtCrowdAgent& from = Agent(i);
    const int index =
        grown->addAgent(from.active ? from.npos : nowhere, from.active ? &from.params : &placeholder);
    if (index != i) {
      // Cannot happen in an empty crowd of more room; keep the old one.
      dtFreeCrowd(grown);
      return false;
    }
    if (from.active) MoveOver(from, *grown->getEditableAgent(i));
  }
  for (int i = 0; i < room_; ++i)
    if (!Agent(i).active) grown->removeAgent(i);
  dtFreeCrowd(crowd_);
  crowd_ = grown;
  room_ = room;
  agents_.clear();
  for (int i = 0; i < room_; ++i) agents_.push_back(crowd_->getEditableAgent(i));
  return true;
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

NavCrowd::Slot* NavCrowd::Get(NavAgentId id) {
  if (id.index < 0 || static_cast<std::size_t>(id.index) >= slots_.size()) return nullptr;
  Slot& s = slots_[static_cast<std::size_t>(id.index)];
  return s.used && s.generation == id.generation ? &s : nullptr;
}

const NavCrowd::Slot* NavCrowd::Get(NavAgentId id) const { return const_cast<NavCrowd*>(this)->Get(id); }

bool NavCrowd::Valid(NavAgentId id) const { return Get(id) != nullptr; }

void NavCrowd::ApplyParams(int index, const NavAgentParams& p) {
  dtCrowdAgentParams ap{};
  ap.radius = std::max(p.radius, 0.01f);
  ap.height = std::max(p.height, 0.01f);
  ap.maxAcceleration = std::max(p.acceleration, 0.0f);
  ap.maxSpeed = std::max(p.speed, 0.0f);
  ap.collisionQueryRange = ap.radius * 12.0f;
  ap.pathOptimizationRange = ap.radius * 30.0f;
  ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (p.avoidance) ap.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  ap.obstacleAvoidanceType = 0;
  ap.separationWeight = 2.0f;
  crowd_->updateAgentParameters(index, &ap);
}

NavAgentId NavCrowd::Add(glm::vec3 position, const NavAgentParams& params) {
  if (!Finite(position)) position = glm::vec3(0.0f);
  dtCrowdAgentParams ap{};
  ap.radius = std::max(params.radius, 0.01f);
  ap.height = std::max(params.height, 0.01f);
  int index = crowd_->addAgent(&position.x, &ap);
  if (index < 0 && count_ == room_ && Grow()) index = crowd_->addAgent(&position.x, &ap);
  if (index < 0) return {};
  Slot& s = slots_[static_cast<std::size_t>(index)];
  s = Slot{s.generation + 1, true, params};
  usedSlots_.insert(std::lower_bound(usedSlots_.begin(), usedSlots_.end(), index), index);
  ApplyParams(index, params);
  ++count_;
  return NavAgentId{index, s.generation};
}

void NavCrowd::Remove(NavAgentId id) {
  Slot* s = Get(id);
  if (!s) return;
  crowd_->removeAgent(id.index);
  s->used = false;
  usedSlots_.erase(std::lower_bound(usedSlots_.begin(), usedSlots_.end(), id.index));
  --count_;
}

void NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
  Slot* s = Get(id);
  if (!s) return;
  s->params = params;
  ApplyParams(id.index, params);
}

const NavAgentParams* NavCrowd::Params(NavAgentId id) const {
  const Slot* s = Get(id);
  return s ? &s->params : nullptr;
}

bool NavCrowd::Request(int index, Slot& slot) {
  if (!Finite(slot.destination)) return false;
  const glm::vec3 ext = mesh_.SearchExtents();
  dtPolyRef ref = 0;
  float nearest[3];
  mesh_.Query()->findNearestPoly(&slot.destination.x, &ext.x, &mesh_.Filter(), &ref, nearest);
  if (!ref) return false;
  return crowd_->requestMoveTarget(index, ref, nearest);
}

bool NavCrowd::SetDestination(NavAgentId id, glm::vec3 destination) {
  Slot* s = Get(id);
  if (!s) return false;
  s->destination = destination;
  s->hasDestination = true;
  s->arrived = false;
  s->remaining = 0.0f;
  if (s->stopped) return true;
  if (!Request(id.index, *s)) {
    s->hasDestination = false;
    return false;
  }
  return true;
}

glm::vec3 NavCrowd::Destination(NavAgentId id) const {
  const Slot* s = Get(id);
  return s && s->hasDestination ? s->destination : Position(id);
}

bool NavCrowd::HasDestination(NavAgentId id) const {
  const Slot* s = Get(id);
  return s && s->hasDestination;
}

void NavCrowd::ClearDestination(NavAgentId id) {
  Slot* s = Get(id);
  if (!s) return;
  s->hasDestination = false;
  s->arrived = false;
  crowd_->resetMoveTarget(id.index);
}

void NavCrowd::Stop(NavAgentId id) {
  Slot* s = Get(id);
  if (!s || s->stopped) return;
  s->stopped = true;
  crowd_->resetMoveTarget(id.index);
  // A stop halts the agent where it is, as an arrival does; easing out
  // from full speed would carry it a metre and a half into what it
  // stopped for.
  dtCrowdAgent* ag = &Agent(id.index);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
}

void NavCrowd::Resume(NavAgentId id) {
  Slot* s = Get(id);
  if (!s || !s->stopped) return;
  s->stopped = false;
  if (s->hasDestination && !s->arrived) Request(id.index, *s);
}

bool NavCrowd::Stopped(NavAgentId id) const {
  const Slot* s = Get(id);
  return s && s->stopped;
}

bool NavCrowd::Warp(NavAgentId id, glm::vec3 position) {
  Slot* s = Get(id);
  if (!s || !Finite(position)) return false;
  const glm::vec3 ext = mesh_.SearchExtents();
  dtPolyRef ref = 0;
  float nearest[3];
  mesh_.Query()->findNearestPoly(&position.x, &ext.x, &mesh_.Filter(), &ref, nearest);
  if (!ref) return false;
  dtCrowdAgent* ag = &Agent(id.index);
  ag->corridor.reset(ref, nearest);
  ag->boundary.reset();
  ag->partial = false;
  ag->topologyOptTime = 0;
  ag->targetReplanTime = 0;
  ag->nneis = 0;
  ag->ncorners = 0;
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->vel, 0, 0, 0);
  dtVcopy(ag->npos, nearest);
  ag->desiredSpeed = 0;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  ag->targetState = DT_CROWDAGENT_TARGET_NONE;
  if (s->hasDestination && !s->stopped && !s->arrived) Request(id.index, *s);
  return true;
}

void NavCrowd::Move(NavAgentId id, glm::vec3 velocity) {
  Slot* s = Get(id);
  if (!s) return;
  s->hasDestination = false;
  crowd_->requestMoveVelocity(id.index, &velocity.x);
}

void NavCrowd::SetVelocity(NavAgentId id, glm::vec3 velocity) {
  if (!Get(id)) return;
  dtCrowdAgent* ag = &Agent(id.index);
  dtVcopy(ag->vel, &velocity.x);
}

float NavCrowd::ComputeRemaining(int index) const {
  const dtCrowdAgent* ag = &Agent(index);
  const Slot& s = slots_[static_cast<std::size_t>(index)];
  if (ag->ncorners == 0) return AtPathEnd(*ag) ? 0.0f : glm::distance(G(ag->npos), s.destination);
  float total = 0.0f;
  glm::vec3 at = G(ag->npos);
  for (int i = 0; i < ag->ncorners; ++i) {
    const glm::vec3 c = G(&ag->cornerVerts[i * 3]);
    total += glm::distance(at, c);
    at = c;
  }
  if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
    total += glm::distance(at, G(ag->targetPos));
  return total;
}

// An agent with no path to follow (none asked, or arrived), no velocity
// and its corridor already cut to the polygon it stands on, with no wall
// within its avoidance range and no reason to look round again, is still.
bool NavCrowd::Still(int index) {
  dtCrowdAgent* ag = &Agent(index);
  if (ag->state != DT_CROWDAGENT_STATE_WALKING || ag->targetState != DT_CROWDAGENT_TARGET_NONE) return false;
  if (ag->vel[0] != 0.0f || ag->vel[1] != 0.0f || ag->vel[2] != 0.0f) return false;
  if (ag->dvel[0] != 0.0f || ag->dvel[1] != 0.0f || ag->dvel[2] != 0.0f) return false;
  if (ag->partial || ag->corridor.getPathCount() != 1) return false;
  const float lookAgain = ag->params.collisionQueryRange * 0.25f;
  if (ag->boundary.getSegmentCount() != 0 ||
      dtVdist2DSqr(ag->npos, ag->boundary.getCenter()) > lookAgain * lookAgain)
    return false;
  // The mesh never changes under a crowd: a polygon it stood on and the
  // walls it looked round for at one centre, once found valid, still are.
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  const dtPolyRef poly = ag->corridor.getFirstPoly();
  const glm::vec3 centre = G(ag->boundary.getCenter());
  if (poly != 0 && slot.validPoly == poly && vec::SameBits(slot.validCentre, centre)) return true;
  const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
  dtNavMeshQuery* query = mesh_.Query();
  if (!query->isValidPolyRef(poly, filter) || !ag->boundary.isValid(query, filter)) return false;
  slot.validPoly = poly;
  slot.validCentre = centre;
  return true;
}

// A still agent whose every neighbour within its avoidance range is still
// too and stands clear of it comes out of the crowd's update exactly as it
// went in: nothing steers it, its avoidance of standing neighbours picks the
// standing velocity, nothing pushes it, and moving along the surface by
// nothing leaves it where it is. A moving neighbour, or one it touches, could
// turn or push it: then it runs.
bool NavCrowd::AmongStill(int index) const {
  const dtCrowdAgent& ag = Agent(index);
  const float range = ag.params.collisionQueryRange;
  for (const int other : usedSlots_) {
    if (other == index) continue;
    const dtCrowdAgent& near = Agent(other);
    const float apart = dtVdist2DSqr(ag.npos, near.npos);
    if (apart > range * range) continue;
    const float touch = ag.params.radius + near.params.radius;
    if (!still_[static_cast<std::size_t>(other)] || apart <= touch * touch) return false;
  }
  return true;
}

void NavCrowd::SitOutResting(float dt) {
  resting_.clear();
  if (!restingSitOut_) return;
  for (const int index : usedSlots_)
    if (Still(index)) {
      resting_.push_back(index);
      still_[static_cast<std::size_t>(index)] = 1;
    }
  // Dropping one may leave a neighbour beside an agent that now runs: again
  // until none drops.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::size_t k = 0; k < resting_.size();) {
      const int index = resting_[k];
      if (AmongStill(index)) {
        ++k;
        continue;
      }
      still_[static_cast<std::size_t>(index)] = 0;
      resting_[k] = resting_.back();
      resting_.pop_back();
      dropped = true;
    }
  }
  for (const int index : resting_) {
    dtCrowdAgent* ag = &Agent(index);
    // Outside the walking state the crowd passes it by (others still see it
    // in the crowd's grid and steer round it); its replan clock runs on as
    // the update would have run it.
    ag->state = DT_CROWDAGENT_STATE_INVALID;
    ag->targetReplanTime += dt;
    dtVset(ag->nvel, 0, 0, 0);
  }
}

void NavCrowd::ReturnResting() {
  for (const int index : resting_) {
    Agent(index).state = DT_CROWDAGENT_STATE_WALKING;
    still_[static_cast<std::size_t>(index)] = 0;
  }
  resting_.clear();
}

void NavCrowd::Update(float dt) {
  if (dt <= 0.0f || count_ == 0) return;
  SitOutResting(dt);
  crowd_->update(dt, nullptr);
  ReturnResting();
  for (const int index : usedSlots_) {
    Slot& s = slots_[static_cast<std::size_t>(index)];
    if (!s.hasDestination || s.stopped || s.arrived) continue;
    dtCrowdAgent* ag = &Agent(index);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    s.remaining = ComputeRemaining(index);
    const bool atEnd =
        AtPathEnd(*ag) || (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END));
    const float arriveWithin = std::max(s.params.stoppingDistance, 0.01f);
    if (atEnd && s.remaining <= arriveWithin) {
      s.arrived = true;
      // Within the crowd's centimetre is at the destination: what is left
      // reads as no more than the stopping distance.
      s.remaining = std::min(s.remaining, std::max(s.params.stoppingDistance, 0.0f));
      crowd_->resetMoveTarget(index);
      dtVset(ag->vel, 0, 0, 0);
      dtVset(ag->dvel, 0, 0, 0);
    } else if (!s.params.autoBraking && atEnd) {
      // Keep full speed up to the stop instead of easing in.
      const float speed = dtVlen(ag->vel);
      if (speed > 1e-4f && speed < ag->params.maxSpeed) {
        const float scale =
            std::min(ag->params.maxSpeed / speed, 1.0f + ag->params.maxAcceleration * dt / speed);
        dtVscale(ag->vel, ag->vel, scale);
      }
    }
  }
}

glm::vec3 NavCrowd::Position(NavAgentId id) const {
  return Get(id) ? G(Agent(id.index).npos) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::Velocity(NavAgentId id) const {
  return Get(id) ? G(Agent(id.index).vel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::DesiredVelocity(NavAgentId id) const {
  return Get(id) ? G(Agent(id.index).dvel) : glm::vec3(0.0f);
}

float NavCrowd::RemainingDistance(NavAgentId id) const {
  const Slot* s = Get(id);
  if (!s || !s->hasDestination) return 0.0f;
  return s->remaining;
}

bool NavCrowd::PathPending(NavAgentId id) const {
  const Slot* s = Get(id);
  if (!s || !s->hasDestination || s->stopped || s->arrived) return false;
  const unsigned char t = Agent(id.index).targetState;
  return t == DT_CROWDAGENT_TARGET_REQUESTING || t == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         t == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavCrowd::HasPath(NavAgentId id) const {
  const Slot* s = Get(id);
  return s && s->hasDestination && !PathPending(id) && Agent(id.index).corridor.getPathCount() > 0;
}

NavPathStatus NavCrowd::PathStatus(NavAgentId id) const {
  const Slot* s = Get(id);
  if (!s || !s->hasDestination) return NavPathStatus::Invalid;
  const dtCrowdAgent* ag = &Agent(id.index);
  if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavPathStatus::Invalid;
  return ag->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

bool NavCrowd::OnMesh(NavAgentId id) const {
  return Get(id) && Agent(id.index).state == DT_CROWDAGENT_STATE_WALKING;
}

glm::vec3 NavCrowd::SteeringTarget(NavAgentId id) const {
  if (!Get(id)) return glm::vec3(0.0f);
  const dtCrowdAgent* ag = &Agent(id.index);
  return ag->ncorners > 0 ? G(ag->cornerVerts) : G(ag->npos);
}

}  // namespace engine
