// The network error questions: the popup per kind of error and its answers.
#include <gtest/gtest.h>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/ui/NetworkErrorPopupController.hpp"

namespace popuptest {
namespace {

using orvane::network::NetworkErrorType;

class NetworkErrorPopupTest : public ::testing::Test {
 protected:
  NetworkErrorPopupTest() { stage_.AddNetworkPopups(); }
  NetworkErrorPopupController& Popups() { return *NetworkErrorPopupController::Instance(); }
  QueryPopup* Query(const std::string& type) {
    return dynamic_cast<QueryPopup*>(stage_.creator->GetPopupWithType(type));
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  PopupStage stage_;
};

TEST_F(NetworkErrorPopupTest, EachKindAsksWithItsPopup) {
  const PopupNameMap& map = stage_.Map();
  const std::pair<NetworkErrorType, const std::string*> rows[] = {
      {NetworkErrorType::Disconnected, &map.RoomDisconnectedErrorQuery()},
      {NetworkErrorType::ConnectionFailed, &map.RoomConnectionErrorQuery()},
      {NetworkErrorType::RoomFull, &map.RoomFullErrorQuery()},
      {NetworkErrorType::RoomDoesNotExist, &map.RoomConnectionErrorQuery()},
      {NetworkErrorType::RoomCreationError, &map.RoomConnectionErrorQuery()},
      {static_cast<NetworkErrorType>(9), &map.CustomQuery()},
  };
  for (const auto& [kind, type] : rows) {
    SCOPED_TRACE(*type);
    Popups().ShowNetworkErrorQueryPopup(kind, "", nullptr, nullptr, nullptr);
    QueryPopup* query = Query(*type);
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->isShown);
    EXPECT_EQ(query->descriptionField->text, "template question") << "no description keeps the popup's text";
    EXPECT_TRUE(query->closeButton->GetObject().ActiveSelf());
    PopupStage::Press(query->okButton);
    EXPECT_FALSE(query->isShown) << "without an OK action OK only closes";
  }
}

TEST_F(NetworkErrorPopupTest, AnswersRunTheirActionsOnce) {
  int ok = 0, no = 0, closed = 0;
  auto ask = [&] {
    Popups().ShowNetworkErrorQueryPopup(
        NetworkErrorType::RoomFull, "The room is full. Retry?", [&] { ++ok; }, [&] { ++closed; },
        [&] { ++no; });
    return Query(stage_.Map().RoomFullErrorQuery());
  };
  QueryPopup* query = ask();
  EXPECT_EQ(query->descriptionField->text, "The room is full. Retry?");
  PopupStage::Press(query->okButton);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(query->isShown);
  ask();
  PopupStage::Press(query->noButton);
  EXPECT_EQ(no, 1);
  ask();
  PopupStage::Press(query->closeButton);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ok + no, 2) << "closing answers neither";
}

TEST_F(NetworkErrorPopupTest, InformationPopupSaysTheKindUnlessTold) {
  CustomInfoPopup* info =
      dynamic_cast<CustomInfoPopup*>(stage_.creator->GetPopupWithType(stage_.Map().CustomInfoPopupType()));
  Popups().ShowSimpleLoading();
  int confirmed = 0;
  Popups().ShowNetworkErrorInfoPopup(
      NetworkErrorType::RoomCreationError, "", [&] { ++confirmed; }, nullptr);
  EXPECT_TRUE(info->isShown);
  EXPECT_FALSE(stage_.creator->GetPopupWithType(stage_.Map().SimpleLoading())->isShown);
  EXPECT_EQ(info->descriptionField->text,
            NetworkErrorPopupController::InfoText(NetworkErrorType::RoomCreationError));
  PopupStage::Press(info->okButton);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(info->isShown);
  Popups().ShowNetworkErrorInfoPopup(NetworkErrorType::RoomFull, "Try later.", nullptr, nullptr);
  EXPECT_EQ(info->descriptionField->text, "Try later.");
}

}  // namespace
}  // namespace popuptest
