/*
 * Loads and unloads scenes written as small JSON files and checks which objects exist afterwards.
 * Load only queues the work and returns a handle, so the tests step the world before they look at
 * the result. A single load replaces the open scenes, an additive one joins them, and objects
 * marked to stay survive both kinds of change. The fixture records load and unload events as text,
 * so the order can be checked as well as the outcome.
 */
#include <gtest/gtest.h>

#include "TestComponents.hpp"
#include "TestFiles.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/KeepAcrossSceneLoads.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "log/CaptureSink.hpp"

namespace engine::test {
// Makes the component known by name, which the Town scene file needs for its "type" entry.
ENGINE_COMPONENT(Spawner);
namespace {

// A scene's settings object is read into a struct that the caller chooses, so the scene code need
// not know these fields.
struct ForestSettings {
  std::string ambience;
  float fogDensity = 0.0f;
  ENGINE_FIELDS(ForestSettings, ambience, fogDensity)
};
ENGINE_TYPE(ForestSettings);

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.WriteResource("Templates/Tree", R"({"$type": "Template", "name": "Tree",
        "components": [{"type": "Mover", "fields": {"speed": 0.5}}]})");
    // A watcher in one root refers to an object of another root.
    files_.Write("Scenes/Forest.json", R"({
      "settings": {"ambience": "birds", "fogDensity": 0.25},
      "objects": [
        {"name": "Watcher", "components": [{"type": "Health", "fields": {"head": "oak", "max": 7}}]},
        {"template": "Templates/Tree", "name": "Oak", "id": "oak"},
        {"template": "Templates/Tree", "name": "Pine", "active": false},
        {"name": "Ground", "children": [{"name": "Rock"}, {"name": "Moss"}]}
      ]})");
    // The component creates another object while the scene starts, which the test on scene
    // ownership looks for.
    files_.Write("Scenes/Town.json",
                 R"({"objects": [{"name": "Well", "components": [{"type": "Spawner"}]}]})");
    // The position in this list is the build index: Empty is 0, Forest 1 and Town 2.
    files_.Write("Scenes/BuildList.json", R"({"scenes": ["Empty", "Forest", "Town"]})");
    files_.Write("Scenes/Empty.json", R"({"objects": []})");
    Resources::Of(world_).SetDataRoot(files_.Root());
    // Added before a test loads anything, so the event list holds the whole history.
    scenes_.SceneLoaded().Add([this](Scene s, LoadMode m) {
      events_.push_back("loaded " + s.Name() + (m == LoadMode::Single ? " single" : " additive"));
    });
    scenes_.SceneUnloaded().Add([this](Scene s) { events_.push_back("unloaded " + s.Name()); });
  }
  void Step() { world_.Step(0.02f); }

  TempDataDir files_;
  World world_;
  World::Scope scope_{world_};
  // Declared after the world because it is initialised from it.
  Scenes& scenes_ = Scenes::Of(world_);
  std::vector<std::string> events_;
};

