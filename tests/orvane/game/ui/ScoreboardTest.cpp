// A scoreboard tab over six players of one team: rows in rank order, the
// local player in its own row when it ranks among the shown.
#include <gtest/gtest.h>

#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/ui/ScoreboardCoopTabMediator.hpp"
#include "orvane/game/ui/ScoreboardPvPTabMediator.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Builds a row with the parts the tab writes to. The rank's StatView sits on a child object, apart
// from the score's, which is on the row itself. The caller must have a world scope open.
ScoreboardEntryView* Row(const std::string& name, engine::Object* parent) {
  engine::Object* o = engine::Object::Create(name);
  o->GetTransform().SetParent(&parent->GetTransform());
  auto* row = o->AddComponent<ScoreboardEntryView>();
  row->scoreView = engine::Ref<StatView>(o->AddComponent<StatView>());
  engine::Object* rank = engine::Object::Create("rank");
  rank->GetTransform().SetParent(&o->GetTransform());
  row->rankView = engine::Ref<StatView>(rank->AddComponent<StatView>());
  row->nameText = engine::Ref<engine::ui::Text>(o->AddComponent<engine::ui::Text>());
  engine::Object* content = engine::Object::Create("content");
  content->GetTransform().SetParent(&o->GetTransform());
  row->content = engine::Ref<engine::Object>(content);
  return row;
}

class ScoreboardTest : public ::testing::Test {
 protected:
  ScoreboardTest() {
    // The order of entry matters: p1 becomes the local player, and equal scores are ranked by
    // actor number, so p3 comes before p4.
    for (const char* name : {"p1", "p2", "p3", "p4", "p5", "p6"}) phones_.push_back(&room_.Enter(name));
    engine::World::Scope scope(*local().world);
    engine::Object* tab = engine::Object::Create("RedTab");
    // Inactive until the team and all entries are assigned, so the tab never builds itself from
    // half-filled fields.
    tab->SetActive(false);
    tab_ = tab->AddComponent<ScoreboardPvPTabMediator>();
    tab_->team = Team::red;
    layout_ = engine::Object::Create("Rows");
    mine_ = Row("mine", layout_);
    tab_->myPlayerEntry = engine::Ref<ScoreboardEntryView>(mine_);
    // The inner emplace_back returns the pointer just stored, so one statement puts the same row
    // into the fixture's list and into the tab's entries.
    for (const char* name : {"row0", "row1", "row2"})
      tab_->otherPlayerEntries.emplace_back(others_.emplace_back(Row(name, layout_)));
    tab->SetActive(true);
  }
  TestClient& local() { return *phones_[0]; }
  // What the layout shows from the top: "name:rank:score" of each shown row
  // with a player, "-" for a shown empty row.
  std::vector<std::string> Shown() {
    engine::World::Scope scope(*local().world);
    std::vector<std::string> shown;
    // Walks the children in sibling order, which is the order on screen. An inactive object takes
    // no place and is skipped, while an active object whose row is not Active() is a visible gap.
    // This is how a test sees that the local row was moved between the others.
    for (std::size_t i = 0; i < layout_->GetTransform().ChildCount(); ++i) {
      engine::Transform* child = layout_->GetTransform().Child(i);
      if (!child->GetObject().ActiveSelf()) continue;
      auto* row = child->GetObject().GetComponent<ScoreboardEntryView>();
      if (!row->Active()) {
        shown.push_back("-");
        continue;
      }
      shown.push_back(row->nameText->text + ":" + std::to_string(static_cast<int>(row->rankView->Value())) +
                      ":" + std::to_string(static_cast<int>(row->scoreView->Value())));
    }
    return shown;
  }

  teamstest::TeamsRoom room_{GameMode::coop};
  std::vector<TestClient*> phones_;
  ScoreboardPvPTabMediator* tab_ = nullptr;
  engine::Object* layout_ = nullptr;
  ScoreboardEntryView* mine_ = nullptr;
  std::vector<ScoreboardEntryView*> others_;
};

TEST_F(ScoreboardTest, TheBestThreeInRankOrderWithTheLocalRowOnlyWhenItRanksAmongThem) {
  // Equal scores: the lower actor number first.
  const int scores[] = {10, 40, 55, 55, 5, 0};
  // The ranking becomes p3 and p4 with 55, p2 with 40 and p1 with 10. The local player is fourth,
  // so its row is hidden and the three other rows fill the places.
  for (std::size_t i = 0; i < phones_.size(); ++i) room_.SetScore(*phones_[i], scores[i]);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"p3:1:55", "p4:2:55", "p2:3:40"}))
      << "the local player fourth";

  // With 50 the local player passes p2's 40. Its own row takes the third place and one of the
  // other rows is hidden, so the count stays at three.
  room_.SetScore(local(), 50);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"p3:1:55", "p4:2:55", "p1:3:50"})) << "the local player third";

  room_.SetScore(local(), 60);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"p1:1:60", "p3:2:55", "p4:3:55"})) << "the local player first";
}

TEST_F(ScoreboardTest, RowsWithoutAPlayerKeepTheirPlaceEmpty) {
  // Leaves p1 and p2 in the room. The unsigned index stops at 2 and so never wraps below zero.
  for (std::size_t i = 5; i >= 2; --i) room_.Leave(*phones_[i]);
  room_.SetScore(*phones_[1], 7);
  // The local row is used: the last other row makes room for it.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"p2:1:7", "p1:2:0", "-"}));
}

TEST_F(ScoreboardTest, TheCooperativeTabListsEveryoneAndRebuildsOnScoresJoinsAndLeaders) {
  engine::World::Scope scope(*local().world);
  engine::Object* tab = engine::Object::Create("CoopTab");
  tab->SetActive(false);
  auto* coop = tab->AddComponent<ScoreboardCoopTabMediator>();
  engine::Object* rows = engine::Object::Create("CoopRows");
  // Two rows more than there are players; names() skips those without a player. This tab is given
  // no row of its own for the local player, so p1 appears among the others.
  for (int i = 0; i < 8; ++i) coop->otherPlayerEntries.emplace_back(Row("row", rows));
  tab->SetActive(true);
  auto names = [&] {
    std::string shown;
    for (const auto& row : coop->otherPlayerEntries)
      if (row->GetObject().ActiveSelf() && row->Active()) shown += row->nameText->text + " ";
    return shown;
  };
  // No scores are set yet, so the tie leaves the players in actor order.
  EXPECT_EQ(names(), "p1 p2 p3 p4 p5 p6 ") << "every player of the room, whatever the team";
  room_.SetScore(*phones_[4], 9);
  EXPECT_EQ(names(), "p5 p1 p2 p3 p4 p6 ") << "a score change re-sorts at once";
  room_.Leave(*phones_[5]);
  EXPECT_EQ(names(), "p5 p1 p2 p3 p4 ") << "a player who leaves is dropped";

  // A marker in the first row: without a rebuild the list would begin with "stale" instead of p5.
  coop->otherPlayerEntries[0]->nameText->text = "stale";
  // Only the event is raised, with no leader and no change of score or players, so the rebuild can
  // have no other cause.
  TeamLeaderController::Instance()->LeaderChanged.Invoke(Team::red, nullptr);
  EXPECT_EQ(names(), "p5 p1 p2 p3 p4 ") << "a change of leader rebuilds the tab";
}

}  // namespace
}  // namespace orvane::gralmok
