// The nickname field, the name check and the rate of name updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/customization/CustomizationSceneController.hpp"
#include "orvane/game/customization/NameUpdateController.hpp"
#include "orvane/game/customization/NicknameController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {
namespace {

// A random name is "Player" plus eight digits, 6 + 8 = 14 characters, as in "Player00421337". The
// size is tested first, so begin() + 6 is within the string by the time the digits are scanned.
bool IsRandomName(const std::string& name) {
  return name.size() == 14 && name.rfind("Player", 0) == 0 &&
         std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class NicknameTest : public ::testing::Test {
 protected:
  // The tests write the saved name here before Build() and read it back afterwards, so it must be
  // the same setup the controllers use.
  static PlayerSetup& PlayerChoices() {
    return *PlayerSaveManager::Instance()->GetMainPlayerRPGController().GetPlayerSetup();
  }
  // The scene controller with the nickname field under it, as the scene has them.
  void Build(const std::string& fieldText = "") {
    engine::Object* root = engine::Object::Create("Customization");
    // The root stays inactive while components are added and wired, so the nickname controller
    // cannot start before it has its field and scene controller. Activating the root at the end
    // starts it, and tests read the result without stepping a frame.
    root->SetActive(false);
    scene_ = root->AddComponent<CustomizationSceneController>();
    engine::Object* o = engine::Object::Create("Nickname");
    o->GetTransform().SetParent(&root->GetTransform());
    field_ = o->AddComponent<engine::ui::InputField>();
    field_->SetTextWithoutNotify(fieldText);
    nick_ = o->AddComponent<NicknameController>();
    nick_->inputField = field_;
    nick_->customSceneController = scene_;
    root->SetActive(true);
  }
  // Keys go in one at a time, so the filter meets each character as it would during typing,
  // whereas SetText hands it a whole string.
  void Type(const std::string& keys) {
    for (char c : keys) field_->AppendText(std::string(1, c));
  }
  NameUpdateController& Updates() { return *scene_->NameUpdateController(); }
  // Time moves in steps of 50 s, so a duration is rounded up to the next multiple of 50: 1150 s
  // takes 23 steps and 350 s takes 7.
  void StepSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += 50.0f) world_.Step(50.0f);
  }

  engine::World world_;
  // The scope must come after world_: members are built in order and destroyed in reverse, so it
  // never outlives its world.
  engine::World::Scope scope_{world_};
  CustomizationSceneController* scene_ = nullptr;
  engine::ui::InputField* field_ = nullptr;
  NicknameController* nick_ = nullptr;
};

TEST_F(NicknameTest, TypingKeepsAsciiLettersDigitsAndSpaces) {
  PlayerChoices().SetName("Anna");
  Build();
  field_->SetText("");
  Type("ab_c!d");
  EXPECT_EQ(field_->GetText(), "abcd");
  // In UTF-8 the ë is two bytes, and neither is an ASCII letter, so both go and "Zo 42" is left.
  field_->SetText("Zoë 42");
  EXPECT_EQ(field_->GetText(), "Zo 42") << "an accented letter goes too";
  // Filtering changes only the field; the nickname and the setup are checked after the edit has
  // ended.
  field_->EndEdit();
  EXPECT_EQ(nick_->nickname, "Zo 42");
  EXPECT_EQ(PlayerChoices().Name(), "Zo 42");
}

TEST_F(NicknameTest, RejectedNamesBecomeRandomOnes) {
  PlayerChoices().SetName("Anna");
  Build();
  struct Case {
    const char* typed;
    bool kept;
  };
  // The shortest accepted name has three characters: "ab" fails and "abc" passes. Three spaces are
  // long enough but still refused, and a forbidden word is also found behind another word.
  for (const Case& c : {Case{"ab", false}, Case{"   ", false}, Case{"", false}, Case{"Bob wichser", false},
                        Case{"abc", true}, Case{"Bob the wolf", true}}) {
    field_->SetText(c.typed);
    field_->EndEdit();
    if (c.kept) {
      EXPECT_EQ(nick_->nickname, c.typed);
    } else {
      EXPECT_TRUE(IsRandomName(nick_->nickname)) << "'" << c.typed << "' gave " << nick_->nickname;
    }
    EXPECT_EQ(field_->GetText(), nick_->nickname);
    EXPECT_EQ(PlayerChoices().Name(), nick_->nickname);
  }
}

