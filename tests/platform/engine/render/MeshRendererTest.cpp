/*
 * Checks how meshes get their bounds and how renderers find their mesh and bones. A mesh computes
 * its box from its vertices, renderers take that box as localBounds, and a skinned renderer
 * matches the mesh's bone names against a tree of transforms. The fixture builds such a tree by
 * hand, while the last test gets one from a template and mesh files on disk, so both routes to a
 * bound renderer are covered.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace {

// Compares by component with the tolerance of EXPECT_FLOAT_EQ, and the label tells which of
// several boxes was wrong.
void ExpectVec(const glm::vec3& got, const glm::vec3& want, const char* what) {
  EXPECT_FLOAT_EQ(got.x, want.x) << what;
  EXPECT_FLOAT_EQ(got.y, want.y) << what;
  EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

TEST(Mesh, BoundsFitItsVertices) {
  engine::Mesh mesh;
  // The lowest corner is (-1, 0, -2) and the highest (1, 1.5, 2), so the centre is (0, 0.75, 0),
  // the size (2, 1.5, 4) and the extents half of that. The other two vertices lie inside and must
  // not matter.
  mesh.SetVertices({{-1, 0, -2}, {1, 1.5f, 2}, {0.5f, 0.2f, 0}, {-0.3f, 1, 1}});
  ExpectVec(mesh.bounds.center, {0, 0.75f, 0}, "centre");
  ExpectVec(mesh.bounds.size, {2, 1.5f, 4}, "size");
  ExpectVec(mesh.bounds.Extents(), {1, 0.75f, 2}, "extents");

  // An empty list must reset the box, not leave the one of the earlier vertices.
  mesh.SetVertices({});
  ExpectVec(mesh.bounds.size, {0, 0, 0}, "no vertices");

  // From a file: the box around the vertices, unless the file gives one.
  engine::Mesh read;
  engine::ReadContext ctx;
  ASSERT_TRUE(
      engine::Mesh::FillAsset(read, nlohmann::json::parse(R"({"vertices": [[0,0,0],[2,4,6]]})"), ctx));
  ExpectVec(read.bounds.center, {1, 2, 3}, "read centre");
  engine::Mesh given;
  ASSERT_TRUE(engine::Mesh::FillAsset(
      given, nlohmann::json::parse(R"({"vertices": [[0,0,0]], "bounds": {"size": [1,1,1]}})"), ctx));
  // A single vertex alone would give a box of size zero, so a size of 1 can only come from the
  // file's own bounds.
  ExpectVec(given.bounds.size, {1, 1, 1}, "given size");
}

// A wolf: an armature of three bones and a body skinned to them.
class SkinnedModel : public ::testing::Test {
 protected:
  // Builds Wolf with two branches: Armature, Hips, Spine, Head in one line, and Body beside the
  // Armature. The mesh needs its bone names, and the renderer its mesh, before BindToSkeleton,
  // since the names to search for come from there. It returns true when each name was found.
  void SetUp() override {
    mesh_->name = "Body_LOD0";
    mesh_->boneNames = {"Hips", "Spine", "Head"};
    mesh_->SetVertices({{-1, 0, -2}, {1, 1.5f, 2}});
    wolf_ = engine::Object::Create("Wolf");
    auto* armature = engine::Object::Create("Armature", &wolf_->GetTransform());
    auto* hips = engine::Object::Create("Hips", &armature->GetTransform());
    auto* spine = engine::Object::Create("Spine", &hips->GetTransform());
    engine::Object::Create("Head", &spine->GetTransform());
    body_ = engine::Object::Create("Body", &wolf_->GetTransform());
    skin_ = body_->AddComponent<engine::SkinnedMeshRenderer>();
    skin_->SetMesh(mesh_);
    EXPECT_TRUE(skin_->BindToSkeleton(armature->GetTransform()));
  }

  engine::World world_;
  // Declared after world_ because it is built from it. Members are destroyed in reverse order, so
  // the scope also ends before its world.
  engine::World::Scope scope_{world_};
  std::shared_ptr<engine::Mesh> mesh_ = std::make_shared<engine::Mesh>();
  // Plain pointers to objects created in world_: the fixture does not delete them, and they must
  // not be used once the world is gone.
  engine::Object* wolf_ = nullptr;
  engine::Object* body_ = nullptr;
  engine::SkinnedMeshRenderer* skin_ = nullptr;
};

TEST_F(SkinnedModel, BindsItsMeshsBonesByName) {
  // The bones stand in the order of the mesh's boneNames, so index 1 is Spine, and rootBone is the
  // transform the binding was given.
  ASSERT_EQ(skin_->bones.size(), 3u);
  EXPECT_EQ(skin_->rootBone->GetObject().Name(), "Armature");
  EXPECT_EQ(skin_->FindBone("Spine"), skin_->bones[1].Get());
  EXPECT_EQ(skin_->FindBone("Tail"), nullptr);
  ExpectVec(skin_->localBounds.size, {2, 1.5f, 4}, "the mesh's box");
  // The render layer's look-ups find it as a renderer.
  EXPECT_EQ(body_->GetComponent<engine::Renderer>(), skin_);
  EXPECT_EQ(wolf_->GetComponentInChildren<engine::SkinnedMeshRenderer>(), skin_);

  // A bone the skeleton lacks stays empty.
  auto* tailless = engine::Object::Create("Other")->AddComponent<engine::SkinnedMeshRenderer>();
  // A copy of the mesh gets the extra name, so the fixture's own mesh keeps its three.
  auto tail = std::make_shared<engine::Mesh>(*mesh_);
  tail->boneNames.push_back("Tail");
  tailless->SetMesh(tail);
  EXPECT_FALSE(tailless->BindToSkeleton(*skin_->rootBone));
  // The list still has one entry per name, with the fourth one empty. Leaving it out would shift
  // the indices of any names after it.
  ASSERT_EQ(tailless->bones.size(), 4u);
  EXPECT_FALSE(tailless->bones[3]);
}

// References to transforms inside the copied tree must move to the copies. If they still pointed
// at the original wolf, its bones would drive the copy's body.
TEST_F(SkinnedModel, ACopiedModelsRendererIsBoundToTheCopysBones) {
  engine::Object* copy = engine::Instantiate(*wolf_);
  auto* copied = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, skin_);
  ASSERT_EQ(copied->bones.size(), 3u);
  EXPECT_TRUE(copied->rootBone->IsChildOf(copy->GetTransform()));
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(copied->bones[i]);
    EXPECT_TRUE(copied->bones[i]->IsChildOf(copy->GetTransform())) << i;
    EXPECT_EQ(copied->bones[i]->GetObject().Name(), skin_->bones[i]->GetObject().Name());
  }
  // The mesh is shared by both renderers, not duplicated.
  EXPECT_EQ(copied->GetMesh(), mesh_.get());

  // A copy of the renderer's object alone keeps the skeleton it was bound to:
  // another level of detail animated by the same bones.
  auto lod1 = std::make_shared<engine::Mesh>(*mesh_);
  lod1->name = "Body_LOD1";
  // Only Body is copied here, and the armature lies outside that tree, so the bone references have
  // no copies to move to and keep pointing at the original.
  engine::Object* other = engine::Instantiate(*body_);
  auto* lodRenderer = other->GetComponent<engine::SkinnedMeshRenderer>();
  lodRenderer->SetMesh(lod1);
  EXPECT_EQ(lodRenderer->rootBone.Get(), skin_->rootBone.Get());
  EXPECT_EQ(lodRenderer->FindBone("Head"), skin_->FindBone("Head"));
  EXPECT_EQ(lodRenderer->GetMesh()->name, "Body_LOD1");
}

TEST(MeshRenderer, TemplatesNameMeshesAndBonesAndLookUpsFindEveryRenderer) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("orv-mesh-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Meshes");
  std::ofstream(root / "Resources" / "Meshes" / "Body.json")
      << R"({"name": "Body", "boneNames": ["Hips", "Head"], "vertices": [[-1,0,-1],[1,2,1]]})";
  std::ofstream(root / "Resources" / "Meshes" / "Rock.json")
      << R"({"name": "Rock", "vertices": [[0,0,0],[4,1,2]]})";
  {
    engine::World world;
    engine::World::Scope scope(world);
    // The data root and the component types must be in place before the template is read and
    // instantiated, since it refers to meshes by path and to components by type name.
    engine::Resources::Of(world).SetDataRoot(root);
    engine::RegisterRenderComponents();
    engine::Template t;
    engine::ReadContext ctx;
    // The rootBone field refers to the child's id, "hips", not to its name. No bone list is given:
    // it has to come from the boneNames in the mesh file.
    ASSERT_TRUE(engine::Template::FillAsset(t, nlohmann::json::parse(R"({"name": "Model", "children": [
        {"name": "Hips", "id": "hips", "children": [{"name": "Head"}]},
        {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
                                         "fields": {"mesh": "Meshes/Body", "rootBone": "hips"}}]},
        {"name": "Rock", "components": [{"type": "MeshFilter", "fields": {"mesh": "Meshes/Rock"}},
                                        {"type": "MeshRenderer"}]},
        {"name": "Box", "components": [{"type": "Renderer"}]}]})"),
                                            ctx));
    engine::Object* model = engine::Instantiate(t);
    ASSERT_NE(model, nullptr);

    auto* skin = model->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->FindBone("Head")->GetObject().Name(), "Head");
    ExpectVec(skin->localBounds.size, {2, 2, 2}, "skinned box");

    // The MeshRenderer itself names no mesh. It takes the one from the MeshFilter on the same
    // object.
    auto* rock = model->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(rock->GetMesh(), nullptr);
    ExpectVec(rock->localBounds.size, {4, 1, 2}, "rock box");
    auto square = std::make_shared<engine::Mesh>();
    square->SetVertices({{0, 0, 0}, {1, 0, 1}});
    // Setting a new mesh on the filter must reach the renderer's box as well, which goes from (4,
    // 1, 2) to (1, 0, 1).
    rock->GetComponent<engine::MeshFilter>()->SetMesh(square);
    ExpectVec(rock->localBounds.size, {1, 0, 1}, "new mesh box");

    std::vector<engine::Renderer*> all;
    model->GetComponentsInChildren(all);
    // Asking for the base type finds the skinned, the mesh and the plain renderer.
    EXPECT_EQ(all.size(), 3u);
  }
  // Runs after the inner block, so the world that reads from the folder is gone before the folder
  // is.
  std::filesystem::remove_all(root);
}

}  // namespace
