#pragma once
// The user ids connected to one server, over all the hosts it runs on. An
// id is one connection whatever host it came in on, and a reconnect that
// proves it is the connection that holds the id (by the resume key that
// connection was welcomed with) takes the id over from it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "rooms/Transport.hpp"

namespace rooms {

class ConnectedUsers {
 public:
  // A connection of one host.
  struct Holder {
    std::size_t host = 0;
    PeerId peer = 0;
  };
  enum class Claim : std::uint8_t {
    Granted,  // the id was free and is the connection's now
    Taken,    // another connection holds it
    Resumed,  // the connection that held it was this one's stale self: it is handed over
  };

  // A number for a host of the server, for the calls below.
  std::size_t AddHost();

  // Gives `userId` to the connection, welcomed with `key`. When another
  // connection holds it, it is handed over only when `proof` is that
  // connection's key; the stale holder is then in `stale`. One of the
  // caller's host is the caller's to close; one of another host waits for
  // that host's TakeStale.
  Claim Take(const std::string& userId, Holder holder, const std::string& key, const std::string& proof,
             Holder* stale);
  // The user id whose connection was welcomed with `key`; empty if none is.
  std::string IdOfKey(const std::string& key) const;
  bool Contains(const std::string& userId) const;
  // The connection gives its id back; nothing when the id has moved on.
  void Release(const std::string& userId, Holder holder);

  // Whether stale connections of some host wait to be closed: a cheap look
  // for every turn of a host's loop.
  std::uint64_t StaleGeneration() const { return staleGeneration_.load(std::memory_order_acquire); }
  // Hands the host the connections of its own to close, as their ids moved.
  void TakeStale(std::size_t host, std::vector<PeerId>& out);

 private:
  struct Entry {
    Holder holder;
    std::string key;
  };
  mutable std::mutex mutex_;
  std::size_t hosts_ = 0;
  std::unordered_map<std::string, Entry> byId_;
  std::unordered_map<std::string, std::string> idByKey_;
  std::vector<std::vector<PeerId>> stale_;  // by host
  std::atomic<std::uint64_t> staleGeneration_{0};
};

}  // namespace rooms
