/*
 * Follows templates from JSON text to live objects: finding and reading them, nesting, resolving
 * references by id, and reporting bad input. The fixture writes two templates to a temporary data
 * folder, points the world's Resources at it and makes that world current for calls that take no
 * world, such as InstantiateTemplate and Object::Create. Tests add further files before loading
 * them. Bad parts are expected to be logged and left out while the rest is built, so a log capture
 * starts before the load it watches.
 */
#include <gtest/gtest.h>

#include "TestComponents.hpp"
#include "TestFiles.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/data/TemplateRoots.hpp"
#include "log/CaptureSink.hpp"

namespace engine::test {
ENGINE_COMPONENT(Mover);
ENGINE_COMPONENT(Health);

namespace {

// The fields of Health refer to ids defined further down, so they can be resolved only once the
// whole tree is known. "head" names an object and "legs" a component; "eyeObject" names an object
// although the field holds a Transform, and resolves to that object's transform. "drop" is a
// resource path, not an id. NoSuchComponent is there to be reported and skipped.
const char* kWolf = R"({
  "$type": "Template", "name": "Wolf", "tag": "Npc", "layer": 8, "id": "root",
  "transform": {"position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"type": "Health", "id": "hp",
     "fields": {"max": 250, "head": "head", "mover": "legs", "eye": "eyeObject", "parts": ["head", "legsObject"],
                "drop": "Templates/Collar"}},
    {"type": "NoSuchComponent", "fields": {"x": 1}}
  ],
  "children": [
    {"name": "Head", "id": "head", "children": [{"name": "Eye", "id": "eyeObject", "transform": {"position": [0, 1, 0]}}]},
    {"name": "Legs", "id": "legsObject", "active": false,
     "components": [{"type": "Mover", "id": "legs", "fields": {"speed": 3.5}}]},
    {"template": "Templates/Collar", "name": "Collar", "transform": {"position": [0, 0.5, 0]}}
  ]
})";

// Its own "root" id must not clash with the wolf's.
const char* kCollar = R"({
  "$type": "Template", "name": "CollarRoot", "id": "root",
  "components": [{"type": "Mover", "id": "m", "enabled": false, "fields": {"speed": 1}}]
})";

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.WriteResource("Templates/Wolf", kWolf);
    files_.WriteResource("Templates/Collar", kCollar);
    Resources::Of(world_).SetDataRoot(files_.Root());
  }
  // Children keep the order of the file's "children" list, so for the wolf 0 is Head, 1 is Legs
  // and 2 is Collar.
  Object* Child(Object* o, std::size_t i) { return &o->GetTransform().Child(i)->GetObject(); }

  // Order matters: members are destroyed in reverse, so the scope ends while its world still
  // exists, and the files go last.
  TempDataDir files_;
  World world_;
  World::Scope scope_{world_};
};

TEST_F(TemplateTest, TemplatesAreFoundAndReadByTheirRootComponentWithoutBuildingThem) {
  Resources& resources = Resources::Of(world_);
  // Only the root's own components count: both files contain a Mover, but the collar alone has it
  // at the root.
  const auto withMover = TemplatesWithRootComponent<Mover>(resources, "Templates");
  ASSERT_EQ(withMover.size(), 1u) << "the wolf's mover sits on a child, not its root";
  EXPECT_EQ(withMover[0]->ResourcePath(), "Templates/Collar");
  EXPECT_EQ(TemplatesWithRootComponent<Health>(resources, "Templates").size(), 1u);
  EXPECT_TRUE(TemplatesWithRootComponent(resources, "Templates", "Camera").empty());

  // Gives the caller a component of its own with the file's fields set, outside any object.
  // OnCreate is not called, so created stays false.
  const std::unique_ptr<Mover> mover = ReadRootComponent<Mover>(*withMover[0]);
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 1.0f);
  EXPECT_FALSE(mover->created) << "read, not built";
  // The collar's root has no Health, and that gives null.
  EXPECT_EQ(ReadRootComponent<Health>(*withMover[0]), nullptr);
  EXPECT_EQ(FindFirst<Mover>(), nullptr) << "no object was made";
}

