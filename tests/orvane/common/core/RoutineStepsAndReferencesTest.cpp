/*
 * Tests two helpers for components: a routine step that waits in real time, and a serialized
 * reference to an interface. The waiting test steps a world whose game clock is stopped and reads
 * when the routine resumed. The reference tests build an object tree from JSON, where a Listener
 * names its target by id, and then ask the reference for the interface after building, copying and
 * destroying.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/core/InterfaceReference.hpp"
#include "orvane/common/core/WaitForRealSeconds.hpp"

namespace orvane::common {

// Not derived from Component, so a reference to it has to find a component that also implements
// it.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual int Greeting() const = 0;
};

class Greeter : public engine::Component, public IGreeter {
 public:
  int Greeting() const override { return word; }
  int word = 7;
  ENGINE_FIELDS(Greeter, word)
};
ENGINE_TYPE(Greeter);

// A component without the greeter interface. It is an unfit target by itself, and it also stands
// ahead of Greeter on the Speaker object, so taking an object's first component would not be
// enough.
class Mute : public engine::Component {
  ENGINE_FIELDS(Mute)
};
ENGINE_TYPE(Mute);

class Listener : public engine::Component {
 public:
  InterfaceReference<IGreeter> greeter;
  ENGINE_FIELDS(Listener, greeter)
};
ENGINE_TYPE(Listener);

ENGINE_COMPONENT(Greeter);
ENGINE_COMPONENT(Mute);
ENGINE_COMPONENT(Listener);

namespace {

class Sleeper : public engine::Component {
 public:
  engine::Routine Sleep(float seconds) {
    co_await WaitForRealSeconds(seconds);
    wokeAt = engine::World::Get().GetTime().realtimeSinceStartup;
  }
  // Negative until the routine resumes, which the test uses as its sign for "still asleep".
  double wokeAt = -1;
};

TEST(WaitForRealSecondsTest, CountsRealTimeWhileTheGameClockStands) {
  engine::World world;
  engine::World::Scope scope(world);
  auto* sleeper = engine::Object::Create("sleeper")->AddComponent<Sleeper>();
  world.GetTime().timeScale = 0.0f;
  sleeper->StartRoutine(sleeper->Sleep(0.25f));
  // Twelve steps of 0.02 make 0.24 seconds, just short of the 0.25 asked for.
  for (int i = 0; i < 12; ++i) world.Step(0.02f);
  EXPECT_LT(sleeper->wokeAt, 0) << "woke before a quarter of a second had passed";
  for (int i = 0; i < 3 && sleeper->wokeAt < 0; ++i) world.Step(0.02f);
  // The 13th step reaches 0.26. The tolerance allows one step either way for rounding, while the
  // game time checked next has not moved at all.
  EXPECT_NEAR(sleeper->wokeAt, 0.26, 0.011);
  EXPECT_EQ(world.GetTime().time, 0.0);
}

// Builds a fresh tree whose Listener points at the given id. The id is pasted into the JSON text
// unescaped, so it must not contain quotes or backslashes.
engine::Object* Build(const std::string& listenerTarget) {
  const auto json = nlohmann::json::parse(R"({"$type": "Template", "name": "Root", "children": [
      {"name": "Speaker", "id": "speaker", "components": [{"type": "Mute"}, {"type": "Greeter", "id": "hello"}]},
      {"name": "Quiet", "id": "quiet", "components": [{"type": "Mute", "id": "mute"}]},
      {"name": "Ear", "components": [{"type": "Listener", "fields": {"greeter": ")" +
                                          listenerTarget + R"("}}]}]})");
  engine::Template t;
  engine::ReadContext ctx;
  EXPECT_TRUE(engine::Template::FillAsset(t, json, ctx));
  return engine::Instantiate(t);
}

// Relies on the tree from Build or a copy of it: the child "Ear" is used without a null check.
Listener* EarOf(engine::Object* root) {
  return root->GetTransform().Find("Ear")->GetObject().GetComponent<Listener>();
}

TEST(InterfaceReferenceTest, AnIdOfTheComponentOrItsObjectGivesTheInterface) {
  engine::World world;
  engine::World::Scope scope(world);
  // "hello" is the id of the Greeter component, "speaker" that of the object carrying it. Both
  // must lead to the same interface.
  for (const char* id : {"hello", "speaker"}) {
    engine::Object* root = Build(id);
    IGreeter* greeter = EarOf(root)->greeter.Result();
    ASSERT_NE(greeter, nullptr) << id;
    EXPECT_EQ(greeter->Greeting(), 7);
    // The copy points at the copy's speaker, not the original's.
    engine::Object* copy = engine::Instantiate(*root, nullptr);
    EXPECT_NE(EarOf(copy)->greeter.Result(), greeter);
    EXPECT_EQ(EarOf(copy)->greeter.Component()->GetObject().GetTransform().Parent(), &copy->GetTransform());
  }
}

TEST(InterfaceReferenceTest, ADestroyedOrUnfitTargetReadsAsNone) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* root = Build("hello");
  Listener* ear = EarOf(root);
  // The target's whole object is destroyed, and the step lets that take effect before the
  // reference is read.
  engine::Destroy(&ear->greeter.Component()->GetObject(), 0.0f);
  world.Step(0.02f);
  EXPECT_EQ(ear->greeter.Result(), nullptr);

  // Three ways to miss: a component without the interface, an object with no component that has
  // it, and an id that isn't in the tree. The capture starts before Build, so messages logged
  // while the reference is being resolved are caught as well.
  for (const char* id : {"mute", "quiet", "nobody"}) {
    logging::Capture log;
    EXPECT_EQ(EarOf(Build(id))->greeter.Result(), nullptr) << id;
    EXPECT_TRUE(log.Contains("greeter")) << id;
  }
}

}  // namespace
}  // namespace orvane::common
