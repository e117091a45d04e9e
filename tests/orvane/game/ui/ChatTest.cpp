/*
 * Checks chat from the typed letter to the coloured line on screen, first between three simulated
 * phones, then on the mediator and the keyboard alone. A line leaves the KeyboardStringBuilder on
 * OK, passes the ChatController and NetworkChatManager into the room, and ends in the ChatView
 * that each world's ChatMediator writes to, where the tests read it. Each phone has its own world,
 * so code that types, sets a team or builds objects opens a World::Scope on it first. Room traffic
 * takes time, so tests send, step the harness and only then look.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/ui/ChatCanvasController.hpp"
#include "orvane/game/ui/ChatMediator.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/game/ui/KeyboardStringBuilder.hpp"
#include "orvane/network/ChatController.hpp"
#include "orvane/network/NetworkChatManager.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using network::TeamProperty;

// The same on all three phones, so a call made on one phone's view finds its counterpart on the
// others.
constexpr int kChatViewId = 2;

// One phone's chat: keyboard, panel, controller, transport and view, as the
// arena holds them.
struct Chat {
  KeyboardStringBuilder* keyboard = nullptr;
  ChatView* view = nullptr;
  network::NetworkChatManager* transport = nullptr;
};

class ChatTest : public ::testing::Test {
 protected:
  ChatTest() {
    for (auto* phone : {&a_, &b_, &c_}) {
      engine::World::Scope scope(*phone->world);
      chats_.push_back(MakeChat());
      EXPECT_TRUE(h_.Connect(*phone));
    }
    // Bob and Carol join by name, so the room has to exist before they try; each step is awaited
    // before the next.
    a_->CreateRoom("arena", {});
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    for (auto* phone : {&b_, &c_}) {
      (*phone)->JoinRoom("arena");
      EXPECT_TRUE(h_.StepUntil([&] { return (*phone)->InRoom(); }));
    }
    h_.StepSeconds(0.2);
    // The room's traffic from here on as a phone network carries it.
    rooms::FaultDef faults;
    faults.latency = 0.1;
    faults.loss = 0.1;
    // Set only once all three are in the room, so connecting and joining run without faults. The
    // half-second waits in the tests have to leave time for the delay and for lost messages.
    h_.Net().SetFaults(faults);
  }

  // Slots without a font size, so lines carry no size tags.
  static void AddSlots(ChatView& view, int count) {
    for (int i = 0; i < count; ++i) {
      auto* slot = engine::Object::Create("line")->AddComponent<engine::ui::Text>();
      slot->fontSize = 0;
      view.chatLines.emplace_back(slot);
    }
  }

  // The caller must have the phone's scope open, as the objects and the mediator are those of the
  // current world.
  static Chat MakeChat() {
    Chat chat;
    engine::Object* ui = engine::Object::Create("ChatCanvas");
    chat.keyboard = ui->AddComponent<KeyboardStringBuilder>();
    auto* panel = ui->AddComponent<ChatCanvasController>();
    chat.view = ui->AddComponent<ChatView>();
    AddSlots(*chat.view, 6);
    ChatMediator::Instance()->chat = chat.view;
    engine::Object* transportObject = engine::Object::Create("Chat");
    // Kept inactive until the keyboard, the panel and the view id are set, so that neither
    // component wakes half wired.
    transportObject->SetActive(false);
    auto* controller = transportObject->AddComponent<network::ChatController>();
    controller->stringBuilder.Set(chat.keyboard);
    controller->chatCanvasController.Set(panel);
    chat.transport = transportObject->AddComponent<network::NetworkChatManager>();
    chat.transport->chatViewId = kChatViewId;
    transportObject->SetActive(true);
    return chat;
  }

  void Type(roomstest::TestClient& phone, const std::string& line) {
    engine::World::Scope scope(*phone.world);
    Chat& chat = ChatOf(phone);
    // One key press per byte, so lines typed here must be plain ASCII; a two-byte letter would
    // arrive in halves.
    for (const char c : line) chat.keyboard->AddChar(std::string(1, c));
    chat.keyboard->AddSpecialKey(SpecialKey::ok);
  }
  void SetTeam(roomstest::TestClient& phone, Team team) {
    engine::World::Scope scope(*phone.world);
    TeamProperty::SetTeam(phone->LocalPlayer(), team);
  }
  // Relies on the constructor filling chats_ in the order a_, b_, c_.
  Chat& ChatOf(roomstest::TestClient& phone) { return chats_[&phone == &a_ ? 0 : &phone == &b_ ? 1 : 2]; }
  std::size_t LinesOf(roomstest::TestClient& phone) {
    // newestLine is an index and -1 while the view is empty, so adding one gives 0 lines. It
    // stands for a count only while the lines fit the six slots.
    return static_cast<std::size_t>(ChatOf(phone).view->newestLine + 1);
  }
  std::string LineOf(roomstest::TestClient& phone, int slot) {
    return ChatOf(phone).view->chatLines[slot]->text;
  }
  std::string LastLineOf(roomstest::TestClient& phone) {
    const int newest = ChatOf(phone).view->newestLine;
    return newest < 0 ? std::string() : LineOf(phone, newest);
  }

  // Must be declared before the clients, which are references obtained from it.
  roomstest::Harness h_;
  roomstest::TestClient& a_ = h_.AddClient("alice");
  roomstest::TestClient& b_ = h_.AddClient("bob");
  roomstest::TestClient& c_ = h_.AddClient("carol");
  std::vector<Chat> chats_;
};

TEST_F(ChatTest, ALineReachesTheSendersTeamOnlyAndTheSenderThroughTheServer) {
  SetTeam(a_, Team::red);
  SetTeam(b_, Team::red);
  SetTeam(c_, Team::blue);
  // The teams travel as player properties and have to reach the other phones before the line does.
  h_.StepSeconds(0.5);
  Type(a_, "hello");
  h_.StepSeconds(0.5);
  const std::string line =
      "<b><color=#00FF60>alice: </color></b><color=#FFF8E3>hello</color><b><color=#FFFFFF></color></b>";
  EXPECT_EQ(LastLineOf(a_), line);
  EXPECT_EQ(LastLineOf(b_), line);
  EXPECT_EQ(LinesOf(c_), 0u);
}

TEST_F(ChatTest, WithoutTeamsEveryoneSeesEveryLine) {
  // No team has been set, so all three players count as teamless.
  Type(c_, "hi all");
  h_.StepSeconds(0.5);
  for (auto* phone : {&a_, &b_, &c_}) EXPECT_EQ(LinesOf(*phone), 1u) << (*phone)->LocalActor();
}

TEST_F(ChatTest, AReceivedLineIsCutToTheKeyboardsLimitAndMalformedCallsAreDropped) {
  logging::Capture log;
  {
    engine::World::Scope scope(*b_.world);
    rooms::NetworkView* view = b_->FindView(kChatViewId);
    ASSERT_NE(view, nullptr);
    const rooms::Value me(static_cast<std::int32_t>(b_->LocalActor()));
    const rooms::Value other(static_cast<std::int32_t>(a_->LocalActor()));
    const std::string longLine = std::string(40, 'x') + "\xC3\xA9";
    std::string accented;  // 29 letters then a two-byte one that must stay whole
    for (int i = 0; i < 29; ++i) accented += 'y';
    // The first thirty letters take 31 bytes, so a cut at 30 bytes would split the accented one.
    // The two z are over the limit.
    accented += "\xC3\xA9zz";
    // The first two calls are valid and carry the sender's own actor number. The other three are
    // to be dropped: no text, a name in place of the number, and a number that belongs to another
    // player.
    for (const rooms::Value::Array& args :
         {rooms::Value::Array{me, rooms::Value(longLine)}, rooms::Value::Array{me, rooms::Value(accented)},
          rooms::Value::Array{me}, rooms::Value::Array{rooms::Value("bob"), rooms::Value("x")},
          rooms::Value::Array{other, rooms::Value("pretending to be alice")}})
      view->Rpc(network::NetworkChatManager::kDisplayChatMessage, rooms::RpcTarget::AllViaServer, args);
  }
  h_.StepSeconds(0.5);
  ASSERT_EQ(LinesOf(c_), 2u);
  const std::string lines[] = {LineOf(c_, 0), LineOf(c_, 1)};
  // The brackets on both sides fix the length: with a 31st letter the text would not be found.
  EXPECT_NE(lines[0].find(">" + std::string(30, 'x') + "<"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(">" + std::string(29, 'y') + "\xC3\xA9<"), std::string::npos) << lines[1];
  // A lower bound, since a bad call goes to more than one phone and each may log it.
  EXPECT_GE(log.Count("DisplayChatMessage from actor"), 3u);
}

TEST_F(ChatTest, ATeamIsSentOnlyWhenItChangesAndAnUnknownOrMistypedOneIsNone) {
  SetTeam(a_, Team::red);
  h_.StepSeconds(0.5);
  const std::size_t changes = a_.rec.playerChanges.size();
  // The team it already has: the count of property changes has to stay as it was.
  SetTeam(a_, Team::red);
  h_.StepSeconds(0.5);
  EXPECT_EQ(a_.rec.playerChanges.size(), changes);
  EXPECT_EQ(TeamProperty::GetTeam(b_->FindPlayer(a_->LocalActor())), Team::red);
  // The first value is a byte that stands for no team, the second has the wrong type. They are
  // stored directly, past SetTeam, as another client could do.
  for (const rooms::Value& stored : {rooms::Value(std::uint8_t{3}), rooms::Value(std::int32_t{1})}) {
    b_->SetPlayerProperties(b_->LocalActor(), {{"T", stored}});
    h_.StepSeconds(0.5);
    EXPECT_EQ(TeamProperty::GetTeam(a_->FindPlayer(b_->LocalActor())), Team::none) << stored.ToString();
  }
  // A null player reads as teamless and is not followed.
  EXPECT_EQ(TeamProperty::GetTeam(static_cast<const rooms::Player*>(nullptr)), Team::none);
}

// The world's mediator writing into a view of one slot without font size.
ChatMediator* MediatorWithOneSlot(engine::ui::Text*& slot) {
  auto* view = engine::Object::Create("view")->AddComponent<ChatView>();
  slot = engine::Object::Create("line")->AddComponent<engine::ui::Text>();
  slot->fontSize = 0;
  // With a single slot a new line has nowhere else to go, so the slot's text is the line sent
  // last.
  view->chatLines.emplace_back(slot);
  ChatMediator* mediator = ChatMediator::Instance();
  mediator->chat = view;
  return mediator;
}

TEST(ChatMediatorTest, NamesAreShortenedAndColouredByTeamOnlyInPlayerAgainstPlayerRooms) {
  // Ten units fit. A longer name keeps seven and gains three dots: abcdefghijk has 11 and becomes
  // abcdefg... In the last row the seventh unit would be the first half of the emoji, so the cut
  // falls before it and six letters stay.
  const struct {
    const char* name;
    const char* prepared;
  } names[] = {{"", ": "},
               {"abcdefghij", "abcdefghij: "},
               {"abcdefghijk", "abcdefg...: "},
               // Counted in 16-bit units: an accented letter is one, an emoji two.
               {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9: "},
               {"abcd\xF0\x9F\x98\x80"
                "efgh",
                "abcd\xF0\x9F\x98\x80"
                "efgh: "},
               {"abcdef\xF0\x9F\x98\x80xyz", "abcdef...: "}};
  for (const auto& n : names) EXPECT_EQ(ChatMediator::PreparePlayerName(n.name), n.prepared);

  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::Text* slot = nullptr;
  ChatMediator* mediator = MediatorWithOneSlot(slot);
  // In coop the team is ignored and red still gives green. A teamless player in pvp gets the same
  // green, unlike in the feed lines of the next test.
  const struct {
    GameMode mode;
    Team team;
    const char* color;
  } colours[] = {{GameMode::coop, Team::red, "00FF60"},
                 {GameMode::pvp, Team::red, "F80707"},
                 {GameMode::pvp, Team::blue, "00AEFF"},
                 {GameMode::pvp, Team::none, "00FF60"}};
  for (const auto& c : colours) {
    GameModeManager::Instance()->SetGameMode(c.mode);
    mediator->SendChatData("n", "m", c.team);
    // rfind with position 0 can match only at the start, so this compares just the opening tag
    // with the name's colour.
    EXPECT_EQ(slot->text.rfind(std::string("<b><color=#") + c.color, 0), 0u) << slot->text;
  }
}

TEST(ChatMediatorTest, FeedLinesColourTeamlessPlayersRedInArenaAndTypedTextIsFilteredAndShownAsText) {
  engine::test::TempDataDir dir;
  // The word list is written and the data root set before the mediator is first used, so the
  // filter finds this list.
  dir.Write("BadWords/en.txt", "bad\n");
  engine::World world;
  engine::Resources::Of(world).SetDataRoot(dir.Root());
  engine::World::Scope scope(world);
  engine::ui::Text* slot = nullptr;
  ChatMediator* mediator = MediatorWithOneSlot(slot);

  // The second row is the special one: a teamless player in pvp is shown in the red of the red
  // team. In coop the blue team's colour is not used.
  const struct {
    GameMode mode;
    Team team;
    bool joined;
    const char* line;
  } feeds[] = {
      {GameMode::coop, Team::blue, true,
       "<b><color=#00FF60>ann</color></b><b><color=#FFC300>  joined "
       "game</color></b><b><color=#FFFFFF></color></b>"},
      {GameMode::pvp, Team::none, false,
       "<b><color=#F80707>ann</color></b><b><color=#FFC300>  left "
       "game</color></b><b><color=#FFFFFF></color></b>"},
      {GameMode::pvp, Team::red, true,
       "<b><color=#F80707>ann</color></b><b><color=#FFC300>  joined "
       "game</color></b><b><color=#FFFFFF></color></b>"},
      {GameMode::pvp, Team::blue, false,
       "<b><color=#00AEFF>ann</color></b><b><color=#FFC300>  left "
       "game</color></b><b><color=#FFFFFF></color></b>"},
  };
  for (const auto& f : feeds) {
    GameModeManager::Instance()->SetGameMode(f.mode);
    mediator->SendFeedData("ann", f.team, f.joined);
    EXPECT_EQ(slot->text, f.line);
  }

  GameModeManager::Instance()->SetGameMode(GameMode::coop);
  EXPECT_EQ(mediator->FilterBadWords("so bad"), "so ***");
  // The name is cut like any other, to "<size=9" and three dots. Strip takes away the mediator's
  // own tags, and the typed ones survive it, which shows that they were written as text.
  mediator->SendChatData("<size=90>ann", "a bad <color=red>day", Team::none);
  EXPECT_EQ(engine::ui::RichText::Strip(slot->text), "<size=9...: a *** <color=red>day")
      << "markup a player typed styles nothing";
  mediator->SendFeedData("<b>ann", Team::none, true);
  EXPECT_EQ(engine::ui::RichText::Strip(slot->text), "<b>ann  joined game");
}

TEST(KeyboardStringBuilderTest, TheLineHoldsAtMostTheLimitAndOkHandsItOutAndStartsANewOne) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* keyboard = engine::Object::Create("keyboard")->AddComponent<KeyboardStringBuilder>();
  std::vector<std::string> submitted;
  keyboard->OnSubmit.Add([&](const std::string& line) { submitted.push_back(line); });
  // Five more than the limit of 30; the extra letters are ignored and the first ones kept.
  for (int i = 0; i < 35; ++i) keyboard->AddChar("k");
  EXPECT_EQ(keyboard->TypedText(), std::string(30, 'k'));
  keyboard->AddSpecialKey(SpecialKey::del);
  // After the deletion 29 letters are left, and this one makes 30 in 31 bytes. The k that follows
  // is refused, so the limit counts letters and not bytes.
  keyboard->AddChar("\xC3\xA9");
  keyboard->AddChar("k");
  keyboard->AddSpecialKey(SpecialKey::ok);
  // Nothing was typed since the first OK, so the empty second line shows that the buffer was
  // emptied, and that an empty line is handed out too.
  keyboard->AddSpecialKey(SpecialKey::ok);
  ASSERT_EQ(submitted.size(), 2u);
  EXPECT_EQ(submitted[0], std::string(29, 'k') + "\xC3\xA9");
  EXPECT_EQ(submitted[1], "");
}

}  // namespace
}  // namespace orvane::gralmok
