/*
 * Checks two ways of changing how things are drawn. MaterialManager stacks sets of materials per
 * renderer: ApplyTint returns a MaterialArray, which is the handle for ReleaseMaterials, and the
 * renderer's own materials come back once the last set is released. SharedMaterialsSwapper instead
 * rewrites a shared material in place, so whatever uses that material changes with it. That change
 * outlives the swapper and its scene, which is why it has to be undone at scene unload or at quit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"
#include "orvane/quality/SharedMaterialsSwapper.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::quality {
namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

class MaterialsTest : public testing::QualityFixture {
 protected:
  MaterialsTest() {
    renderer_ = engine::Object::Create("body")->AddComponent<engine::Renderer>();
    stone_ = std::make_shared<engine::Material>("Standard");
    renderer_->SetSharedMaterial(stone_);
    manager_ = MaterialManager::Instance();
  }
  // Reads through the renderer, so it reports the set now in use and not that of a particular
  // handle.
  engine::Color Shown() const {
    return renderer_->SharedMaterial()->GetColor(MaterialManager::kColorProperty);
  }

  engine::Renderer* renderer_ = nullptr;
  // Kept so that the tests can compare by address: getting the same material back is stricter than
  // getting an equal one.
  std::shared_ptr<engine::Material> stone_;
  MaterialManager* manager_ = nullptr;
};

TEST_F(MaterialsTest, TintsComeOffInEitherOrderAndTheNewestStillOnShows) {
  // With red released first, a set below the top goes and blue stays visible; with blue first, the
  // top goes and uncovers red.
  for (const bool redFirst : {true, false}) {
    MaterialArray red = manager_->ApplyTint(renderer_, kRed);
    MaterialArray blue = manager_->ApplyTint(renderer_, kBlue);
    EXPECT_EQ(Shown(), kBlue);
    manager_->ReleaseMaterials(renderer_, redFirst ? red : blue);
    EXPECT_EQ(Shown(), redFirst ? kBlue : kRed);
    manager_->ReleaseMaterials(renderer_, redFirst ? blue : red);
    EXPECT_EQ(renderer_->SharedMaterial(), stone_.get()) << "the materials from before the first tint";
    // An empty stack also means that the second pass starts from the same state as the first.
    EXPECT_EQ(manager_->StackDepth(renderer_), 0u);
    manager_->ReleaseMaterials(renderer_, red);
    EXPECT_EQ(renderer_->SharedMaterial(), stone_.get()) << "a set no longer held changes nothing";
  }
}

TEST_F(MaterialsTest, APermanentSwapSurvivesALaterTintButNotOneItWasMadeUnder) {
  // The last argument makes the swap permanent: it is not put on the stack, so a later tint takes
  // it as its base and returns to it on release.
  manager_->SwapShader(renderer_, "Mobile/Diffuse", true);
  MaterialArray tint = manager_->ApplyTint(renderer_, kRed);
  EXPECT_EQ(renderer_->SharedMaterial()->shader, "Mobile/Diffuse") << "the tint copies the swapped materials";
  manager_->ReleaseMaterials(renderer_, tint);
  EXPECT_EQ(renderer_->SharedMaterial()->shader, "Mobile/Diffuse");

  // The permanent swap has no release that would undo it, so the base material is put back by
  // hand.
  renderer_->SetSharedMaterial(stone_);
  MaterialArray under = manager_->ApplyTint(renderer_, kBlue);
  MaterialArray swap = manager_->SwapShader(renderer_, "Mobile/Diffuse", true);
  manager_->ReleaseMaterials(renderer_, swap);
  EXPECT_EQ(renderer_->SharedMaterial()->shader, "Mobile/Diffuse")
      << "an untracked swap is no set to release";
  // Releasing the tint restores what was there before it, which is stone_, so the swap made on top
  // of it is lost.
  manager_->ReleaseMaterials(renderer_, under);
  EXPECT_EQ(renderer_->SharedMaterial(), stone_.get());
}

TEST_F(MaterialsTest, ADestroyedRendererLeavesNothingForANewOneAtItsAddress) {
  MaterialArray tint = manager_->ApplyTint(renderer_, kRed);
  // The tint is still held when its renderer dies. Were its stack kept under the old address, a
  // new renderer placed there would inherit it and get stone_ back at the last release instead of
  // its own wood.
  engine::DestroyImmediate(&renderer_->GetObject());
  engine::Renderer* fresh = engine::Object::Create("fresh")->AddComponent<engine::Renderer>();
  auto wood = std::make_shared<engine::Material>("Standard");
  fresh->SetSharedMaterial(wood);
  MaterialArray next = manager_->ApplyTint(fresh, kBlue);
  manager_->ReleaseMaterials(fresh, next);
  EXPECT_EQ(fresh->SharedMaterial(), wood.get());
}

class SharedMaterialsTest : public testing::QualityFixture {
 protected:
  SharedMaterialsTest() {
    Level(0).ShaderQuality.shaderQuality = ShaderQualityType::low;
    ground_ = std::make_shared<engine::Material>("Terrain/Splat4");
    // The two materials differ in "_Detail" as well as in shader, so the tests can tell whether
    // the values come back too.
    ground_->SetFloat("_Detail", 1.0f);
    auto other = std::make_shared<engine::Material>("Mobile/Diffuse");
    other->SetFloat("_Detail", 0.0f);
    entry_ = std::make_shared<SharedMaterialsSwapperParams>();
    entry_->sharedMaterial = engine::AssetRef<engine::Material>(ground_);
    entry_->otherMaterial = engine::AssetRef<engine::Material>(other);
  }
  // Set the quality level before calling this: the step of zero seconds starts the swapper, and
  // the level then decides whether the ground is swapped. The entries are filled in while the
  // object is inactive, ahead of that start.
  SharedMaterialsSwapper* MakeSwapper() {
    engine::Object* o = engine::Object::Create("swapper");
    o->SetActive(false);
    auto* swapper = o->AddComponent<SharedMaterialsSwapper>();
    swapper->entries = {engine::AssetRef<SharedMaterialsSwapperParams>(entry_)};
    o->SetActive(true);
    world_.Step(0.0f);
    return swapper;
  }
  // Sends the message that the swapper listens for, without unloading a scene.
  static void SceneUnloaded() {
    common::Messenger<>::Broadcast(common::EnvironmentEventsLauncher::kSceneUnloaded);
  }

  std::shared_ptr<engine::Material> ground_;
  std::shared_ptr<SharedMaterialsSwapperParams> entry_;
};

TEST_F(SharedMaterialsTest, TheGroundRunsOnTheOtherMaterialAtLowShaderQualityUntilUnloadAndQuit) {
  SetLevel(0);
  // Has to exist before the swapper, which logs the first swap while it is being made.
  logging::Capture capture;
  SharedMaterialsSwapper* swapper = MakeSwapper();
  EXPECT_EQ(ground_->shader, "Mobile/Diffuse");
  // The flag lives in the entry, which successive swappers share, so it outlasts any one of them.
  EXPECT_FALSE(entry_->defaultMaterialOn);
  EXPECT_TRUE(capture.Contains("set other material Ground"));
  SceneUnloaded();
  EXPECT_EQ(ground_->shader, "Terrain/Splat4");
  EXPECT_FLOAT_EQ(ground_->GetFloat("_Detail"), 1.0f);
  EXPECT_TRUE(capture.Contains("set default material Ground"));
  SceneUnloaded();
  EXPECT_EQ(ground_->shader, "Terrain/Splat4") << "it listens for one unload only";
  // After the unload the swapper no longer listens, so a later change is left for OnAppQuit to
  // undo.
  swapper->SetCustomMaterial(SharedMaterialType::Ground);
  swapper->OnAppQuit();
  EXPECT_EQ(ground_->shader, "Terrain/Splat4");
}

TEST_F(SharedMaterialsTest, AFlipByHandDoesNotBecomeTheAuthoredStateOfTheNextScene) {
  SetLevel(3);
  SharedMaterialsSwapper* first = MakeSwapper();
  EXPECT_EQ(ground_->shader, "Terrain/Splat4") << "high shader quality leaves the ground";
  first->SwitchMaterial(SharedMaterialType::Ground);
  ASSERT_EQ(ground_->shader, "Mobile/Diffuse");
  // The swapper goes while the ground is on the other material, and the flip stays in the shared
  // material.
  engine::DestroyImmediate(&first->GetObject());
  SharedMaterialsSwapper* next = MakeSwapper();
  // If the second swapper had taken the flipped state as the default, quitting would leave
  // "Mobile/Diffuse" and a "_Detail" of 0.
  next->OnAppQuit();
  EXPECT_EQ(ground_->shader, "Terrain/Splat4");
  EXPECT_FLOAT_EQ(ground_->GetFloat("_Detail"), 1.0f);
}

}  // namespace
}  // namespace orvane::quality