TEST_F(NicknameTest, TheSavedNameIsCheckedWhenTheSceneStarts) {
  struct Case {
    const char* saved;
    bool kept;
  };
  for (const Case& c : {Case{"", false}, Case{"wichser", false}, Case{"Anna", true}}) {
    // The name is saved before Build(), because the check runs as the scene starts. The template
    // text in the field must give way to the saved or random name.
    PlayerChoices().SetName(c.saved);
    Build("template text");
    if (c.kept)
      EXPECT_EQ(field_->GetText(), c.saved);
    else
      EXPECT_TRUE(IsRandomName(field_->GetText())) << c.saved;
    EXPECT_EQ(PlayerChoices().Name(), field_->GetText());
  }
}

TEST_F(NicknameTest, ElevenNamesGoAtOnceThenTheRateLimitHolds) {
  Build();
  NameUpdateController& u = Updates();
  const int first = u.nameUpdatesCount;  // the start sent the field's name
  // The start's own update counts towards the eleven. If it sent one, first is 1 and the loop
  // sends Name1 to Name10.
  for (int i = first; i < 11; ++i) scene_->SetPlayerName("Name" + std::to_string(i));
  EXPECT_EQ(u.nameUpdatesCount, 11);
  scene_->SetPlayerName("Twelfth");
  EXPECT_EQ(u.nameUpdatesCount, 11) << "refused";
  EXPECT_EQ(PlayerChoices().Name(), "Twelfth") << "a refused name stays in the setup";

  // 1150 s is short of the 1200 s pause, and also of the 11 × 300 = 3300 s the average rule asks
  // for. The later call comes 2350 s after the first update, still under 3300 s, so the pause
  // alone lets it through.
  StepSeconds(1150.0f);
  scene_->SetPlayerName("StillTooSoon");
  EXPECT_EQ(u.nameUpdatesCount, 11) << "each refused call moves the last call";
  StepSeconds(1200.0f);
  scene_->SetPlayerName("AfterAPause");
  EXPECT_EQ(u.nameUpdatesCount, 12) << "1200 s since the last call";
}

TEST_F(NicknameTest, AverageSpacingSinceTheFirstUpdateAlsoAllowsAName) {
  Build();
  NameUpdateController& u = Updates();
  for (int i = u.nameUpdatesCount; i < 11; ++i) scene_->SetPlayerName("Name" + std::to_string(i));
  // Calls every 1000 s never pause 1200 s; 11 × 300 s after the first one opens.
  for (int i = 0; i < 3; ++i) {
    StepSeconds(1000.0f);
    scene_->SetPlayerName("Try" + std::to_string(i));
    EXPECT_EQ(u.nameUpdatesCount, 11) << i;
  }
  // The refused calls came at 1000, 2000 and 3000 s, all below 3300 s. This one comes at 3350 s,
  // only 350 s after the last call, so it passes by the average and not by a pause.
  StepSeconds(350.0f);
  scene_->SetPlayerName("Spaced");
  EXPECT_EQ(u.nameUpdatesCount, 12);
}

TEST_F(NicknameTest, WithTheCloudOnTheNameTheBackendHoldsSendsNothing) {
  auto* features = common::CommonDataHolder::Instance()->GetConfig<cloud::CloudFeaturesConfig>();
  ASSERT_NE(features, nullptr);
  // The switch and the backend's name are set before Build(), since the start already tries to
  // send the saved name.
  features->enableCloudConnect = true;
  cloud::CloudBackendPlayerState::Instance()->playerName = "Anna";
  PlayerChoices().SetName("Anna");
  Build();
  EXPECT_EQ(Updates().nameUpdatesCount, 0);
  EXPECT_FLOAT_EQ(Updates().firstUpdateTime, -1.0f) << "the counters do not move";
  // A name that differs from the backend's is sent, which shows that the equal name was the reason
  // for the silence before.
  scene_->SetPlayerName("Berta");
  EXPECT_EQ(Updates().nameUpdatesCount, 1);
}

}  // namespace
}  // namespace orvane::gralmok