TEST_F(ScenesTest, AdditiveLoadAndUnloadKeepObjectsMarkedToStay) {
  const Scene forest = scenes_.Load("Forest");
  ASSERT_TRUE(forest.IsValid());
  EXPECT_FALSE(forest.IsLoaded());  // at the end of the frame
  Step();
  ASSERT_TRUE(forest.IsLoaded());
  // Load without a mode is a single load, so the new scene also becomes the active one.
  EXPECT_EQ(scenes_.Active(), forest);
  EXPECT_EQ(forest.BuildIndex(), 1);
  Object* oak = FindObject("Oak");
  ASSERT_NE(oak, nullptr);
  EXPECT_EQ(FindObject("Pine"), nullptr);  // inactive objects are not found by name
  auto* watcher = FindObject("Watcher")->GetComponent<Health>();
  // The Watcher stands before the Oak in the file, so its reference can only be resolved once both
  // roots have been built.
  EXPECT_EQ(watcher->head.Get(), oak);
  // The component recorded 7 when it was created, so its fields must be filled in before that
  // point, not after.
  EXPECT_EQ(watcher->maxSeenOnCreate, 7);
  ForestSettings settings;
  EXPECT_TRUE(forest.ReadSettings(settings));
  EXPECT_EQ(settings.ambience, "birds");
  EXPECT_FLOAT_EQ(settings.fogDensity, 0.25f);

  Object* keeper = Object::Create("Keeper");
  keeper->KeepAcrossSceneLoads();
  Object* spawned = Object::Create("Spawned");  // goes to the active scene
  EXPECT_EQ(scenes_.SceneOf(*spawned), forest);

  const Scene town = scenes_.Load("Town", LoadMode::Additive);
  Step();
  EXPECT_TRUE(town.IsLoaded());
  EXPECT_TRUE(forest.IsLoaded());
  EXPECT_EQ(scenes_.LoadedCount(), 2);
  EXPECT_EQ(scenes_.Active(), forest);  // an additive load leaves the active scene
  EXPECT_NE(FindObject("Well"), nullptr);
  EXPECT_NE(FindObject("Oak"), nullptr);

  // The raw pointer dangles once the scene is unloaded; the Ref can still be asked and then reads
  // as empty.
  Ref<Object> spawnedRef(spawned);
  EXPECT_TRUE(scenes_.Unload(forest));
  Step();
  EXPECT_FALSE(forest.IsLoaded());
  EXPECT_EQ(FindObject("Oak"), nullptr);
  EXPECT_EQ(FindObject("Rock"), nullptr);
  EXPECT_FALSE(spawnedRef);
  EXPECT_NE(FindObject("Well"), nullptr);
  EXPECT_NE(FindObject("Keeper"), nullptr);
  // When the active scene is unloaded, the one still open takes its place.
  EXPECT_EQ(scenes_.Active(), town);
  EXPECT_EQ(scenes_.LoadedCount(), 1);

  // A single load replaces every open scene; the kept object stays.
  scenes_.Load(1, LoadMode::Single);
  Step();
  EXPECT_EQ(FindObject("Well"), nullptr);
  EXPECT_NE(FindObject("Keeper"), nullptr);
  EXPECT_NE(FindObject("Oak"), nullptr);
  EXPECT_EQ(scenes_.LoadedCount(), 1);
  EXPECT_EQ(scenes_.LoadedAt(0).Name(), "Forest");
  // In the final single load, Town is reported as unloaded before Forest is reported as loaded.
  EXPECT_EQ(events_, (std::vector<std::string>{"loaded Forest single", "loaded Town additive",
                                               "unloaded Forest", "unloaded Town", "loaded Forest single"}));
}

TEST_F(ScenesTest, AKeepAcrossSceneLoadsComponentKeepsItsWholeTree) {
  files_.Write("Scenes/Services.json", R"({"objects": [{"name": "Services", "components": [
      {"type": "KeepAcrossSceneLoads"}], "children": [{"name": "Flow"}]},
      {"name": "Loose"}]})");
  scenes_.Load("Services", LoadMode::Additive);
  Step();
  // A single load by default, so it closes the Services scene and everything in it that is not
  // kept.
  scenes_.Load("Town");
  Step();
  // The component sits on the root alone, yet the child stays with it. "Loose" is a separate root
  // of the same file and goes with the scene.
  EXPECT_NE(FindObject("Services/Flow"), nullptr) << "kept with its root";
  EXPECT_EQ(FindObject("Loose"), nullptr);
  EXPECT_NE(FindObject("Well"), nullptr);
}

TEST_F(ScenesTest, WhatANewScenesObjectsCreateBelongsToIt) {
  scenes_.Load("Forest");
  Step();
  const Scene town = scenes_.Load("Town");
  Step();
  // Created by the Well's component while Town was starting. Filed under Forest it would already
  // be gone here, and filed under no scene it would survive the load below.
  Object* spawned = FindObject("SpawnedOnCreate");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(scenes_.SceneOf(*spawned), town);
  scenes_.Load("Forest");
  Step();
  EXPECT_EQ(FindObject("SpawnedOnCreate"), nullptr);
}

