#pragma once
#include <deque>
#include <limits>
#include <string>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"

namespace orvane::gralmok {

// Pools the animal records: released ones are queued and handed out again.
class VirtualNPCFactory : public common::SingletonBehaviour<VirtualNPCFactory> {
 public:
  VirtualNPCFactory() = default;
  VirtualNPCFactory(const VirtualNPCFactory& o) : SingletonBehaviour(o) {}
  VirtualNPCFactory& operator=(const VirtualNPCFactory&) { return *this; }

  // The oldest released record, or a new one, made new for the animal.
  virtual VirtualNPCPtr Acquire(const std::string& type, bool champion, float levelRoll);
  // The networked factory makes networked records.
  virtual VirtualNPCPtr CreateVirtualNPC() { return std::make_shared<VirtualNPC>(); }
  // Nothing is cleared here; Acquire does it.
  virtual void Release(VirtualNPCPtr npc);
  // How many more records Acquire can hand out now (the networked factory is
  // bounded by its free network ids).
  virtual std::size_t Capacity() const { return std::numeric_limits<std::size_t>::max(); }

  std::size_t ReleasedCount() const { return released_.size(); }

 private:
  std::deque<VirtualNPCPtr> released_;
};

}  // namespace orvane::gralmok
