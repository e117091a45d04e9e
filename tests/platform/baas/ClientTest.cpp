// The client's own rules, over a transport that the test controls.
#include "BackendFixture.hpp"
#include "baas/InProcessTransport.hpp"

namespace baas::test {
namespace {

// Passes packets to a real service, and can drop the first answers as lost.
class ScriptedTransport final : public Transport {
 public:
  explicit ScriptedTransport(std::shared_ptr<Service> s) : inner_(s) {}
  ExchangeResult Exchange(const Packet& packet, std::chrono::milliseconds timeout) override {
    packets.push_back(packet.messages.size());
    ExchangeResult r = inner_.Exchange(packet, timeout);  // the service does the work either way
    if (loseAnswers > 0) {
      --loseAnswers;
      return ExchangeResult{false, true, "answer lost", {}};
    }
    return r;
  }
  bool Blocking() const override { return false; }

  std::vector<std::size_t> packets;  // messages per packet sent
  int loseAnswers = 0;

 private:
  InProcessTransport inner_;
};

class ClientRules : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_unique<Backend>(Mode::InProcess, dir_.File("c.sqlite"));
    transport_ = std::make_shared<ScriptedTransport>(backend_->SharedService());
    ClientDef def;
    def.packetTimeoutsSeconds = {1, 1};
    client_ = std::make_unique<Client>(&world_, transport_, def, std::make_shared<MemoryKeyValueStore>());
  }
  std::shared_ptr<Outcome> Track() { return outs_.emplace_back(std::make_shared<Outcome>()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.01f);
  }

  TempDir dir_;
  std::unique_ptr<Backend> backend_;
  std::shared_ptr<ScriptedTransport> transport_;
  engine::World world_;
  std::unique_ptr<Client> client_;
  std::vector<std::shared_ptr<Outcome>> outs_;
};

TEST_F(ClientRules, CallsBeforeInitialiseFailAtTheNextFrame) {
  auto o = Track();
  client_->ReadServerTime(Player::Ok(o), Player::Fail(o));
  EXPECT_EQ(o->calls, 0);
  Frames(1);
  EXPECT_EQ(o->calls, 1);
  EXPECT_EQ(o->status, 400);
  EXPECT_TRUE(transport_->packets.empty());
}

TEST_F(ClientRules, BundlesFollowCloseBundleAndTheFrame) {
  client_->Initialize();
  auto a = Track();
  client_->AuthenticateAnonymous(true, Player::Ok(a), Player::Fail(a));
  auto b = Track();
  client_->ReadServerTime(Player::Ok(b), Player::Fail(b));
  client_->CloseBundle();
  auto c = Track();
  client_->ReadServerTime(Player::Ok(c), Player::Fail(c));
  Frames(3);
  EXPECT_EQ(transport_->packets, (std::vector<std::size_t>{2, 1}));
  for (auto& o : outs_) EXPECT_TRUE(o->ok && o->calls == 1) << o->text;
}

TEST_F(ClientRules, BadDocumentTextIsRefusedWithoutSending) {
  client_->Initialize();
  auto o = Track();
  client_->UpdatePlayerEntity("playerSave", "{\"a\":", "{}", -1, Player::Ok(o), Player::Fail(o));
  EXPECT_EQ(o->calls, 0);
  Frames(1);
  EXPECT_EQ(o->calls, 1);
  EXPECT_EQ(o->reasonCode, reason::kBadRequest);
  EXPECT_TRUE(transport_->packets.empty());
}

TEST_F(ClientRules, LostAnswerIsResentAndAppliedOnce) {
  client_->Initialize();
  auto a = Track();
  client_->AuthenticateAnonymous(true, Player::Ok(a), Player::Fail(a));
  Frames(1);
  ASSERT_TRUE(a->ok);
  transport_->loseAnswers = 1;
  auto inc = Track();
  client_->UpdatePlayerStatistics({{"games", "INC#1"}}, Player::Ok(inc), Player::Fail(inc));
  Frames(2);
  EXPECT_EQ(inc->calls, 1);
  ASSERT_TRUE(inc->ok) << inc->text;
  EXPECT_EQ(inc->Data()["statistics"]["games"], 1);
  EXPECT_EQ(transport_->packets.size(), 3u);

  // Every attempt lost: one failure with the network status.
  transport_->loseAnswers = 2;
  auto gone = Track();
  client_->UpdatePlayerStatistics({{"games", "INC#1"}}, Player::Ok(gone), Player::Fail(gone));
  Frames(2);
  EXPECT_EQ(gone->calls, 1);
  EXPECT_EQ(gone->status, status::kClientNetworkError);
  EXPECT_EQ(gone->reasonCode, reason::kNetworkTimeout);
}

TEST(ServiceLimits, DeeplyNestedRequestIsRefusedNotFollowed) {
  TempDir dir;
  Backend backend(Mode::InProcess, dir.File("n.sqlite"));
  std::string body = "{\"messages\":[{\"operation\":\"entity.updateSingleton\",\"data\":{\"data\":{\"a\":";
  body += std::string(500000, '[') + std::string(500000, ']') + "}}}]}";
  auto [status, text] = backend.Raw(body);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(ReadResponseParts(text).reasonCode, reason::kBadRequest);
}

}  // namespace
}  // namespace baas::test
