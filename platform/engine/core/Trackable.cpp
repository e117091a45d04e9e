#include "engine/core/Trackable.hpp"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> gNextInstanceId{1};  // ids only; no state is shared through it
}

Trackable::Trackable() : id_(gNextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}

Trackable::~Trackable() { MarkDestroyed(); }

void detail::FreeLife(LifeBlock* b) { delete b; }

LifeBlock* Trackable::AcquireLife() const {
  if (!life_) {
    life_ = new LifeBlock;
    life_->refs = 1;  // held by this until destroyed
    life_->alive = alive_;
  }
  return life_;
}

void Trackable::MarkDestroyed() {
  alive_ = false;
  if (life_) {
    life_->alive = false;
    detail::Release(life_);
    life_ = nullptr;
  }
}

}  // namespace engine
