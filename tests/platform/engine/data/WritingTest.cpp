/*
 * Checks texture loading, the file helpers and the scene writer. The scene test goes full circle:
 * it builds objects in one world, writes them to JSON and loads that file in a second world, so
 * whatever it finds there came through the file. Resources are pointed at the temporary folder
 * before anything is loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Files.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/SceneFile.hpp"
#include "engine/data/SceneWriter.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Texture2D.hpp"
#include "tests/platform/engine/data/TestComponents.hpp"
#include "tests/platform/engine/data/TestFiles.hpp"

namespace engine {
namespace {

TEST(TextureTest, APictureLoadsByPathAndABadOneIsRefused) {
  test::TempDataDir dir;
  // Each pixel is eight hex digits: red, green, blue, alpha. FF000080 is full red with alpha 0x80,
  // which is 128 and reads back as 128/255.
  dir.WriteResource("Maps/Biome",
                    R"({"$type": "Texture2D", "width": 2, "height": 1, "pixels": "FF000080000000FF"})");
  // Two by two needs four pixels, but the text holds one.
  dir.WriteResource("Maps/Short", R"({"$type": "Texture2D", "width": 2, "height": 2, "pixels": "FF000080"})");
  dir.WriteResource("Maps/NotHex",
                    R"({"$type": "Texture2D", "width": 1, "height": 1, "pixels": "GG000080"})");
  World world;
  World::Scope scope(world);
  Resources::Current().SetDataRoot(dir.Root());
  auto biome = Resources::Load<Texture2D>("Maps/Biome");
  ASSERT_NE(biome, nullptr);
  EXPECT_EQ(biome->Width(), 2);
  EXPECT_EQ(biome->Height(), 1);
  EXPECT_EQ(biome->GetPixel(0, 0), (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_EQ(biome->GetPixel(1, 0), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(biome->GetPixel(2, 0), (Color{0.0f, 0.0f, 0.0f, 0.0f})) << "outside: transparent black";
  EXPECT_EQ(Resources::Load<Texture2D>("Maps/Short"), nullptr);
  EXPECT_EQ(Resources::Load<Texture2D>("Maps/NotHex"), nullptr);
  // Four pixels of four bytes need 16 bytes. Given 3, the constructor leaves an empty texture of
  // width 0.
  EXPECT_EQ(Texture2D(2, 2, std::vector<std::uint8_t>(3)).Width(), 0) << "pixels that do not fill it";
}

TEST(FilesTest, PartsFoldersAndWritesThatReplaceWholeFiles) {
  // A part is a single path element, so separators, dot names and line breaks are refused.
  const std::pair<const char*, bool> parts[] = {{"Arena", true}, {"", false},    {".", false},
                                                {"..", false},   {"a/b", false}, {"a\\b", false},
                                                {"a\nb", false}};
  for (const auto& [part, safe] : parts) EXPECT_EQ(Files::IsSafePart(part), safe) << part;

  test::TempDataDir dir;
  const auto file = dir.Root() / "deep" / "er" / "out.json";
  ASSERT_TRUE(Files::CreateFolders(file.parent_path()).Ok());
  ASSERT_TRUE(Files::WriteAtomically(file, "first").Ok());
  ASSERT_TRUE(Files::WriteAtomically(file, "second").Ok());
  EXPECT_EQ(Files::ReadAll(file).text, "second");
  // No temporary file may stay beside the target after the write.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  EXPECT_FALSE(Files::ReadAll(dir.Root() / "missing").Ok());
  // Writing does not create missing folders; CreateFolders has to come first, as above.
  EXPECT_FALSE(Files::WriteAtomically(dir.Root() / "no" / "such" / "folder.json", "x").Ok());
  EXPECT_FALSE(Files::CreateFolders(file).Ok()) << "a file is in the way";
}

TEST(SceneWriterTest, AWrittenSceneLoadsBackWithItsTreesFieldsAndReferences) {
  test::TempDataDir dir;
  nlohmann::json written;
  {
    // This world ends with the block, and its objects with it; only the JSON gets out.
    World world;
    World::Scope scope(world);
    Object* hero = Object::Create("Hero");
    hero->SetTag("Player");
    hero->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    Object* head = Object::Create("Head", &hero->GetTransform());
    head->SetActive(false);
    auto* mover = head->AddComponent<test::Mover>();
    mover->speed = 4.5f;
    mover->SetEnabled(false);
    auto* health = hero->AddComponent<test::Health>();
    health->max = 250;
    health->head = head;
    health->mover = mover;
    Object* other = Object::Create("Other");
    Object* roots[] = {hero, other};
    written = SceneWriter::WriteScene(roots, nlohmann::json{{"music", "calm"}}, "w_");
  }
  dir.Write("Scenes/Written.json", written.dump(2));

  World world;
  World::Scope scope(world);
  Resources::Current().SetDataRoot(dir.Root());
  Scenes::Current().Load("Written");
  world.Step(0.0f);
  Object* hero = FindObject("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Tag(), "Player");
  EXPECT_EQ(hero->GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
  auto* health = hero->GetComponent<test::Health>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->max, 250);
  ASSERT_NE(health->head.Get(), nullptr);
  // The child and its Mover are checked through the references in Health, so this covers the tree
  // and the resolved links together.
  EXPECT_EQ(health->head->Name(), "Head");
  EXPECT_FALSE(health->head->ActiveSelf());
  ASSERT_NE(health->mover.Get(), nullptr);
  EXPECT_FLOAT_EQ(health->mover->speed, 4.5f);
  EXPECT_FALSE(health->mover->Enabled());
  EXPECT_NE(FindObject("Other"), nullptr);
  // The extra JSON given to WriteScene comes back as the settings of the loaded scene.
  EXPECT_EQ(Scenes::Current().FindByName("Written").Settings().value("music", ""), "calm");
}

}  // namespace
}  // namespace engine