TEST_F(TemplateTest, NestedObjectsAndInternalReferencesGiveIndependentCopies) {
  logging::Capture capture;
  Object* a = InstantiateTemplate("Templates/Wolf");
  Object* b = InstantiateTemplate("Templates/Wolf");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  EXPECT_TRUE(capture.Contains("unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(capture.Contains("Resources/Templates/Wolf.json"));

  for (Object* wolf : {a, b}) {
    SCOPED_TRACE(wolf == a ? "first" : "second");
    EXPECT_EQ(wolf->Name(), "Wolf");
    EXPECT_EQ(wolf->Tag(), "Npc");
    EXPECT_EQ(wolf->Layer(), 8);
    // The file lists two components, but the one of unknown type does not become a placeholder.
    EXPECT_EQ(wolf->ComponentCount(), 1u);  // the unknown one is left out
    EXPECT_EQ(wolf->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(wolf->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(wolf->GetTransform().ChildCount(), 3u);
    Object* head = Child(wolf, 0);
    Object* legs = Child(wolf, 1);
    Object* collar = Child(wolf, 2);
    Object* eye = Child(head, 0);
    EXPECT_EQ(eye->Name(), "Eye");
    EXPECT_FALSE(legs->ActiveSelf());

    auto* health = wolf->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->max, 250);
    // OnCreate noted max when it ran. The class default of 100 here would mean the hook came
    // before the fields were set.
    EXPECT_EQ(health->maxSeenOnCreate, 250);
    // References point inside this copy.
    EXPECT_EQ(health->head.Get(), head);
    EXPECT_EQ(health->mover.Get(), legs->GetComponent<Mover>());
    EXPECT_EQ(health->eye.Get(), &eye->GetTransform());
    ASSERT_EQ(health->parts.size(), 2u);
    // Legs is inactive, and a reference to it resolves all the same.
    EXPECT_EQ(health->parts[1].Get(), legs);
    ASSERT_TRUE(health->drop);
    // The field holds the template itself, which keeps its own name "CollarRoot"; the collar
    // instance below was renamed by the node that refers to it.
    EXPECT_EQ(health->drop->Root().name, "CollarRoot");

    auto* legMover = legs->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(legMover->speed, 3.5f);
    EXPECT_FALSE(legMover->created);  // its object is inactive

    // The nested template, with the overrides of the referring node.
    EXPECT_EQ(collar->Name(), "Collar");
    EXPECT_EQ(collar->GetTransform().LocalPosition(), glm::vec3(0, 0.5f, 0));
    auto* collarMover = collar->GetComponent<Mover>();
    ASSERT_NE(collarMover, nullptr);
    EXPECT_FLOAT_EQ(collarMover->speed, 1.0f);
    // Disabled and inactive differ: a disabled component on an active object still gets OnCreate,
    // while an inactive object holds it back, as with the legs.
    EXPECT_FALSE(collarMover->Enabled());
    EXPECT_TRUE(collarMover->created);
  }

  a->GetComponent<Health>()->max = 1;
  EXPECT_EQ(b->GetComponent<Health>()->max, 250);

  // OnCreate has already run during instantiation; OnStart has run once the world has stepped.
  world_.Step(0.02f);
  EXPECT_TRUE(a->GetComponent<Health>()->started);
  DestroyImmediate(a);
  EXPECT_NE(b->GetComponent<Health>()->head.Get(), nullptr);  // not tied to the first copy
}

TEST_F(TemplateTest, CopyingAnInstancePointsItsReferencesAtTheCopies) {
  Object* original = InstantiateTemplate("Templates/Wolf");
  ASSERT_NE(original, nullptr);
  // Copies a live object, not a file, so the references must be moved from the original's parts to
  // the matching parts of the copy. Copied as they stand, they would still lead into the original.
  Object* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  auto* health = copy->GetComponent<Health>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->head.Get(), Child(copy, 0));
  EXPECT_EQ(health->mover.Get(), Child(copy, 1)->GetComponent<Mover>());
  EXPECT_EQ(health->parts[1].Get(), Child(copy, 1));
  EXPECT_EQ(health->eye.Get(), &Child(Child(copy, 0), 0)->GetTransform());
  EXPECT_EQ(health->max, 250);
}

TEST_F(TemplateTest, AtAPositionUnderAParentAndMissingTemplates) {
  Object* parent = Object::Create("Parent");
  auto t = Resources::Load<Template>("Templates/Wolf");
  ASSERT_TRUE(t);
  // The given position replaces the template's own (1, 2, 3), so x is 10. glm::quat takes w first,
  // which makes this the identity rotation.
  Object* wolf = Instantiate(*t, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0), &parent->GetTransform());
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_NEAR(wolf->GetTransform().Position().x, 10.0f, 1e-5f);

  logging::Capture capture;
  EXPECT_EQ(InstantiateTemplate("Templates/Missing"), nullptr);
  EXPECT_TRUE(capture.Contains("Templates/Missing"));
  // A file naming another class is not a template.
  files_.WriteResource("Configs/Plain", R"({"$type": "Mover", "speed": 1})");
  EXPECT_EQ(Resources::Load<Template>("Configs/Plain"), nullptr);
  files_.WriteResource(
      "Templates/Bad",
      R"({"$type": "Template", "children": [{"template": "Templates/Missing", "name": "X"}, 5,
                           {"name": "Ok", "layer": 40, "components": [{"fields": {}}, {"type": "Mover", "fields": {"speed": "fast"}}]}]})");
  // Of the three children, the missing template and the bare 5 are dropped, which leaves "Ok" as
  // the only one.
  Object* bad = InstantiateTemplate("Templates/Bad");
  ASSERT_NE(bad, nullptr);  // the good parts are built
  ASSERT_EQ(bad->GetTransform().ChildCount(), 1u);
  Object* ok = Child(bad, 0);
  // 40 is out of range, so the layer falls back to 0 and the object is still built.
  EXPECT_EQ(ok->Layer(), 0);
  ASSERT_NE(ok->GetComponent<Mover>(), nullptr);
  // The mistyped field keeps its default while the Mover itself is added. The message names
  // object, component and field: 'Ok/Mover.speed'.
  EXPECT_FLOAT_EQ(ok->GetComponent<Mover>()->speed, 0.0f);
  EXPECT_TRUE(capture.Contains("field 'Ok/Mover.speed': expected a number, got a string"));
  EXPECT_TRUE(capture.Contains("a layer is from 0 to 31"));
  EXPECT_TRUE(capture.Contains("a component needs a \"type\""));
}

