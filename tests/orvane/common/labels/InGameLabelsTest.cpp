/*
 * Checks the life of in-game labels on a virtual clock: queued or shown by the controller, built
 * or reused by the factory, turned towards the camera while shown and put back into a pool when
 * their time is up. The fixture sets up a camera, a character with a head and an inactive object
 * with factory and controller. Tests that need their own styles put them in first, then call
 * Start, then show labels and step the world. Expected times are counted in frames of 0.02 s, and
 * directions are compared as angles with a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFacing.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/common/labels/InGameLabelStyles.hpp"
#include "orvane/common/labels/TextMeshInGameLabelReusable.hpp"
#include "orvane/common/labels/UITextInGameLabelReusable.hpp"

namespace orvane::common {
namespace {

constexpr float kDt = 0.02f;
// The two templates differ in where the text sits: on a child node in the canvas one, on the
// label's own node in the world one. That decides whether the text can stay upright when the label
// rolls.
constexpr const char* kCanvasLabel = "UI/Labels/CanvasTextLabel";
constexpr const char* kWorldLabel = "UI/Labels/WorldTextLabel";

// Rounding can push the dot product of two equal directions just past 1, where acos gives NaN, so
// it is clamped. Neither vector may have zero length.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The up direction of a node looking along its forward with the world's up:
// upright, with no roll.
glm::vec3 UprightUp(const engine::Transform& t) {
  // Takes the part of the world's up that lies along f out of it: for f = (0,0,1) nothing is
  // removed and the result is (0,1,0). A node looking straight up or down has no such direction,
  // as nothing would be left to normalize.
  const glm::vec3 f = t.Forward();
  return glm::normalize(glm::vec3(0, 1, 0) - glm::dot(glm::vec3(0, 1, 0), f) * f);
}

// A camera at the origin looking at a character 10 units ahead, the scene's
// label factory and controller, on the virtual clock.
class InGameLabelsTest : public ::testing::Test {
 protected:
  InGameLabelsTest() {
    // The component types are registered before any label template is used.
    engine::ui::RegisterComponents();
    engine::Object* camera = engine::Object::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    engine::Object* character = engine::Object::Create("Character");
    character->GetTransform().SetPosition({0, 0, 10});
    head_ = &engine::Object::Create("Head", &character->GetTransform())->GetTransform();
    head_->SetLocalPosition({0, 1.5f, 0});
    engine::Object* labels = engine::Object::Create("Labels");
    // Kept inactive so that a test can still replace the styles before Start switches factory and
    // controller on.
    labels->SetActive(false);
    factory_ = labels->AddComponent<InGameLabelFactory>();
    controller_ = labels->AddComponent<InGameLabelController>();
  }
  void Start() { controller_->GetObject().SetActive(true); }
  // Styles of our own over the shipped label templates.
  void UseStyles(std::vector<InGameLabelStyleData> styles) {
    // A test calls this before Start. The factory's reference shares ownership of the asset, so it
    // outlives this function.
    auto asset = std::make_shared<InGameLabelStyles>();
    asset->labelStyles = std::move(styles);
    factory_->styles = engine::AssetRef<InGameLabelStyles>(asset);
  }
  // A roll of 15 gives the range -15 to 15, and the default 0 leaves the label unrolled. The base
  // offset puts the label 0.5 above its target, which later checks rely on.
  static InGameLabelStyleData Style(InGameLabelType type, const char* prefab, float clip, float roll = 0.0f) {
    InGameLabelStyleData s;
    s.Type = type;
    s.Prefab = engine::AssetRef<engine::Template>(std::string(prefab));
    s.AnimationClip.length = clip;
    s.RandomAngleMin = -roll;
    s.RandomAngleMax = roll;
    s.BaseOffset = {0.0f, 0.5f};
    return s;
  }
  void RunFor(float seconds) {
    // Rounded, not cut off: 0.06 / 0.02 may come out just under 3 in floating point and would then
    // lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) world_.Step(kDt);
  }
  // The labels shown now, by text.
  std::vector<InGameLabelReusable*> Shown(std::string_view text = {}) {
    std::vector<InGameLabelReusable*> all, out;
    // Without a second argument the search passes over inactive objects, so labels waiting in the
    // pool and the template are not counted as shown. An empty text matches whatever is found.
    engine::FindAll<InGameLabelReusable>(all);
    for (InGameLabelReusable* l : all)
      if (text.empty() || l->Text() == text) out.push_back(l);
    return out;
  }

  // The world must be declared before the scope that enters it, and both are ready before the
  // constructor body creates objects.
  engine::World world_;
  engine::World::Scope scope_{world_};
  engine::Transform* head_ = nullptr;
  InGameLabelFactory* factory_ = nullptr;
  InGameLabelController* controller_ = nullptr;
};

TEST_F(InGameLabelsTest, QueuedLabelsFollowEachOtherAndShowLabelIsNeverHeldBack) {
  Start();
  world_.Step(kDt);
  // The 0.45 s is the wait before the next queued label, not the time this one stays. The -1
  // leaves that to its style's clip.
  controller_->QueueLabel("+10XP", InGameLabelType::Exp, head_, 0.45f, -1.0f);
  EXPECT_EQ(Shown("+10XP").size(), 1u) << "idle: shown in the same frame";
  controller_->QueueLabel("Level Up!", InGameLabelType::LevelUp, head_, 0.45f, -1.0f);
  EXPECT_TRUE(Shown("Level Up!").empty());
  RunFor(0.2f);
  controller_->ShowLabel("-12", InGameLabelType::DamageOther, head_, -1.0f);
  EXPECT_EQ(Shown("-12").size(), 1u) << "while the queue is busy";
  RunFor(0.2f);
  EXPECT_TRUE(Shown("Level Up!").empty()) << "0.40 s";
  // Three more frames bring the time since the first label to 0.46 s, just past its delay of 0.45
  // s.
  RunFor(0.06f);
  EXPECT_EQ(Shown("Level Up!").size(), 1u) << "0.46 s: its predecessor's delay, not shifted by ShowLabel";
  // The last label's delay also has to run out, here by about 0.9 s, before the queue counts as
  // idle.
  RunFor(0.5f);
  EXPECT_FALSE(controller_->IsQueueRunning()) << "idle again after the last label's delay";
  RunFor(1.0f);
  controller_->QueueLabel("+20XP", InGameLabelType::Exp, head_, 0.45f, -1.0f);
  EXPECT_EQ(Shown("+20XP").size(), 1u) << "queued after the queue fell idle: at once";
}

TEST_F(InGameLabelsTest, ALabelStaysForItsClipOrTheTimeAskedAndGoesBackToThePool) {
  UseStyles({Style(InGameLabelType::DamageOther, kCanvasLabel, 1.0f)});
  Start();
  controller_->ShowLabel("-5", InGameLabelType::DamageOther, head_, -1.0f);
  // The same style with a time of its own, to show that 2.5 s overrides the clip while -1 falls
  // back on it.
  controller_->ShowLabel("-6", InGameLabelType::DamageOther, head_, 2.5f);
  ASSERT_EQ(Shown().size(), 2u);
  InGameLabelReusable* first = Shown("-5")[0];
  EXPECT_EQ(first->GetTransform().Parent(), head_);
  EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, 0.5f) << "at the style's offset";
  EXPECT_FLOAT_EQ(first->Duration(), 1.0f);
  // 48 frames, 0.96 s, are still inside the clip's 1 s. The next three reach 1.02 s and hide the
  // label.
  RunFor(0.96f);
  EXPECT_EQ(Shown("-5").size(), 1u);
  RunFor(0.06f);
  EXPECT_TRUE(Shown("-5").empty()) << "-1: the clip's 1 s";
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  EXPECT_NE(first->GetTransform().Parent(), head_) << "parked in the pool's container";
  // 2.42 s after the start, so the second label is still up. Another 0.1 s takes it to 2.52 s and
  // past its time.
  RunFor(1.4f);
  EXPECT_EQ(Shown("-6").size(), 1u);
  RunFor(0.1f);
  EXPECT_TRUE(Shown().empty()) << "2.5 s whatever the clip";
  EXPECT_EQ(controller_->ShownCount(), 0u);

  controller_->ShowLabel("-7", InGameLabelType::DamageOther, head_, -1.0f);
  // Both labels are free now. "-5" went back first, so its object is the one handed out again.
  EXPECT_EQ(Shown("-7")[0], first) << "the oldest free label first";
  std::vector<InGameLabelReusable*> all;
  // With true the search also finds inactive objects: the label left in the pool and the template
  // the labels are made from.
  engine::FindAll<InGameLabelReusable>(all, true);
  EXPECT_EQ(all.size(), 3u) << "two made, reused, and the template";
}

TEST_F(InGameLabelsTest, TheRollTurnsTheLabelButAChildTextStaysUpright) {
  // One style for each situation: a rolled label with a child text, a rolled label with the text
  // on its own node, and one with no roll.
  UseStyles({Style(InGameLabelType::DamageSelf, kCanvasLabel, 1.0f, 15.0f),
             Style(InGameLabelType::Critical, kWorldLabel, 1.0f, 15.0f),
             Style(InGameLabelType::Heal, kWorldLabel, 1.0f)});
  Start();
  bool rolledSome = false;
  // A single draw could land within 1 degree of zero, so eight are made before asking whether any
  // label was visibly rolled.
  for (int i = 0; i < 8; ++i) {
    // No frame is stepped before the checks below, so the label has to be turned as it is shown,
    // not at the next update.
    controller_->ShowLabel("-3", InGameLabelType::DamageSelf, head_, 0.1f);
    auto* label = dynamic_cast<UITextInGameLabelReusable*>(Shown("-3").back());
    ASSERT_NE(label, nullptr);
    const float roll = label->RollAngle();
    EXPECT_LE(std::abs(roll), 15.0f);
    rolledSome = rolledSome || std::abs(roll) > 1.0f;
    engine::Transform& own = label->GetTransform();
    const glm::vec3 fromCamera = own.Position();  // the camera sits at the origin
    EXPECT_LT(DegreesBetween(own.Forward(), fromCamera), 0.1f) << "faces away from the camera";
    EXPECT_NEAR(DegreesBetween(own.Up(), UprightUp(own)), std::abs(roll), 0.5f)
        << "rolled about its line of sight";
    engine::Transform& text = label->text->GetTransform();
    EXPECT_LT(DegreesBetween(text.Up(), UprightUp(text)), 0.5f) << "the child text stays upright";
    // Longer than the label's 0.1 s, so it is hidden again and the next round finds a single "-3".
    RunFor(0.2f);
  }
  EXPECT_TRUE(rolledSome) << "each taking draws a new roll";

  controller_->ShowLabel("crit", InGameLabelType::Critical, head_, -1.0f);
  InGameLabelReusable* own = Shown("crit")[0];
  EXPECT_NEAR(DegreesBetween(own->GetTransform().Up(), UprightUp(own->GetTransform())),
              std::abs(own->RollAngle()), 0.5f)
      << "text on the label's own node rolls with it";
  controller_->ShowLabel("+4", InGameLabelType::Heal, head_, -1.0f);
  // Exactly zero, as both ends of this style's range are zero.
  EXPECT_EQ(Shown("+4")[0]->RollAngle(), 0.0f);
}

// A shown label is turned only in frames where something moved: after each
// kind of move it must face the camera again, rolled, its text upright.
TEST_F(InGameLabelsTest, AShownLabelFacesTheCameraAgainAfterItsCharacterItsAnchorItsTextOrTheCameraMoved) {
  UseStyles({Style(InGameLabelType::DamageSelf, kCanvasLabel, 1.0f, 15.0f)});
  Start();
  // 60 s keep the label up through the whole table, whatever its 1 s clip says.
  controller_->ShowLabel("-3", InGameLabelType::DamageSelf, head_, 60.0f);
  auto* label = dynamic_cast<UITextInGameLabelReusable*>(Shown("-3").back());
  ASSERT_NE(label, nullptr);
  engine::Transform& character = head_->GetObject().GetTransform().Root();
  engine::Transform& camera = engine::Camera::Main()->GetTransform();
  // The moves are not undone, so each one starts from where the last left off. The nudge sets the
  // child text's local rotation to identity, which would let it roll with the label until it is
  // turned again.
  const struct {
    const char* move;
    std::function<void()> apply;
  } moves[] = {
      {"nothing", [] {}},
      {"the character stepped aside", [&] { character.SetPosition(glm::vec3(4, 0, 10)); }},
      {"the character turned", [&] { character.SetEulerAngles(glm::vec3(0, 70, 0)); }},
      {"the head it hangs from moved", [&] { head_->SetLocalPosition(glm::vec3(0.5f, 1.8f, 0)); }},
      {"the camera moved", [&] { camera.SetPosition(glm::vec3(-3, 2, -1)); }},
      {"the text was nudged", [&] { label->text->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0)); }},
      {"its clip raised and grew it",
       [&] {
         label->GetTransform().SetLocalPosition(glm::vec3(0.2f, 1.4f, 0));
         label->GetTransform().SetLocalScale(glm::vec3(1.6f));
       }},
      {"the camera moved again", [&] { camera.SetPosition(glm::vec3(5, -1, 2)); }},
  };
  for (const auto& m : moves) {
    m.apply();
    // One frame is all the label gets to catch up, so a turn that came a frame late would fail.
    RunFor(kDt);
    engine::Transform& own = label->GetTransform();
    // The camera moves in this test, so its position has to be subtracted to get the line of
    // sight.
    const glm::vec3 fromCamera = own.Position() - camera.Position();
    EXPECT_LT(DegreesBetween(own.Forward(), fromCamera), 0.1f)
        << "faces away from the camera after " << m.move;
    EXPECT_NEAR(DegreesBetween(own.Up(), UprightUp(own)), std::abs(label->RollAngle()), 0.5f)
        << "keeps its roll after " << m.move;
    engine::Transform& text = label->text->GetTransform();
    EXPECT_LT(DegreesBetween(text.Up(), UprightUp(text)), 0.5f) << "its text stays upright after " << m.move;
    // The child text may sit at another point than the label, so its direction is measured from
    // its own position.
    EXPECT_LT(DegreesBetween(text.Forward(), text.Position() - camera.Position()), 0.1f)
        << "its text faces away from the camera after " << m.move;
  }
}

// Shown labels are turned by their world's facing pass; a label leaves it
// when hidden, switched off with its character or destroyed with it, and
// the pass goes on with the others.
TEST_F(InGameLabelsTest, OnlyShownLabelsThatAreOnAreTurnedAndADestroyedOneIsDroppedSafely) {
  UseStyles({Style(InGameLabelType::DamageSelf, kCanvasLabel, 1.0f, 15.0f)});
  Start();
  engine::Object* other = engine::Object::Create("Other");
  other->GetTransform().SetPosition({3, 0, 10});
  controller_->ShowLabel("-1", InGameLabelType::DamageSelf, head_, 60.0f);
  controller_->ShowLabel("-2", InGameLabelType::DamageSelf, &other->GetTransform(), 60.0f);
  InGameLabelReusable* first = Shown("-1").at(0);
  // The label is destroyed below together with its target. A raw pointer would dangle then, while
  // the Ref turns false and can still be asked.
  const engine::Ref<InGameLabelReusable> second(Shown("-2").at(0));
  InGameLabelFacing& facing = InGameLabelFacing::Of(world_);
  EXPECT_TRUE(facing.Contains(*first));
  EXPECT_TRUE(facing.Contains(*second));
  engine::Transform& camera = engine::Camera::Main()->GetTransform();
  const auto facesCamera = [&](InGameLabelReusable& label) {
    const engine::Transform& own = label.GetTransform();
    return DegreesBetween(own.Forward(), own.Position() - camera.Position()) < 0.1f;
  };

  head_->GetObject().GetTransform().Root().GetObject().SetActive(false);
  // Checked without stepping a frame: the label leaves the pass as soon as its character is
  // switched off, not at the next turn.
  EXPECT_FALSE(facing.Contains(*first)) << "switched off with its character";
  engine::Destroy(other, 0.0f);
  // The destruction asked for above is carried out within this frame, and the facing pass has to
  // get through it with one label gone.
  RunFor(kDt);
  EXPECT_FALSE(second) << "destroyed with its target";
  EXPECT_EQ(facing.Count(), 0u);

  head_->GetObject().GetTransform().Root().GetObject().SetActive(true);
  controller_->ShowLabel("-3", InGameLabelType::DamageSelf, head_, 0.5f);
  InGameLabelReusable* third = Shown("-3").at(0);
  // Moved after the label was shown, so facing the camera a frame later proves that the pass still
  // turns labels after the losses above.
  camera.SetPosition(glm::vec3(2, 3, -4));
  RunFor(kDt);
  EXPECT_TRUE(facesCamera(*third));
  // Past the label's 0.5 s. Hiding keeps the object for reuse, which is why the plain pointer can
  // still be used in the check below.
  RunFor(0.6f);
  EXPECT_FALSE(facing.Contains(*third)) << "hidden at the end of its time";
}

TEST_F(InGameLabelsTest, ARecycledLabelCarriesNothingOfItsLastUse) {
  // Both styles use the same template, so the second label can take the first one's object. They
  // differ in size, offset, clip and roll, so a value left over from the first would show.
  InGameLabelStyleData big = Style(InGameLabelType::Critical, kWorldLabel, 1.5f, 15.0f);
  big.TextSize = 50;
  big.BaseOffset = {0.3f, 1.0f};
  InGameLabelStyleData small = Style(InGameLabelType::FrostEffect, kWorldLabel, 0.8f);
  small.TextSize = 20;
  UseStyles({big, small});
  Start();
  controller_->ShowLabel("critical\nstrike", InGameLabelType::Critical, head_, -1.0f);
  auto* label = dynamic_cast<TextMeshInGameLabelReusable*>(Shown()[0]);
  ASSERT_NE(label, nullptr);
  label->GetTransform().SetLocalScale(glm::vec3(3.0f));  // as the clip left it
  // The first clip lasts 1.5 s, so after 1.6 s the label is back in the pool.
  RunFor(1.6f);
  ASSERT_TRUE(Shown().empty());

  controller_->ShowLabel("Brr!", InGameLabelType::FrostEffect, nullptr, -1.0f);
  ASSERT_EQ(Shown()[0], label) << "the same object again";
  EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(label->textMesh->fontSize, 20);
  EXPECT_EQ(label->Text(), "Brr!");
  EXPECT_FLOAT_EQ(label->Duration(), 0.8f);
  EXPECT_EQ(label->RollAngle(), 0.0f);
  // The offset is the second style's alone. Left over from the first, it would read 0.3 and 1.0.
  EXPECT_EQ(label->Offset(), glm::vec3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(label->GetTransform().Parent(), nullptr) << "no target: at the scene root";
  EXPECT_EQ(label->Type(), InGameLabelType::FrostEffect);
}

TEST_F(InGameLabelsTest, ATypeWithoutAStyleIsLoggedAndShowsNothingAndTheFirstDuplicateWins) {
  InGameLabelStyleData first = Style(InGameLabelType::Heal, kWorldLabel, 0.9f);
  InGameLabelStyleData second = Style(InGameLabelType::Heal, kWorldLabel, 1.4f);
  UseStyles({first, second});
  Start();
  logging::Capture log;
  // No style was given for this type. The call must log the type's number and leave both the scene
  // and the controller's count empty.
  controller_->ShowLabel("+1", InGameLabelType::GemReward, head_, -1.0f);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(controller_->ShownCount(), 0u);
  EXPECT_TRUE(log.Contains("No in-game label style for type 5"));
  controller_->ShowLabel("+1", InGameLabelType::Heal, head_, -1.0f);
  // 0.9 s belongs to the first of the two Heal styles; the second would give 1.4 s.
  EXPECT_FLOAT_EQ(Shown()[0]->Duration(), 0.9f);
}

// Reads the shipped styles, not ones made in a test, so it fails when the content gets out of step
// with the enum. A new label type needs a style there, and a new type that rolls also has to be
// added to the damage check.
TEST(InGameLabelStylesContent, EveryTypeHasAStyleWithAClipAndATemplateAndDamageRolls) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::AssetRef<InGameLabelStyles> styles{std::string(InGameLabelStyles::kResourcePath)};
  ASSERT_NE(styles.Get(), nullptr);
  bool both[2] = {false, false};
  // The cast relies on the label types being numbered from 0 without gaps.
  for (int t = 0; t < kInGameLabelTypeCount; ++t) {
    const InGameLabelStyleData* s = styles->GetStyle(static_cast<InGameLabelType>(t));
    ASSERT_NE(s, nullptr) << t;
    EXPECT_GE(s->AnimationClip.length, 0.8f) << t;
    EXPECT_LE(s->AnimationClip.length, 1.5f) << t;
    EXPECT_NE(s->Prefab.Get(), nullptr) << t;
    // Slot 0 stands for the canvas template and slot 1 for any other path, and both must have been
    // used by the end.
    both[s->Prefab.Path() == kCanvasLabel ? 0 : 1] = true;
    const auto type = static_cast<InGameLabelType>(t);
    const bool damage = type == InGameLabelType::DamageSelf || type == InGameLabelType::DamageOther ||
                        type == InGameLabelType::Critical;
    EXPECT_EQ(s->RandomAngleMin, damage ? -15.0f : 0.0f) << t;
    EXPECT_EQ(s->RandomAngleMax, damage ? 15.0f : 0.0f) << t;
  }
  EXPECT_TRUE(both[0] && both[1]) << "both variants are used";
}

}  // namespace
}  // namespace orvane::common
