/*
 * Checks how a character is put together and found again: its component cache, the registry of
 * caches, its handles, the factory and initializer, and the activator that switches its parts.
 * Most tests build characters by hand through the fixture, while those about stored content
 * instantiate templates read from JSON. The cache is the common thread: it decides who is a player
 * and who is owned here, and the registry sorts characters by those answers at the end of a frame.
 * Tests of the registry therefore have to pass a frame between making a character and looking for
 * it in a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Renderer.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterActivator.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::common {
namespace {

// An activator whose verdict the test sets through answer. The macro names the base as well, so
// the base's own fields, such as affectedObjects, can be read from a template together with
// answer.
class SwitchableTest : public CharacterActivator {
 public:
  bool answer = true;
  bool CheckActive() override { return answer; }
  ENGINE_FIELDS_WITH_BASE(SwitchableTest, CharacterActivator, answer)
};
// Registering the type lets a template name it in its component list.
ENGINE_TYPE(SwitchableTest);
ENGINE_COMPONENT(SwitchableTest);

// A template read from its stored form, as the game's content is.
std::shared_ptr<engine::Template> TemplateOf(const char* json) {
  auto t = std::make_shared<engine::Template>();
  engine::ReadContext ctx;
  // A failed read marks the test as failed but still returns the template, so a caller may go on
  // with a partly filled one.
  EXPECT_TRUE(engine::Template::FillAsset(*t, nlohmann::json::parse(json), ctx));
  return t;
}

class CharactersTest : public ::testing::Test {
 protected:
  CharactersTest() : scope_(world_) {}
  // The info and the view are added before the cache, so both are there by the time the cache can
  // look for them.
  CharacterCache* Make(const std::string& name, bool animal, bool mine = true) {
    engine::Object* o = engine::Object::Create(name);
    if (animal) o->AddComponent<NPCInfo>();
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    if (!mine) view->SetOwner(2);  // without a room client this device owns what the room owns
    // IDs count up from 1001 in the order of the calls, so the third character made in a test has
    // 1003. Tests look characters up by these numbers, so inserting a Make shifts them.
    view->SetViewID(nextViewId_++);
    return o->AddComponent<NetworkCharacterCache>();
  }
  void Frame() { world_.Step(0.1f); }

  engine::World world_;
  engine::World::Scope scope_;
  int nextViewId_ = 1001;
};

TEST_F(CharactersTest, CacheRemembersMissesUntilRefreshAndForgetsDestroyedComponents) {
  CharacterCache* cache = Make("hero", false);
  EXPECT_EQ(cache->GetCachedComponent<HealthController>(), nullptr);
  auto* health = cache->GetObject().AddComponent<HealthController>();
  EXPECT_EQ(cache->GetCachedComponent<HealthController>(), nullptr) << "the miss is remembered";
  // Passing true makes the cache search again and replace the remembered miss, so the plain call
  // after it finds the component too.
  EXPECT_EQ(cache->GetCachedComponent<HealthController>(true), health);
  EXPECT_EQ(cache->GetCachedComponent<HealthController>(), health);
  engine::DestroyImmediate(health);
  // No refresh is needed in this direction: a destroyed component reads as null and not as a stale
  // pointer.
  EXPECT_EQ(cache->GetCachedComponent<HealthController>(), nullptr);
  EXPECT_EQ(cache->GetCachedComponent<IMovementController>(), nullptr);
}

TEST_F(CharactersTest, IdentityFollowsAnimalInfoAndOwnership) {
  struct Case {
    bool animal, mine, isPlayer, isMine, isMe;
  };
  // The fields are animal, mine, then the three expected answers. IsMe is true only when the
  // character is both a player and owned here, so an owned animal is mine without being me.
  for (const Case& c : {Case{false, true, true, true, true}, Case{false, false, true, false, false},
                        Case{true, true, false, true, false}, Case{true, false, false, false, false}}) {
    CharacterCache* cache = Make("c", c.animal, c.mine);
    EXPECT_EQ(cache->IsPlayer(), c.isPlayer);
    EXPECT_EQ(cache->IsMine(), c.isMine);
    EXPECT_EQ(cache->IsMe(), c.isMe);
  }
  // With no network view at all the character counts as owned here, which makes it me as well.
  engine::Object* offline = engine::Object::Create("offline");
  auto* plain = offline->AddComponent<NetworkCharacterCache>();
  EXPECT_TRUE(plain->IsMine() && plain->IsPlayer() && plain->IsMe());

  // The answer is the cache's: an animal whose info is gone reads as a
  // player from then on, and info added to one already asked about is not
  // seen until the cache looks again.
  CharacterCache* wolf = Make("wolf", true);
  // This question also makes the cache remember the info, which the steps after it depend on.
  ASSERT_FALSE(wolf->IsPlayer());
  engine::DestroyImmediate(wolf->GetObject().GetComponent<NPCInfo>());
  EXPECT_TRUE(wolf->IsPlayer()) << "its info destroyed";
  wolf->GetObject().AddComponent<NPCInfo>();
  EXPECT_TRUE(wolf->IsPlayer()) << "the miss is remembered";
  // The refresh is asked for the info type itself, the one IsPlayer goes by.
  EXPECT_NE(wolf->GetCachedComponent<NPCInfo>(true), nullptr);
  EXPECT_FALSE(wolf->IsPlayer()) << "found once the cache looked again";
}

TEST_F(CharactersTest, RegistryListsCharactersAtTheEndOfTheFrameWithCallbacksInOrder) {
  CharacterCaches* registry = CharacterCaches::Instance();
  // Kept as a reference across frames on purpose: the registry must change this same vector and
  // not swap in another, so that code holding the reference stays up to date.
  std::vector<CharacterCache*>& players = registry->PlayerCaches();
  std::vector<std::string> log;
  registry->OnMyCacheAdded.Add([&](CharacterCache* c) { log.push_back("my+ " + c->Name()); });
  registry->OnPlayerCacheAdded.Add([&](CharacterCache* c) { log.push_back("player+ " + c->Name()); });
  registry->OnNPCCacheAdded.Add([&](CharacterCache* c) { log.push_back("npc+ " + c->Name()); });
  registry->OnMyCacheRemoved.Add([&](CharacterCache* c) { log.push_back("my- " + c->Name()); });
  registry->OnPlayerCacheRemoved.Add([&](CharacterCache* c) { log.push_back("player- " + c->Name()); });

  CharacterCache* me = Make("me", false);
  CharacterCache* other = Make("other", false, false);
  CharacterCache* wolf = Make("wolf", true);
  EXPECT_TRUE(players.empty()) << "not before the end of the frame";
  Frame();
  // For an owned player the my callback runs before the player one. The second player belongs to
  // another owner and so gets no my entry.
  EXPECT_EQ(log, (std::vector<std::string>{"my+ me", "player+ me", "player+ other", "npc+ wolf"}));
  EXPECT_EQ(&registry->PlayerCaches(), &players);
  EXPECT_EQ(players, (std::vector<CharacterCache*>{me, other}));
  EXPECT_EQ(registry->NPCCaches(), std::vector<CharacterCache*>{wolf});
  // The registry sets the tag when it lists a character; Make sets none.
  EXPECT_EQ(me->GetObject().Tag(), "player");
  EXPECT_EQ(wolf->GetObject().Tag(), "npc");
  EXPECT_EQ(registry->GetPlayerCache(), me);
  EXPECT_EQ(registry->GetCacheByViewID(1003), wolf);
  EXPECT_EQ(registry->GetCacheByViewID(7), nullptr);

  log.clear();
  // Removal takes effect at once, without waiting for the end of the frame as adding does.
  me->GetObject().SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"my- me", "player- me"}));
  EXPECT_EQ(registry->GetPlayerCache(), nullptr);

  // Switched on and off again within one frame: no registration is left behind.
  me->GetObject().SetActive(true);
  // Switching the object on asks for a registration at the end of the frame, and disabling the
  // cache must withdraw it. Otherwise the frame would list a disabled character.
  me->SetEnabled(false);
  Frame();
  EXPECT_EQ(players, std::vector<CharacterCache*>{other});
}

TEST_F(CharactersTest, RegistryRemovesOnlyWhatItListedWhateverTheTagSaysNow) {
  CharacterCaches* registry = CharacterCaches::Instance();
  std::vector<std::string> log;
  registry->OnPlayerCacheRemoved.Add([&](CharacterCache* c) { log.push_back("player- " + c->Name()); });
  CharacterCache* me = Make("me", false);
  CharacterCache* other = Make("other", false, false);
  Frame();
  ASSERT_EQ(registry->PlayerCaches(), (std::vector<CharacterCache*>{me, other}));

  // A copy of a listed character carries its tag but was never listed itself.
  CharacterCache* copy = Make("copy", false, false);
  // The tag is set by hand and the cache is disabled before a frame passes, so the copy looks
  // listed without being so. Going by the tag would announce a removal that never had an addition.
  copy->GetObject().SetTag("player");
  copy->SetEnabled(false);
  EXPECT_TRUE(log.empty()) << "nothing was removed";

  // The game retags a listed character, then it goes away: it leaves the list.
  me->GetObject().SetTag("hero");
  engine::DestroyImmediate(&me->GetObject());
  EXPECT_EQ(log, std::vector<std::string>{"player- me"});
  EXPECT_EQ(registry->PlayerCaches(), std::vector<CharacterCache*>{other});
  EXPECT_EQ(registry->GetCacheByViewID(1001), nullptr);
}

TEST_F(CharactersTest, DisablingWithoutRegistryCreatesNone) {
  CharacterCache* cache = Make("early", false);
  cache->GetObject().SetActive(false);
  // Asked through hasInstance, since fetching the registry through Instance could itself bring one
  // into being.
  EXPECT_FALSE(CharacterCaches::hasInstance());
}

TEST_F(CharactersTest, HandlesUseTheFirstEntryOfAKind) {
  engine::Object* o = engine::Object::Create("h");
  auto* handles = o->AddComponent<HandleController>();
  engine::Object* a = engine::Object::Create("a");
  engine::Object* b = engine::Object::Create("b");
  EXPECT_EQ(handles->GetHandle(HandleType::Head), nullptr);
  handles->SetHandle(HandleType::Head, &a->GetTransform());
  EXPECT_EQ(handles->GetHandle(HandleType::Head), nullptr) << "an undeclared kind is not created";
  handles->AddHandle(HandleType::Head);
  // Two entries of the same kind are allowed. SetHandle fills the first of them, and the second is
  // then written directly with b, so getting a back shows which entry wins.
  handles->AddHandle(HandleType::Head);
  handles->SetHandle(HandleType::Head, &a->GetTransform());
  handles->handles[1].Transform = &b->GetTransform();
  EXPECT_EQ(handles->GetHandle(HandleType::Head), &a->GetTransform());
}

TEST_F(CharactersTest, FactoryBuildsTheModelAndAnnouncesTheData) {
  engine::Template core;
  core.Root().name = "Core";
  // The core is the part shared by characters: it brings a cache and an initializer but no model,
  // which comes from the data.
  core.Root().components.push_back({"CharacterCache", "", true, nlohmann::json::object()});
  core.Root().components.push_back({"CharacterInitializer", "", true, nlohmann::json::object()});
  auto model = std::make_shared<engine::Template>();
  model->Root().name = "Model";
  auto data = std::make_shared<SpecificCharacterData>();
  data->displayName = "Fox";
  data->characterModel = engine::AssetRef<engine::Template>(model);

  // Without a core there is nothing to build on, and the result is null.
  EXPECT_EQ(CharacterFactory::CreateCharacter(nullptr, data), nullptr);
  engine::Object* fox = nullptr;
  // Subscribing needs the initializer first: build, listen, then initialise again.
  fox = CharacterFactory::CreateCharacter(&core, data);
  ASSERT_NE(fox, nullptr);
  auto* initializer = fox->GetComponent<CharacterInitializer>();
  ASSERT_NE(initializer->ModelRoot(), nullptr);
  EXPECT_EQ(initializer->ModelRoot()->Parent(), &fox->GetTransform());
  bool sawModel = false;
  initializer->OnCharacterInitialized.Add([&](const std::shared_ptr<SpecificCharacterData>& d) {
    // Looked at inside the callback, because listeners may use the model right away: it has to
    // hang under the character before the event goes out.
    sawModel = initializer->ModelRoot() && initializer->ModelRoot()->Parent() == &fox->GetTransform() &&
               d->DisplayName() == "Fox";
  });
  initializer->Initialize(data);
  EXPECT_TRUE(sawModel);

  logging::Capture capture;
  // Null data ends in a log line and not in a crash.
  initializer->Initialize(nullptr);
  EXPECT_TRUE(capture.Contains("character data null"));

  auto copy = data->Clone();
  copy->displayName = "Other";
  EXPECT_EQ(data->DisplayName(), "Fox");
  // The clone has its own fields but shares the model asset, so changing the model through one
  // would show in the other.
  EXPECT_EQ(copy->CharacterModel().Get(), data->CharacterModel().Get());

  // A clone is a new asset: it must not pass for the stored one it came from.
  auto stored = engine::Resources::Load<SpecificCharacterData>("Characters/WolfData");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->ResourcePath(), "Characters/WolfData");
  EXPECT_TRUE(stored->Clone()->ResourcePath().empty());
  EXPECT_EQ(stored->Clone()->DisplayName(), "Wolf");
}

// Templates carry one mixed list; only its sorting at creation says which
// entries are switched as components and which as objects.
TEST_F(CharactersTest, ActivatorSortsTheTemplatesMixedListAndSwitchesAtItsPeriod) {
  // Has to be listening before the template is instantiated, as the list is sorted during creation
  // and the warning for null comes from there.
  logging::Capture capture;
  const auto tmpl = TemplateOf(R"({"name": "npc", "id": "root",
      "components": [{"type": "CharacterCache"}, {"type": "HealthController", "id": "health"},
                     {"type": "SwitchableTest", "fields": {"affectedObjects": ["health", "model", null]}}],
      "children": [{"name": "model", "id": "model"}]})");
  engine::Object* o = engine::Instantiate(*tmpl);
  ASSERT_NE(o, nullptr);
  auto* activator = o->GetComponent<SwitchableTest>();
  auto* health = o->GetComponent<HealthController>();
  engine::Object* child = &o->GetTransform().Child(0)->GetObject();
  // The three entries part ways: health names a component, model names a child object, and null
  // goes into neither list but leaves one warning.
  ASSERT_EQ(activator->SwitchedBehaviours().size(), 1u);
  EXPECT_EQ(activator->SwitchedBehaviours()[0].Get(), health);
  ASSERT_EQ(activator->SwitchedObjects().size(), 1u);
  EXPECT_EQ(activator->SwitchedObjects()[0].Get(), child);
  EXPECT_EQ(capture.Count(logging::Level::Warn, "Type: null not recognized."), 1u);

  Frame();
  EXPECT_TRUE(activator->isActive());
  activator->answer = false;
  // Three frames make 0.3 seconds and the old state still holds; three more make 0.6 and the
  // switch has happened. The activator asks CheckActive only once in a period that ends between
  // the two.
  Frame();
  Frame();
  Frame();
  EXPECT_TRUE(health->Enabled()) << "not before its period";
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(activator->isActive());
  EXPECT_FALSE(health->Enabled());
  EXPECT_FALSE(child->ActiveSelf());
  activator->answer = true;
  // Ten frames, a full second, cover at least one more check, so the child stays off because
  // forceInactive outweighs the answer and not because nobody asked.
  activator->forceInactive = true;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(child->ActiveSelf());
}

// The tint and the quality code read the list: a character whose template
// names none must still list its drawn parts (itself and its direct children).
TEST_F(CharactersTest, CacheCollectsRenderersOnlyWhenTheTemplateListsNone) {
  struct Case {
    const char* listed;
    std::vector<std::string> expected;
  };
  // With an empty list the root and its direct child body are collected, while eyes, a grandchild,
  // and empty, which has no renderer, are left out. With eyes listed, the list is taken as it is
  // and nothing is added to it.
  for (const Case& c : {Case{"[]", {"root", "body"}}, Case{R"(["eyes"])", {"eyes"}}}) {
    const std::string json = std::string(R"({"name": "root", "id": "root",
        "components": [{"type": "Renderer"}, {"type": "CharacterCache", "fields": {"mRenderers": )") +
                             c.listed + R"(}}],
        "children": [{"name": "body", "components": [{"type": "Renderer"}],
                      "children": [{"name": "eyes", "id": "eyes", "components": [{"type": "Renderer"}]}]},
                     {"name": "empty"}]})";
    engine::Object* o = engine::Instantiate(*TemplateOf(json.c_str()));
    std::vector<std::string> names;
    for (const auto& r : o->GetComponent<CharacterCache>()->Renderers()) names.push_back(r->Name());
    EXPECT_EQ(names, c.expected) << c.listed;
  }
}

}  // namespace
}  // namespace orvane::common
