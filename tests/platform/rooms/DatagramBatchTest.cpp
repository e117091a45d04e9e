// What a server host's turn puts on the wire: the acknowledgement of what it
// read rides in the datagram of its answer, over UDP on the loopback
// interface.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "rooms/DatagramBatch.hpp"
#include "rooms/EnetServerTransport.hpp"

using namespace rooms;

namespace {

// A bare ENet client beside the server's transport, both pumped by hand.
struct Link {
  EnetServerTransport server{0, 16, "127.0.0.1"};
  ENetHost* client = nullptr;
  ENetPeer* toServer = nullptr;
  PeerId peer = 0;

  Link() {
    client = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = server.Port();
    toServer = enet_host_connect(client, &address, 2, 0);
  }
  ~Link() {
    if (client) enet_host_destroy(client);
  }
  // One server turn: everything read, `reply` to each message, one flush.
  std::vector<TransportEvent> Turn(const std::function<void(const TransportEvent&)>& reply = {}) {
    std::vector<TransportEvent> events;
    TransportEvent e;
    while (server.Poll(e)) {
      if (e.type == TransportEvent::Type::Connected) peer = e.peer;
      if (reply) reply(e);
      events.push_back(e);
    }
    server.Flush();
    return events;
  }
  // What the client received, after a moment for the datagrams to land.
  std::vector<std::vector<std::uint8_t>> ClientReads() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::vector<std::uint8_t>> out;
    ENetEvent ev;
    while (enet_host_service(client, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        out.emplace_back(ev.packet->data, ev.packet->data + ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
      }
    return out;
  }
  bool Connect() {
    for (int i = 0; i < 200 && (peer == 0 || toServer->state != ENET_PEER_STATE_CONNECTED); ++i) {
      ClientReads();
      Turn();
    }
    // The handshake's last acknowledgements settle.
    ClientReads();
    Turn();
    ClientReads();
    return peer != 0 && toServer->state == ENET_PEER_STATE_CONNECTED;
  }
};

}  // namespace

TEST(DatagramBatch, TheAcknowledgementOfAMessageRidesInTheDatagramOfItsAnswer) {
  struct Case {
    const char* what;
    bool reliableAsk;
    int answers;  // 0: none
    bool reliableAnswer;
    std::size_t answerBytes;
    std::uint32_t datagrams;  // that the client receives for the turn (0: not checked)
  };
  const Case cases[] = {
      {"a reliable question, a reliable answer", true, 1, true, 40, 1},
      {"a reliable question, an unreliable answer", true, 1, false, 40, 1},
      {"a reliable question, two answers", true, 2, true, 40, 1},
      {"a reliable question left unanswered: its acknowledgement alone", true, 0, true, 0, 1},
      {"an unreliable question: nothing to acknowledge", false, 1, true, 40, 1},
      {"an answer in fragments, each full", true, 1, true, 4000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    ASSERT_TRUE(link.server.Ok());
    ASSERT_TRUE(link.Connect());
    const std::string ask = "ask";
    enet_peer_send(link.toServer, c.reliableAsk ? 0 : 1,
                   enet_packet_create(ask.data(), ask.size(), c.reliableAsk ? ENET_PACKET_FLAG_RELIABLE : 0));
    enet_host_flush(link.client);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::uint32_t readBefore = link.client->totalReceivedPackets;
    const auto outBefore = link.server.Wire().out;
    std::vector<std::uint8_t> answer(c.answerBytes);
    for (std::size_t i = 0; i < answer.size(); ++i) answer[i] = static_cast<std::uint8_t>(i * 7);
    const auto events = link.Turn([&](const TransportEvent& e) {
      if (e.type != TransportEvent::Type::Received) return;
      for (int k = 0; k < c.answers; ++k)
        link.server.Send(e.peer, c.reliableAnswer ? Channel::Reliable : Channel::Unreliable, answer.data(),
                         answer.size());
    });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::string(events[0].data.begin(), events[0].data.end()), ask);
    const auto reads = link.ClientReads();
    ASSERT_EQ(reads.size(), static_cast<std::size_t>(c.answers));
    for (const auto& r : reads) EXPECT_EQ(r, answer);
    const std::uint32_t datagrams = link.client->totalReceivedPackets - readBefore;
    if (c.datagrams) {
      EXPECT_EQ(datagrams, c.datagrams);
    }
    // The server counts what left it, joined ones once.
    EXPECT_EQ(link.server.Wire().out - outBefore, datagrams);
    // The question was acknowledged: nothing of it is left to resend.
    EXPECT_TRUE(enet_list_empty(&link.toServer->sentReliableCommands));
  }
  // This process's ENet sends went through the batch at all.
  EXPECT_TRUE(DatagramBatch::InPlace());
}

TEST(DatagramBatch, AHostReadsEveryWaitingDatagramInOrderAcrossItsTurnsHoweverMany) {
  // Far more datagrams than one read of the socket takes, and than one
  // service of ENet reads.
  Link link;
  ASSERT_TRUE(link.server.Ok());
  ASSERT_TRUE(link.Connect());
  constexpr std::uint32_t kSent = 300;
  for (std::uint32_t n = 0; n < kSent; ++n) {
    enet_peer_send(link.toServer, 0, enet_packet_create(&n, sizeof n, ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(link.client);  // a datagram each
  }
  const std::uint64_t readBefore = link.server.Wire().in;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // A turn that stops after a few events, as a server under a flood does,
  // then the rest over the next turns, with the sleeps between them.
  std::vector<std::uint32_t> got;
  TransportEvent e;
  for (int i = 0; i < 3 && link.server.Poll(e); ++i) got.push_back(0);
  link.server.Flush();
  for (int turn = 0; turn < 5; ++turn) {
    link.server.Wait(1);
    for (const auto& ev : link.Turn()) {
      ASSERT_EQ(ev.data.size(), sizeof(std::uint32_t));
      std::uint32_t n = 0;
      std::memcpy(&n, ev.data.data(), sizeof n);
      got.push_back(n);
    }
  }
  ASSERT_EQ(got.size(), kSent);
  for (std::uint32_t i = 3; i < kSent; ++i) EXPECT_EQ(got[i], i);
  EXPECT_EQ(link.server.Wire().in - readBefore, kSent);
}
