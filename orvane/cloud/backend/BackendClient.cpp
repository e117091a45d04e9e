/*
 * Keeps a borrowed client pointer in a slot belonging to the current world, so each world has its
 * own; reading copes with a missing slot.
 */
#include "orvane/cloud/backend/BackendClient.hpp"

#include "engine/core/World.hpp"

namespace orvane::cloud {
namespace {
struct Slot {
  baas::Client* client = nullptr;
};
}  // namespace

baas::Client* BackendClient::Current() {
  Slot* slot = engine::World::Get().FindService<Slot>();
  return slot ? slot->client : nullptr;
}

void BackendClient::Install(baas::Client* client) { engine::World::Get().Service<Slot>().client = client; }

}  // namespace orvane::cloud
