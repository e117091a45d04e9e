#include "orvane/cloud/backend/CloudLoginSource.hpp"

#include "engine/core/World.hpp"

namespace orvane::cloud {

namespace {
struct Slot {
  CloudLoginSource* installed = nullptr;
};
}  // namespace

CloudLoginSource* CloudLoginSource::Current() {
  engine::World* world = engine::World::Current();
  Slot* slot = world ? world->FindService<Slot>() : nullptr;
  return slot ? slot->installed : nullptr;
}

void CloudLoginSource::Install(CloudLoginSource* source) {
  engine::World::Get().Service<Slot>().installed = source;
}

}  // namespace orvane::cloud
