/*
 * Tests single commands by calling Execute and StopAndReset on them directly, with no action or
 * manager in between. A test builds a character from just the components the command looks for,
 * sets the command's fields, executes it with params naming source and target, and then reads the
 * state of the components. Where a command works over time, the test steps the world by a counted
 * number of short frames, so expected values follow from frames times step. Several tests reset
 * the command and check again, to pin down what outlives it and what is taken back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"
#include "orvane/common/actions/AxisInputSwitchCommand.hpp"
#include "orvane/common/actions/CastObjectCommand.hpp"
#include "orvane/common/actions/ChangeCameraTargetCommand.hpp"
#include "orvane/common/actions/CharacterSoundsSwitchCommand.hpp"
#include "orvane/common/actions/ColliderSwitchCommand.hpp"
#include "orvane/common/actions/MovementSwitchCommand.hpp"
#include "orvane/common/actions/SphereCastCommand.hpp"
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/input/InputController.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::common {
namespace {

// A mover that only keeps its switch.
class SwitchMover : public engine::Component, public IMovementController {
 public:
  glm::vec3 Velocity() const override { return {}; }
  void SetVelocity(const glm::vec3&) override {}
  bool IsGrounded() const override { return true; }
  void Stop() override { ++stops; }
  void SetInput(float, float) override {}
  bool MovementEnabled() const override { return enabled; }
  // Switching off counts as a stop each time it is called, even when the mover is already off,
  // while switching on leaves the count alone. Tests that compare stops depend on this.
  void SetMovementEnabled(bool e) override {
    if (!e) Stop();
    enabled = e;
  }
  float Speed() const override { return 0; }
  void SetSpeed(float) override {}
  float AngularSpeed() const override { return 0; }
  void SetAngularSpeed(float) override {}
  float ForwardInput() const override { return 0; }
  float RotationInput() const override { return 0; }
  float Rotation() const override { return 0; }
  void SetRotation(float) override {}

  bool enabled = true;
  int stops = 0;
};

// Commands run on their own, on the virtual clock, against hand-built
// characters.
class EffectCommandsTest : public ::testing::Test {
 protected:
  // Target checks run only once the game time is past their first interval.
  EffectCommandsTest() : scope_(world_) { Frames(10); }

  // Adds only the cache. Tests add movers, sounds, colliders or handles afterwards, so a character
  // has just the parts its test is about.
  CharacterCache* Character(glm::vec3 at, const char* name = "character") {
    engine::Object* o = engine::Object::Create(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<CharacterCache>();
  }
  // Each command gets its own active object and is initialized here, because no action does it for
  // these tests. Fields are set after this call and before Execute.
  template <class T>
  T* Command(const char* name = "command") {
    T* c = engine::Object::Create(name)->AddComponent<T>();
    c->Initialize();
    return c;
  }
  // A null cache becomes a null object in the params, which is how a test expresses a missing
  // source or target.
  ActionParamsPtr Params(CharacterCache* source, CharacterCache* target) {
    return ActionParamsFactory::CreateActionParams(source ? &source->GetObject() : nullptr,
                                                   target ? &target->GetObject() : nullptr);
  }
  // At the default step 50 frames make one second.
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }

  // Declared before scope_, which needs it at construction and is destroyed before it. The
  // constructor body steps the world only after both exist.
  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(EffectCommandsTest, ColliderSwitchReachesTheRootAndActiveChildrenOnly) {
  CharacterCache* c = Character({0, 0, 0});
  auto* root = c->GetObject().AddComponent<engine::BoxCollider>();
  engine::Object* child = engine::Object::Create("child", &c->GetTransform());
  auto* active = child->AddComponent<engine::SphereCollider>();
  engine::Object* hidden = engine::Object::Create("hidden", &c->GetTransform());
  auto* inactive = hidden->AddComponent<engine::SphereCollider>();
  // Deactivating the object leaves the collider's own switch on. That switch still being on after
  // the command shows that the search passed over inactive children.
  hidden->SetActive(false);
  auto* off = Command<ColliderSwitchCommand>();
  off->switchType = SwitchType::Disable;
  off->Execute(Params(c, c), true);
  EXPECT_FALSE(root->Enabled());
  EXPECT_FALSE(active->Enabled());
  EXPECT_TRUE(inactive->Enabled());
  // No switch type is set here, so this also pins the default direction to enabling.
  auto* on = Command<ColliderSwitchCommand>();
  on->Execute(Params(c, c), true);
  EXPECT_TRUE(root->Enabled());
  EXPECT_TRUE(active->Enabled());
  on->Execute(Params(nullptr, nullptr), true);  // no target: nothing, no crash
}

TEST_F(EffectCommandsTest, SwitchesStayAfterTheirActionStopsAndOddDirectionsDoNothing) {
  CharacterCache* c = Character({0, 0, 0});
  auto* sounds = c->GetObject().AddComponent<CharacterSounds>();
  auto* mover = c->GetObject().AddComponent<SwitchMover>();
  auto* mute = Command<CharacterSoundsSwitchCommand>();
  mute->switchType = SwitchType::Disable;
  mute->Execute(Params(c, c), true);
  mute->StopAndReset();
  EXPECT_FALSE(sounds->Enabled());

  auto* stop = Command<MovementSwitchCommand>();
  stop->switchType = SwitchType::Disable;
  stop->Execute(Params(c, c), true);
  // Three frames would expose a command that stops the mover on every frame: the count has to
  // remain at the single stop made by switching off.
  Frames(3);
  EXPECT_FALSE(mover->enabled);
  EXPECT_EQ(mover->stops, 1) << "stopped at once";

  auto* odd = Command<MovementSwitchCommand>();
  // A value outside the named directions. The mover is off at this point, so treating the value as
  // enabling would show.
  odd->switchType = static_cast<SwitchType>(7);
  odd->Execute(Params(c, c), true);
  EXPECT_FALSE(mover->enabled);
  auto* go = Command<MovementSwitchCommand>();
  go->Execute(Params(c, c), true);
  EXPECT_TRUE(mover->enabled);
}

TEST_F(EffectCommandsTest, TheAxisLockFollowsOnlyALocalSource) {
  auto* input = engine::Object::Create("input")->AddComponent<InputController>();
  engine::Object* remote = engine::Object::Create("remote");
  // Gives the object to another owner, so its cache does not count as local.
  remote->AddComponent<rooms::NetworkViewComponent>()->SetOwner(2);
  auto* remoteCache = remote->AddComponent<NetworkCharacterCache>();
  CharacterCache* local = Character({0, 0, 0});

  auto* lock = Command<AxisInputSwitchCommand>();
  lock->switchType = SwitchType::Disable;
  // The same two characters are used in both roles. With the local one merely as target nothing is
  // locked, and swapping them locks the axis, so the source alone decides.
  lock->Execute(Params(remoteCache, local), true);
  EXPECT_FALSE(input->LockAxis()) << "another device's character";
  lock->Execute(Params(local, remoteCache), true);
  EXPECT_TRUE(input->LockAxis());
  lock->StopAndReset();
  EXPECT_TRUE(input->LockAxis()) << "not given back at the end";
  auto* unlock = Command<AxisInputSwitchCommand>();
  unlock->Execute(Params(local, local), true);
  EXPECT_FALSE(input->LockAxis());
}

TEST_F(EffectCommandsTest, SphereRadiusFollowsTheParameterOrTheOriginScale) {
  struct Case {
    const char* name;
    bool withParameter;
    glm::vec3 scale;
    float radius;
  };
  // With a diameter scale of 1, the parameter counts almost whole, 3 giving 2.97, whereas the
  // origin scale counts almost half, 2 giving 0.99.
  const Case cases[] = {{"parameter 3, scale 1", true, {1, 1, 1}, 2.97f},
                        {"no parameter, scale 2", false, {2, 2, 2}, 0.99f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CharacterCache* c = Character({0, 0, 0});
    // The command is parented under this character further down, which is how the scale reaches
    // the centre of the sphere.
    c->GetTransform().SetLocalScale(k.scale);
    auto* search = Command<SphereCastCommand>();
    search->duration = 1.0f;
    search->diameterParameterName = "Area";
    search->diameterScale = 1.0f;
    auto params = Params(c, c);
    auto numbers = std::make_shared<SkillParameters>();
    if (k.withParameter) numbers->Set("Area", 3.0f);
    // Set in both cases, so the case without the parameter has a table that lacks the name, not
    // params without a table.
    params->Set(ActionParams::SKILL_CONFIG_PARAMETERS, std::shared_ptr<const SkillParameters>(numbers));
    search->handle = HandleType::None;
    // None centres the sphere on the command's own transform: put it on the character.
    search->GetTransform().SetParent(&c->GetTransform(), false);
    search->Execute(params, true);
    EXPECT_NEAR(search->Radius(), k.radius, 1e-4f);
    search->StopAndReset();
  }
}

// The caster sits in the middle of its own sphere with a collider, so it would be found if it were
// not left out on purpose. The other character is 1 away, well within reach.
TEST_F(EffectCommandsTest, SphereSearchSkipsTheCasterAndCountsRepeatsOnlyWhenAsked) {
  CharacterCache* caster = Character({0, 0, 0}, "caster");
  caster->GetObject().AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  CharacterCache* other = Character({1, 0, 0}, "other");
  other->GetObject().AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  Frames(1);

  struct Case {
    bool multiple;
    bool plainSphere;
    int countAfterTwoChecks;
  };
  // With repeats counted the count climbs with every check; the in-sphere
  // variant never counts repeats.
  const Case cases[] = {{false, true, 1}, {true, true, 2}, {true, false, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "multiple " << k.multiple << " plain " << k.plainSphere);
    // Both kinds are held through the base type, so they share the same set-up and differ only in
    // how they treat repeats.
    SphereCastCommand* search =
        k.plainSphere ? Command<SphereCastCommand>() : Command<TargetInSphereCommand>();
    search->GetTransform().SetParent(&caster->GetTransform(), false);
    search->duration = 5.0f;
    search->diameterScale = 6.0f;
    // Ten checks a second. The first comes with Execute, the second at 0.1 s and a third would be
    // due at 0.2 s. The 7 frames below make 0.14 s, so exactly two checks have run when the counts
    // are read.
    search->refreshRate = 10.0f;
    search->allowAddingMultipleTimes = k.multiple;
    search->layerMask.bits = engine::kAllLayers;
    std::vector<engine::Object*> found;
    search->OnTargetFound.Add([&](engine::Object* o) { found.push_back(o); });
    auto params = Params(caster, caster);
    search->Execute(params, true);
    Frames(7, 0.02f);  // a second check after 0.1 s
    // The event fires once even where the count reaches 2: counting repeats changes the number in
    // the params, not how often a target is announced.
    EXPECT_EQ(found, std::vector<engine::Object*>{&other->GetObject()});
    EXPECT_EQ(params->TargetCount(&caster->GetObject()), 0) << "never the caster";
    EXPECT_EQ(params->TargetCount(&other->GetObject()), k.countAfterTwoChecks);
    search->StopAndReset();
  }
}

TEST_F(EffectCommandsTest, TeleportKeepsTheTargetsMovementSwitchAndMovesOneWithoutACache) {
  CharacterCache* place = Character({5, 0, 5}, "place");
  // A quarter turn, so that taking over the rotation is visible as well as taking over the
  // position.
  place->GetTransform().SetEulerAngles({0, 90, 0});
  for (bool enabledBefore : {true, false}) {
    SCOPED_TRACE(enabledBefore);
    CharacterCache* c = Character({0, 0, 0});
    auto* mover = c->GetObject().AddComponent<SwitchMover>();
    mover->enabled = enabledBefore;
    Command<TeleportTargetToSourceCommand>()->Execute(Params(place, c), true);
    EXPECT_EQ(c->GetTransform().Position(), glm::vec3(5, 0, 5));
    EXPECT_NEAR(c->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(mover->enabled, enabledBefore) << "a stun or freeze is not undone";
    // At least one and not an exact number, because the mover counts a stop both when stopped
    // directly and when switched off.
    EXPECT_GE(mover->stops, 1) << "the motion does not carry through the jump";
  }
  engine::Object* plain = engine::Object::Create("plain");
  // The object has no character cache, so the params come straight from the factory instead of the
  // helper, which takes caches.
  auto params = ActionParamsFactory::CreateActionParams(&place->GetObject(), plain);
  Command<TeleportTargetToSourceCommand>()->Execute(params, true);
  EXPECT_EQ(plain->GetTransform().Position(), glm::vec3(5, 0, 5));
}

TEST_F(EffectCommandsTest, TheCameraSnapsToOrFollowsTheTargetsHandle) {
  auto* camera = engine::Object::Create("rig")->AddComponent<CameraController>();
  CharacterCache* c = Character({3, 0, 4});
  engine::Object* head = engine::Object::Create("head", &c->GetTransform());
  // Two above a character at (3, 0, 4) puts the head at (3, 2, 4) in the world, the point the
  // camera is compared with below.
  head->GetTransform().SetLocalPosition({0, 2, 0});
  auto* handles = c->GetObject().AddComponent<HandleController>();
  handles->AddHandle(HandleType::Head);
  handles->SetHandle(HandleType::Head, &head->GetTransform());

  auto* follow = Command<ChangeCameraTargetCommand>();
  follow->handle = HandleType::Head;
  // No frame is stepped in this test, so the camera's position shows what Execute itself did:
  // following only sets the target, snapping also moves the camera at once.
  follow->Execute(Params(c, c), true);
  EXPECT_EQ(camera->target.Get(), &head->GetTransform());
  EXPECT_NE(camera->GetTransform().Position(), glm::vec3(3, 2, 4)) << "it follows, not jumps";

  auto* snap = Command<ChangeCameraTargetCommand>();
  snap->handle = HandleType::Head;
  snap->snapToTarget = true;
  snap->Execute(Params(c, c), true);
  EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(3, 2, 4));
  snap->StopAndReset();
  EXPECT_EQ(camera->target.Get(), &head->GetTransform()) << "kept after the command ends";

  CharacterCache* bare = Character({-2, 0, 0}, "bare");
  // The same command runs again after its reset, now on a character without a handle controller,
  // and has to fall back to the character's transform.
  snap->Execute(Params(bare, bare), true);
  EXPECT_EQ(camera->target.Get(), &bare->GetTransform()) << "no handles: the character itself";
}

// Adds a character with a head handle and a one-second cast from it, with the end point 10 ahead
// and the scale growing from 1 to 3. Each test changes only the fields it is about before
// executing.
class CastObjectTest : public EffectCommandsTest {
 protected:
  CastObjectTest() {
    character_ = Character({0, 0, 0});
    head_ = engine::Object::Create("head", &character_->GetTransform());
    head_->GetTransform().SetLocalPosition({0, 2, 0});
    auto* handles = character_->GetObject().AddComponent<HandleController>();
    handles->AddHandle(HandleType::Head);
    handles->SetHandle(HandleType::Head, &head_->GetTransform());
    cast_ = Command<CastObjectCommand>("action");
    cast_->duration = 1.0f;
    cast_->handle = HandleType::Head;
    cast_->endPosition = {0, 0, 10};
    cast_->startScale = {1, 1, 1};
    cast_->endScale = {3, 3, 3};
  }
  // Dereferences without a check, so use it only where the cast object is known to exist. The last
  // test asserts the pointer first, since there its survival is in question.
  engine::Transform& Cast() { return *cast_->CastTransform(); }

  CharacterCache* character_ = nullptr;
  engine::Object* head_ = nullptr;
  CastObjectCommand* cast_ = nullptr;
};

TEST_F(CastObjectTest, AnAttachedCastFollowsTheHeadAndIsPublishedForLaterCommands) {
  auto params = Params(character_, character_);
  cast_->Execute(params, true);
  EXPECT_EQ(params->GetTransform("castObject"), &Cast());
  EXPECT_TRUE(Cast().GetObject().ActiveSelf());
  EXPECT_EQ(Cast().Position(), glm::vec3(0, 2, 0));
  // 25 frames of 0.02 s are half of the duration, so z should be near 5 and the scale near 2. One
  // frame moves z by 0.2 and the scale by 0.04, and the tolerances below leave room for a frame
  // either way.
  Frames(25);  // half a second
  // No frame passes between this move and the checks, so the cast can only have followed by being
  // attached to the head, not by an update of its own.
  character_->GetTransform().SetPosition({4, 0, 0});
  EXPECT_NEAR(Cast().Position().x, 4.0f, 1e-4f) << "rides along with the head";
  EXPECT_NEAR(Cast().Position().z, 5.0f, 0.3f);
  EXPECT_NEAR(Cast().LocalScale().x, 2.0f, 0.1f);
  // 65 frames in all, 1.3 s, which is past the duration. The last step inside it falls just before
  // full progress: at 0.98 s, for instance, z would be 9.8.
  Frames(40);
  EXPECT_LT(Cast().LocalPosition().z, 10.0f);
  EXPECT_GT(Cast().LocalPosition().z, 9.5f) << "ends just short of the end point";
}

TEST_F(CastObjectTest, AWorldCastStaysWhereItWasCastAndFacesItsEnd) {
  cast_->castInWorldSpace = true;
  // The path now runs along x, so facing the end means a forward of (1, 0, 0), and the dot product
  // with that axis is 1.
  cast_->endPosition = {10, 0, 0};
  cast_->Execute(Params(character_, character_), true);
  Frames(25);
  // Moves the character across the path, so that any following would show in z. The extra frame
  // gives an update the chance to drag the cast along, and at 0.52 s x is still close to 5.
  character_->GetTransform().SetPosition({0, 0, 30});
  Frames(1);
  EXPECT_NEAR(Cast().Position().z, 0.0f, 1e-4f) << "the path is fixed in the world";
  EXPECT_NEAR(Cast().Position().x, 5.0f, 0.5f);
  EXPECT_NEAR(glm::dot(Cast().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(CastObjectTest, AResetTakesTheObjectBackSoItOutlivesTheCharacterItRodeOn) {
  cast_->Execute(Params(character_, character_), true);
  Frames(5);
  cast_->StopAndReset();
  EXPECT_FALSE(Cast().GetObject().ActiveSelf());
  // The object has to be back under the command before the character goes, because destroying a
  // character takes the children of its head with it.
  EXPECT_EQ(Cast().Parent(), &cast_->GetTransform());
  engine::Destroy(&character_->GetObject());
  Frames(1);
  ASSERT_NE(cast_->CastTransform(), nullptr);
  CharacterCache* next = Character({0, 0, 0}, "next");
  auto params = Params(next, next);
  // The new character has no handle controller, so the cast no longer asks for the head.
  cast_->handle = HandleType::None;
  cast_->Execute(params, true);
  // A second run publishes the surviving object in its own params, so later commands of that run
  // find it there.
  EXPECT_EQ(params->GetTransform("castObject"), cast_->CastTransform());
}

}  // namespace
}  // namespace orvane::common
