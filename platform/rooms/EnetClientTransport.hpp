#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "rooms/Transport.hpp"

struct _ENetHost;
struct _ENetPeer;

namespace rooms {

// The client's side of the UDP transport; see EnetServerTransport.
class EnetClientTransport final : public ClientTransport {
 public:
  // To host:port, from the local address `bindHost` (empty: the one the
  // system picks for the route).
  EnetClientTransport(const std::string& host, std::uint16_t port, const std::string& bindHost = "");
  ~EnetClientTransport() override;

  bool Poll(TransportEvent& out) override;
  void Send(Channel channel, const std::uint8_t* data, std::size_t size) override;
  void Flush() override;
  void Disconnect() override;

  // Opens transports to "host:port" addresses, from `bindHost` as above.
  static ClientConnector Connector(const std::string& bindHost = "");

 private:
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool acquired_ = false;
  bool connected_ = false;
  bool failed_ = false;
  bool reported_ = false;
};

}  // namespace rooms
