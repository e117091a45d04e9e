/*
 * Keeps two maps in step under one mutex: user id to holder and key, and key back to user id. Take
 * fills both and Release clears both. A takeover from another host also queues the old peer for
 * that host, which collects it through TakeStale after seeing the generation change.
 */
#include "rooms/ConnectedUsers.hpp"

namespace rooms {

std::size_t ConnectedUsers::AddHost() {
  std::lock_guard<std::mutex> lock(mutex_);
  stale_.emplace_back();
  return hosts_++;
}

ConnectedUsers::Claim ConnectedUsers::Take(const std::string& userId, Holder holder, const std::string& key,
                                           const std::string& proof, Holder* stale) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, added] = byId_.try_emplace(userId);
  Claim claim = Claim::Granted;
  if (!added) {
    // An empty proof is refused before the comparison, so it cannot match even a holder whose key
    // is empty.
    if (proof.empty() || proof != it->second.key) return Claim::Taken;
    claim = Claim::Resumed;
    const Holder old = it->second.holder;
    if (stale) *stale = old;
    // Another host closes its own connection on its next turn.
    if (old.host != holder.host && old.host < stale_.size()) {
      stale_[old.host].push_back(old.peer);
      staleGeneration_.fetch_add(1, std::memory_order_release);
    }
    // The old key goes before the entry is overwritten, or IdOfKey would still resolve it.
    idByKey_.erase(it->second.key);
  }
  it->second = Entry{holder, key};
  idByKey_[key] = userId;
  return claim;
}

std::string ConnectedUsers::IdOfKey(const std::string& key) const {
  if (key.empty()) return {};
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = idByKey_.find(key);
  return it == idByKey_.end() ? std::string() : it->second;
}

bool ConnectedUsers::Contains(const std::string& userId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return byId_.count(userId) != 0;
}

void ConnectedUsers::Release(const std::string& userId, Holder holder) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byId_.find(userId);
  // After a takeover the old connection's late Release no longer matches the holder, so the new
  // one keeps the id.
  if (it == byId_.end() || it->second.holder.host != holder.host || it->second.holder.peer != holder.peer)
    return;
  idByKey_.erase(it->second.key);
  byId_.erase(it);
}

void ConnectedUsers::TakeStale(std::size_t host, std::vector<PeerId>& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (host >= stale_.size()) return;
  out.insert(out.end(), stale_[host].begin(), stale_[host].end());
  stale_[host].clear();
}

}  // namespace rooms
