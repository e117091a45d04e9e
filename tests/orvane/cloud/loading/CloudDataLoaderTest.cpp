/*
 * Checks how the loader gathers up to three documents into one report, either over the in-process
 * backend or with the gate closed and the readers' handlers called by hand. ConnectAndHold
 * connects and then stops the traffic; Answer and Refuse then play the backend's part in an order
 * the test picks. A load ends with one success after its last document or with one error at its
 * first failure, and the tests check that later answers, repeated answers and those of a replaced
 * load add nothing.
 */
#include <algorithm>
#include <array>

#include "LoadingFixture.hpp"

namespace orvane::cloud::test {
namespace {

using Type = CloudResult::CloudResultType;

enum class Doc { ABTest, Global, Player };

constexpr const char* kGlobalAnswer =
    R"({"status":200,"data":{"entityListCount":1,"entityList":[{"entityId":"g-1","data":{"doc":"global"}}]}})";
constexpr const char* kABTestAnswer =
    R"({"status":200,"data":{"entityListCount":1,"entityList":[{"entityId":"a-1","data":{"doc":"abtest"}}]}})";
constexpr const char* kPlayerAnswer =
    R"({"status":200,"data":{"entityType":"playerSave","data":{"doc":"save"}}})";

class CloudDataLoaderTest : public LoadingTest {
 protected:
  // Connected, with the gate closed: the loads' own requests stay held while
  // the test answers them in the order it chooses.
  void ConnectAndHold() {
    // Connecting has to come first, since a closed gate would hold the connection's own packets
    // too.
    ASSERT_TRUE(Connect().Succeeded());
    gate_->Close();
  }
  // Calls the reader's success handler directly on the test's thread, so the document counts as
  // arrived when this returns and no frame is needed.
  void Answer(Doc doc) {
    switch (doc) {
      case Doc::ABTest:
        return abTestReader_->OnSuccess_EntityListRead(kABTestAnswer);
      case Doc::Global:
        return globalReader_->OnSuccess_EntityListRead(kGlobalAnswer);
      case Doc::Player:
        return playerReader_->OnSuccess_ReadPlayerEntity(kPlayerAnswer);
    }
  }
  // Fails a read the same way. The reason code goes into the text as well, so 40301 gives "refused
  // 40301" and a test can tell whose failure was reported.
  void Refuse(Doc doc, int reasonCode) {
    const std::string text = "refused " + std::to_string(reasonCode);
    switch (doc) {
      case Doc::ABTest:
        return abTestReader_->OnError_EntityListRead(400, reasonCode, text);
      case Doc::Global:
        return globalReader_->OnError_EntityListRead(400, reasonCode, text);
      case Doc::Player:
        return playerReader_->OnError_ReadPlayerEntity(400, reasonCode, text);
    }
  }
  // Lets the held requests through; their answers must change nothing more.
  void ReleaseAndSettle(const Loaded& r) {
    // Opening releases the real requests. If r has already reported, Wait skips its loop and just
    // steps its three closing frames, in which a second report would show.
    gate_->Open();
    Wait(r);
  }
};

TEST_F(CloudDataLoaderTest, EachLoadCombinationHandsOverItsDocumentsInTheFixedOrder) {
  SavePlayer(kSave);
  enum class Load { PlayerData, GlobalConfig, ConfigAndPlayerData };
  struct Case {
    const char* name;
    Load load;
    bool abTest, expectPlayer, expectGlobal;
  };
  const Case cases[] = {
      {"player save", Load::PlayerData, false, true, false},
      {"global", Load::GlobalConfig, false, false, true},
      {"global and split tests", Load::GlobalConfig, true, false, true},
      {"global and save", Load::ConfigAndPlayerData, false, true, true},
      {"all three", Load::ConfigAndPlayerData, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_shared<Loaded>();
    switch (c.load) {
      case Load::PlayerData:
        loader_->CloudLoadPlayerData(Ok(r), Err(r));
        break;
      case Load::GlobalConfig:
        loader_->CloudLoadGlobalConfig(Ok(r), Err(r), c.abTest);
        break;
      case Load::ConfigAndPlayerData:
        loader_->CloudLoadConfigAndPlayerData(Ok(r), Err(r), c.abTest);
        break;
    }
    Wait(*r);
    ASSERT_EQ(r->successes, 1);
    ASSERT_TRUE(r->errors.empty()) << r->errors[0].ToString();
    // A document that was not asked for must arrive as a default Json, not as a leftover of an
    // earlier case on the same loader.
    EXPECT_EQ(r->playerSave, c.expectPlayer ? ParsedJson(kSave) : text::Json());
    EXPECT_EQ(r->globalConfig, c.expectGlobal ? ShippedGlobalConfig() : text::Json());
    EXPECT_EQ(r->abTestConfig, c.abTest ? ShippedSplitTests() : text::Json());
  }
}

TEST_F(CloudDataLoaderTest, ALoadConnectsFirstAndFailsWithTheConnectionsResultWithoutReading) {
  auto connected = std::make_shared<Loaded>();
  loader_->CloudLoadGlobalConfig(Ok(connected), Err(connected), true);
  Wait(*connected);
  EXPECT_EQ(connected->successes, 1);
  EXPECT_EQ(Status().State(), AuthenticationState::Anonymous);

  NewClient(gate_);  // a restart, unauthenticated
  internet_.reachable = false;
  // The gate is the same one as before the restart, so its count already includes the first load's
  // reads; only a difference matters.
  const int readsBefore = gate_->Reads();
  auto failed = std::make_shared<Loaded>();
  loader_->CloudLoadConfigAndPlayerData(Ok(failed), Err(failed), true);
  Wait(*failed);
  EXPECT_EQ(failed->successes, 0);
  ASSERT_EQ(failed->errors.size(), 1u);
  EXPECT_EQ(failed->errors[0].type, Type::InternetConnection);
  EXPECT_EQ(gate_->Reads(), readsBefore);
}

TEST_F(CloudDataLoaderTest, AnswersInAnyOrderReportOnceAfterTheLast) {
  ConnectAndHold();
  // Starts in ascending enum order, because next_permutation walks upwards and returns false after
  // the last arrangement. From another start some of the 3! = 6 orders would be left out.
  std::array<Doc, 3> order{Doc::ABTest, Doc::Global, Doc::Player};
  do {
    SCOPED_TRACE(::testing::Message() << "order " << int(order[0]) << int(order[1]) << int(order[2]));
    auto r = std::make_shared<Loaded>();
    loader_->CloudLoadConfigAndPlayerData(Ok(r), Err(r), true);
    Answer(order[0]);
    Answer(order[1]);
    // Two of three answers must not complete the load. From the second round on this also shows
    // that the previous round's answers are not counted.
    EXPECT_FALSE(r->Done());
    Answer(order[2]);
    EXPECT_EQ(r->successes, 1);
    EXPECT_EQ(r->playerSave, ParsedJson(R"({"doc":"save"})"));
    EXPECT_EQ(r->globalConfig, ParsedJson(R"({"doc":"global"})"));
    EXPECT_EQ(r->abTestConfig, ParsedJson(R"({"doc":"abtest"})"));
    Answer(order[0]);  // a second answer to a read
    EXPECT_EQ(r->successes, 1);
    EXPECT_TRUE(r->errors.empty());
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(CloudDataLoaderTest, OnlyTheFirstFailureIsReportedAndLaterAnswersChangeNothing) {
  struct Step {
    Doc doc;
    int refusal;  // 0: answered
  };
  struct Case {
    std::vector<Step> steps;
    int reported;
  };
  // In the first row the failure of Global is final and two good answers after it bring no
  // success. In the second three reads fail and 40302, the first, is reported. In the third the
  // player's read was already answered, so its 40305 is ignored and Global's 40306 ends the load.
  const Case cases[] = {
      {{{Doc::Global, 40301}, {Doc::Player, 0}, {Doc::ABTest, 0}}, 40301},
      {{{Doc::ABTest, 40302}, {Doc::Global, 40303}, {Doc::Player, 40304}}, 40302},
      {{{Doc::Player, 0}, {Doc::ABTest, 0}, {Doc::Player, 40305}, {Doc::Global, 40306}}, 40306},
  };
  ConnectAndHold();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    auto r = std::make_shared<Loaded>();
    loader_->CloudLoadConfigAndPlayerData(Ok(r), Err(r), true);
    for (const Step& s : c.steps) s.refusal ? Refuse(s.doc, s.refusal) : Answer(s.doc);
    EXPECT_EQ(r->successes, 0);
    ASSERT_EQ(r->errors.size(), 1u);
    EXPECT_EQ(r->errors[0].code, c.reported);
    EXPECT_EQ(r->errors[0].message, "refused " + std::to_string(c.reported));
  }
  auto last = std::make_shared<Loaded>();
  loader_->CloudLoadGlobalConfig(Ok(last), Err(last), false);
  // Refused by hand while the real request is still held. When the gate opens, the backend's good
  // answer comes in after the failure and must not turn into a success.
  Refuse(Doc::Global, 40307);
  ReleaseAndSettle(*last);
  EXPECT_EQ(last->successes, 0);
  EXPECT_EQ(last->errors.size(), 1u);
}

TEST_F(CloudDataLoaderTest, ResponsesWithoutExactlyOneDocumentAreFailuresOfTheirRead) {
  struct Case {
    Doc doc;
    const char* response;
  };
  // A list with no entity, with two, with one that has no entityId, or null in place of the list
  // fails its read. The player's answer needs the inner data, and a truncated text fails although
  // the save inside it is complete.
  const Case cases[] = {
      {Doc::Global, R"({"data":{"entityList":[]}})"},
      {Doc::Global, R"({"data":{"entityList":[{"entityId":"1","data":{}},{"entityId":"2","data":{}}]}})"},
      {Doc::ABTest, R"({"data":{"entityList":[{"data":{}}]}})"},
      {Doc::ABTest, R"({"data":{"entityList":null}})"},
      {Doc::Global, R"({"data":null})"},
      {Doc::Global, "not json"},
      {Doc::Player, R"({"data":null})"},
      {Doc::Player, R"({"data":{"entityType":"playerSave"}})"},
      {Doc::Player, R"({"data":{"data":{"doc":"save"}})"},  // truncated
  };
  ConnectAndHold();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.response);
    auto r = std::make_shared<Loaded>();
    loader_->CloudLoadConfigAndPlayerData(Ok(r), Err(r), true);
    if (c.doc == Doc::Player)
      playerReader_->OnSuccess_ReadPlayerEntity(c.response);
    else
      (c.doc == Doc::Global ? static_cast<ConfigEntityReader*>(globalReader_) : abTestReader_)
          ->OnSuccess_EntityListRead(c.response);
    // All three documents were asked for, yet the one bad answer ends the load at once, with the
    // other two still out and no frame run.
    ASSERT_EQ(r->errors.size(), 1u);
    EXPECT_EQ(r->successes, 0);
    const CloudResult& e = r->errors[0];
    if (c.doc == Doc::Player) {
      EXPECT_EQ(e.type, Type::PlayerDataLoadFailed);
      EXPECT_EQ(e.message, "Player data Parsing failed");
      EXPECT_EQ(e.code, 0);
    } else {
      EXPECT_EQ(e.type, Type::CloudBackendInternal);
      EXPECT_EQ(e.message, "Invalid data response: ");
      EXPECT_EQ(e.code, 6600001);
    }
  }
  EXPECT_TRUE(log_.Contains("Invalid Global config READ JSON: not json EXCEPTION:"));
  EXPECT_TRUE(log_.Contains("Invalid PlayerData  READ JSON: "));
}

TEST_F(CloudDataLoaderTest, ABackendWithoutTheDocumentsAndAPlayerWithoutASaveFailOnce) {
  StartService();  // nothing seeded
  // The transport keeps a weak reference to the service it was made with, so the new service needs
  // a new gate. Storing it in gate_ lets the fixture's destructor open the right one.
  NewClient(gate_ = std::make_shared<GatedTransport>(service_));
  auto global = std::make_shared<Loaded>();
  loader_->CloudLoadGlobalConfig(Ok(global), Err(global), false);
  Wait(*global);
  ASSERT_EQ(global->errors.size(), 1u);
  EXPECT_EQ(global->errors[0].code, CloudResult::InvalidDataResponseCode);
  EXPECT_EQ(global->successes, 0);

  auto save = std::make_shared<Loaded>();
  loader_->CloudLoadPlayerData(Ok(save), Err(save));
  Wait(*save);
  ASSERT_EQ(save->errors.size(), 1u);
  EXPECT_EQ(save->errors[0].type, Type::PlayerDataLoadFailed);
  EXPECT_EQ(save->successes, 0);
}

// A login with reload starts a new load while the previous one's reads are
// still out: the previous reads' answers (the profile before the login) must
// not reach the new load.
TEST_F(CloudDataLoaderTest, AReplacedLoadsLateAnswersAreDropped) {
  SavePlayer(R"({"profile":"before"})");
  gate_->Close();
  auto replaced = std::make_shared<Loaded>();
  loader_->CloudLoadConfigAndPlayerData(Ok(replaced), Err(replaced), true);
  WaitHeld();  // the first load's reads are out
  // Over the first save, version 1.
  client_->UpdatePlayerEntity(config_->playerDataEntityName, R"({"profile":"after"})",
                              config_->playerDataEntityACL, 1, {}, {});
  auto current = std::make_shared<Loaded>();
  loader_->CloudLoadPlayerData(Ok(current), Err(current));
  gate_->Open();
  Wait(*current);
  // Being replaced is no failure: the first load gets neither callback.
  EXPECT_FALSE(replaced->Done());
  ASSERT_EQ(current->successes, 1);
  EXPECT_TRUE(current->errors.empty());
  EXPECT_EQ(current->playerSave, ParsedJson(R"({"profile":"after"})"));
  // This load asked for the save alone, so a config here could come only from the replaced load's
  // reads.
  EXPECT_EQ(current->globalConfig, text::Json());
  EXPECT_EQ(current->abTestConfig, text::Json());
}

}  // namespace
}  // namespace orvane::cloud::test