TEST_F(ScenesTest, ASpreadLoadReportsProgressAndCompletesOnce) {
  // Forest has four roots, so at one per frame the load has to take at least four steps.
  scenes_.SetObjectsPerFrame(1);
  auto load = scenes_.LoadAsync("Forest", LoadMode::Additive);
  int completions = 0;
  load->OnCompleted([&](SceneLoad& l) {
    ++completions;
    EXPECT_TRUE(l.GetScene().IsLoaded());
  });
  std::vector<float> progress;
  // The limit of ten frames ends the loop if the load does not finish; the assertion after it then
  // fails instead of the test hanging.
  for (int frame = 0; frame < 10 && !load->IsDone(); ++frame) {
    Step();
    progress.push_back(load->Progress());
    if (!load->IsDone()) {
      // Nothing of a scene runs before all of it is there.
      EXPECT_EQ(FindObject("Watcher"), nullptr);
    }
  }
  ASSERT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Failed());
  EXPECT_GE(progress.size(), 4u);  // one root per frame
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // One of four roots is built after the first frame, so the progress must still be well short of
  // its end.
  EXPECT_LT(progress.front(), 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_NE(FindObject("Watcher"), nullptr);
  EXPECT_EQ(FindObject("Watcher")->GetComponent<Health>()->head.Get(), FindObject("Oak"));
  // One more step shows that the callback is not called again after completion.
  Step();
  EXPECT_EQ(completions, 1);
}

TEST_F(ScenesTest, UnloadingASceneStillLoadingStopsIt) {
  scenes_.SetObjectsPerFrame(1);
  auto load = scenes_.LoadAsync("Forest", LoadMode::Additive);
  // Builds just one of the four roots, so the load is stopped partway with objects already in the
  // world.
  Step();
  const std::size_t objects = world_.Objects().ObjectCount();
  EXPECT_GT(objects, 0u);
  EXPECT_TRUE(scenes_.Unload(load->GetScene()));
  Step();
  // A stopped load counts as done and as failed, so code that waits for it to be done does not
  // wait forever.
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  // The root that was already built has to be removed too.
  EXPECT_EQ(world_.Objects().ObjectCount(), 0u);
  // The scene did not finish loading, so neither a loaded nor an unloaded event is sent.
  EXPECT_TRUE(events_.empty());
}

TEST_F(ScenesTest, MissingScenesAndIndicesFailWithALogLine) {
  logging::Capture capture;
  EXPECT_FALSE(scenes_.Load("Nowhere").IsValid());
  EXPECT_TRUE(capture.Contains("Nowhere"));
  // The build list has three entries, so the last valid index is 2.
  EXPECT_FALSE(scenes_.Load(17).IsValid());
  // This path would lead to a template file that does exist, but a scene name may not climb out of
  // its folder.
  EXPECT_FALSE(scenes_.Load("../Resources/Templates/Tree").IsValid());
  bool called = false;
  // The load has already failed when the callback is added, and no step follows, so OnCompleted
  // has to call it at once.
  auto load = scenes_.LoadAsync("Nowhere");
  load->OnCompleted([&](SceneLoad& l) { called = l.Failed(); });
  EXPECT_TRUE(called);
  files_.Write("Scenes/Broken.json", "{\"objects\": [");
  EXPECT_FALSE(scenes_.Load("Broken").IsValid());
  // A handle made from a number that belongs to no scene is refused.
  EXPECT_FALSE(scenes_.Unload(Scene(12345)));
}

TEST_F(ScenesTest, TheBuildListNamesScenesByIndex) {
  EXPECT_EQ(scenes_.SceneCountInBuild(), 3);
  EXPECT_EQ(scenes_.Build().NameAt(2), "Town");
  EXPECT_EQ(scenes_.Build().IndexOf("Forest"), 1);
  // A name that is not listed gives -1, and NameAt accepts -1 too, so the result of one can be
  // passed to the other.
  EXPECT_EQ(scenes_.Build().IndexOf("Nope"), -1);
  EXPECT_EQ(scenes_.Build().NameAt(-1), "");
  const Scene town = scenes_.Load(2);
  Step();
  EXPECT_EQ(scenes_.FindByBuildIndex(2), town);
  EXPECT_EQ(scenes_.FindByName("Town"), town);
}

// Sets no data root, so the default data is read. Moving Empty from the first place of the build
// list makes this test fail.
TEST(ShippedScenes, TheAppsStartSceneLoadsFromTheRepositoryData) {
  World world;
  World::Scope scope(world);
  Scenes& scenes = Scenes::Of(world);
  ASSERT_GE(scenes.SceneCountInBuild(), 1);
  EXPECT_EQ(scenes.Build().NameAt(0), "Empty");
  const Scene empty = scenes.Load("Empty");
  world.Step(0.02f);
  EXPECT_TRUE(empty.IsLoaded());
  EXPECT_EQ(scenes.Active(), empty);
}

}  // namespace
}  // namespace engine::test