TEST_F(TemplateTest, LayersMayBeGivenByName) {
  // The name has to be known before the template is built. "Lava" never is, so that child gets
  // layer 0 and a message.
  world_.Objects().SetLayerName(4, "Water");
  files_.WriteResource("Templates/Boat",
                       R"({"$type": "Template", "layer": "Water", "children": [{"layer": "Lava"}]})");
  logging::Capture capture;
  Object* boat = InstantiateTemplate("Templates/Boat");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->Layer(), 4);
  EXPECT_EQ(Child(boat, 0)->Layer(), 0);
  EXPECT_TRUE(capture.Contains("no layer is named 'Lava'"));
}

TEST_F(TemplateTest, ATemplateThatContainsItselfStops) {
  files_.WriteResource("Templates/Loop",
                       R"({"$type": "Template", "name": "L", "children": [{"template": "Templates/Loop"}]})");
  logging::Capture capture;
  Object* loop = InstantiateTemplate("Templates/Loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(capture.Contains("nested too deeply"));
  // Each level of nesting adds one object, so the count shows that building stopped after fewer
  // than 40 levels. The outer ones are kept, as loop is not null.
  EXPECT_LT(world_.Objects().ObjectCount(), 40u);
}

TEST_F(TemplateTest, ReferencesToUnknownIdsAreReported) {
  files_.WriteResource("Templates/Dangling", R"({"$type": "Template", "components": [
      {"type": "Health", "fields": {"head": "nobody", "mover": "self"}}], "id": "self"})");
  logging::Capture capture;
  Object* o = InstantiateTemplate("Templates/Dangling");
  ASSERT_NE(o, nullptr);
  auto* h = o->GetComponent<Health>();
  // The two references fail in different ways, an id that does not exist and an id of the wrong
  // type, and both end up empty.
  EXPECT_FALSE(h->head);
  EXPECT_FALSE(h->mover);  // "self" has no Mover
  EXPECT_TRUE(capture.Contains("no object or component has the id 'nobody'"));
  EXPECT_TRUE(capture.Contains("'self' is not of the referenced type"));
}

// A path is the id of an instance, a slash, and an id inside it: "second/m" is the Mover "m" of
// the second collar. A plain "m" finds nothing, because ids inside a nested template are not
// visible to the outer file.
TEST_F(TemplateTest, AFileReachesIntoTheInstancesItNamesByAPath) {
  // Two collars: each path picks its own instance; an instance without an id
  // and a path that goes nowhere stay unreachable.
  files_.WriteResource("Templates/Kennel", R"({"$type": "Template", "name": "Kennel",
      "components": [{"type": "Health", "fields": {"mover": "second/m", "head": "first/root",
                                                   "parts": ["first/nobody", "m", "nobody/m"]}}],
      "children": [{"template": "Templates/Collar", "id": "first"},
                   {"template": "Templates/Collar", "id": "second"},
                   {"template": "Templates/Collar"}]})");
  logging::Capture capture;
  Object* kennel = InstantiateTemplate("Templates/Kennel");
  ASSERT_NE(kennel, nullptr);
  auto* h = kennel->GetComponent<Health>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->mover.Get(), Child(kennel, 1)->GetComponent<Mover>());
  // "first/root" names the root object of the first collar, which is the child itself.
  EXPECT_EQ(h->head.Get(), Child(kennel, 0));
  // Two outcomes are accepted for failed list entries: left out altogether, or kept as empty
  // references.
  EXPECT_TRUE(h->parts.empty() || !h->parts[0]);
  EXPECT_TRUE(capture.Contains("no object or component has the id 'first/nobody'"));
  EXPECT_TRUE(capture.Contains("no object or component has the id 'm'"));
  EXPECT_TRUE(capture.Contains("no object or component has the id 'nobody/m'"));
}

}  // namespace
}  // namespace engine::test
