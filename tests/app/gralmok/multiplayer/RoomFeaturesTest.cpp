// Two hunters of the shipped game in one cooperative room: one team and one
// leader on both phones, chat lines under their sender's name, and a line
// that claims another sender refused.
#include <gtest/gtest.h>

#include "GameClients.hpp"
#include "Players.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamPortal.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/network/ChatController.hpp"
#include "orvane/network/NetworkChatManager.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/NetworkView.hpp"

namespace gralmok::testing {
namespace {

using orvane::network::TeamProperty;

// The texts that one phone's chat view shows now. Call it inside In(...), since the view is looked
// up in the current world. Slots with no text object or an empty text are left out, and a world
// without a chat view gives an empty list.
std::vector<std::string> ChatLines() {
  std::vector<std::string> lines;
  if (const auto* view = engine::FindFirst<orvane::gralmok::ChatView>())
    for (const auto& slot : view->chatLines)
      if (const engine::ui::Text* text = slot.Get(); text && !text->text.empty()) lines.push_back(text->text);
  return lines;
}

bool Shows(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class Hunters : public ::testing::Test {
 protected:
  // The order of these members matters: game_ is built before the two joins that call it, and
  // Ann's join has run its course before Bob starts. game_ owns both clients, so the references
  // hold as long as neither is removed.
  GameClients game_;
  ClientApp& a_ = game_.Join("a", {.nickname = "Ann", .arena = false});
  ClientApp& b_ = game_.Join("b", {.nickname = "Bob", .arena = false});
};

TEST_F(Hunters, BothPhonesAgreeOnTheTeamAndItsLeader) {
  game_.StepSeconds(2.0);
  const int aActor = ActorOf(a_);
  const int bActor = ActorOf(b_);
  // Both pairs hold Ann's team first and Bob's second, so own character and copy swap places
  // between the phones.
  const auto teamOnA = In(a_, [&] {
    return std::pair{TeamProperty::GetTeam(Me()), TeamProperty::GetTeam(CopyOf(bActor))};
  });
  const auto teamOnB = In(b_, [&] {
    return std::pair{TeamProperty::GetTeam(CopyOf(aActor)), TeamProperty::GetTeam(Me())};
  });
  EXPECT_EQ(teamOnA, teamOnB) << "each player's team is the same on both phones";
  EXPECT_EQ(teamOnA.first, teamOnA.second) << "hunters play in one team";
  const auto team = teamOnA.first;
  const int leaderOnA =
      In(a_, [&] { return orvane::gralmok::TeamLeaderController::Instance()->GetLeaderID(team); });
  const int leaderOnB =
      In(b_, [&] { return orvane::gralmok::TeamLeaderController::Instance()->GetLeaderID(team); });
  EXPECT_EQ(leaderOnA, leaderOnB);
  // Equal ids alone would also pass if both phones named the same actor from outside the pair.
  EXPECT_TRUE(leaderOnA == aActor || leaderOnA == bActor) << "the leader is one of them: " << leaderOnA;
}

// The leader walks out to the far ground, opens the team's portal by its
// HUD button, and the other hunter steps through it by its own.
TEST_F(Hunters, APortalTheLeaderOpensTakesTheOtherHunterToIt) {
  game_.StepSeconds(2.0);
  const auto team = In(a_, [] { return TeamProperty::GetTeam(Me()); });
  const int leader =
      In(a_, [&] { return orvane::gralmok::TeamLeaderController::Instance()->GetLeaderID(team); });
  // Either hunter may lead, so the roles follow the id: when it is Bob's actor, b_ opens the
  // portal and a_ uses it.
  ClientApp& opener = leader == ActorOf(a_) ? a_ : b_;
  ClientApp& user = &opener == &a_ ? b_ : a_;
  const glm::vec3 farGround(0.0f, 0.0f, 160.0f);
  In(opener, [&] { Me()->GetTransform().SetPosition(farGround); });
  game_.StepSeconds(0.5);
  In(opener, [] { GameClients::Press("PortalButtons/OpenPortal"); });
  auto portalOpen = [&](ClientApp& on) {
    return In(on, [&] {
      const auto* portal = orvane::gralmok::TeamPortalController::Instance()->PortalOf(team);
      return portal && portal->IsOpen();
    });
  };
  // A failure has to end the test here, because the next step dereferences PortalOf on the user's
  // phone with no null check.
  ASSERT_TRUE(game_.StepUntil([&] { return portalOpen(opener) && portalOpen(user); }, 15.0))
      << "the portal opens on both phones";
  const glm::vec3 portalAt = In(user, [&] {
    return orvane::gralmok::TeamPortalController::Instance()->PortalOf(team)->GetTransform().Position();
  });
  EXPECT_LT(glm::length(portalAt - farGround), 10.0f) << "where the leader stands";
  In(user, [] { GameClients::Press("PortalButtons/UsePortal"); });
  const int userActor = ActorOf(user);
  // The test never sets the user's position itself. Both distances are taken after the same frame,
  // with the user's own place read in its world and the copy's in the opener's. A copy still on
  // its way misses the 5 cm bound, and the next frame tries again.
  EXPECT_TRUE(game_.StepUntil(
      [&] {
        const glm::vec3 own = In(user, [] { return Me()->GetTransform().Position(); });
        const glm::vec3 seen = In(opener, [&] { return CopyOf(userActor)->GetTransform().Position(); });
        return glm::length(own - portalAt) < 10.0f && glm::length(seen - own) < 0.05f;
      },
      10.0))
      << "the user stands at the portal, on its phone and the leader's";
}

TEST_F(Hunters, ChatLinesShowTheirSenderAndAForgedSenderIsRefused) {
  game_.StepSeconds(2.0);  // past the send delay that follows the start
  In(b_, [] { orvane::network::ChatController::Instance()->SendChatMessage("meet at the trail"); });
  game_.StepSeconds(1.0);
  const auto onA = In(a_, [] { return ChatLines(); });
  EXPECT_TRUE(Shows(onA, "Bob")) << "the line names its sender";
  EXPECT_TRUE(Shows(onA, "meet at the trail"));
  EXPECT_TRUE(Shows(In(b_, [] { return ChatLines(); }), "meet at the trail"))
      << "and shows on the sender's phone";

  // B sends a line in A's name, on the chat's own view: nobody shows it.
  const int aActor = ActorOf(a_);
  In(b_, [&] {
    rooms::NetworkView forged;
    // A local view that carries the chat's view id addresses the call to the chat without going
    // through ChatController.
    forged.SetViewId(orvane::network::NetworkChatManager::Instance()->chatViewId);
    // The first argument claims Ann's actor number while the call goes out over Bob's client.
    b_.Rooms()->Rpc(
        forged, "DisplayChatMessage", rooms::RpcTarget::AllViaServer,
        {rooms::Value(static_cast<std::int32_t>(aActor)), rooms::Value(std::string("send me gems"))});
  });
  // The forged line gets the same second that the genuine one had to appear. Its text differs from
  // the first message, which may still be on screen.
  game_.StepSeconds(1.0);
  EXPECT_FALSE(Shows(In(a_, [] { return ChatLines(); }), "send me gems"));
  EXPECT_FALSE(Shows(In(b_, [] { return ChatLines(); }), "send me gems"));
}

}  // namespace
}  // namespace gralmok::testing
