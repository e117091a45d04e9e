// Every shipped scene loaded and every shipped template made, each in a
// world of its own as the game's start makes it, developer content kept:
// nothing names an unknown type and nothing warns.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "tests/app/content/ClientWorld.hpp"
#include "tests/app/content/DevelopmentBuildSwitch.hpp"
#include "tests/app/content/ShippedContentFiles.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace {

using shipped_content::ShippedContentTest;

// The developer content is shipped too: it is kept while a test runs.
using DevelopmentContent = shipped_content::DevelopmentBuildSwitch;

// Warnings and errors written since the capture was last cleared.
std::vector<std::string> Complaints(logging::Capture& log) {
  std::vector<std::string> lines;
  for (const logging::CapturedLine& line : log.Lines())
    if (line.level >= logging::Level::Warn) lines.push_back("[" + line.tag + "] " + line.text);
  return lines;
}

void ExpectNoComplaints(logging::Capture& log, const std::string& what) {
  for (const std::string& line : Complaints(log)) ADD_FAILURE() << what << ": " << line;
}

// The scenes the game has loaded before it loads a scene. Its road starts
// at Init, whose loaders go on to Startup and the services; every later
// scene comes after the services, which bring the cloud layer and the
// popups.
std::vector<std::string> RoadTo(const std::string& scene) {
  if (scene == "Init" || scene == "Startup" || scene == "Services") return {};
  return {"Services"};
}

// Lines a test world writes because it runs without the room server and the
// backend that the game's start installs before its first scene: the room
// test scene's join, refused while there is no connection, and its popup.
bool FromTheMissingServices(const logging::CapturedLine& line) {
  for (const char* fragment : {"this world runs no room client", "no backend client is installed",
                               "Cannot join or rejoin a room while disconnected", "ROOM CONNECTION ERROR"})
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

TEST_F(ShippedContentTest, EveryShippedSceneLoadsWithoutAWarning) {
  DevelopmentContent development(true);
  const std::vector<std::string> scenes = shipped_content::SceneNames(DataRoot());
  int loaded = 0;
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    shipped_content::ClientWorld client;
    for (const std::string& before : RoadTo(name)) {
      engine::Scenes::Of(client.world).Load(before);
      client.Frames(3);
    }
    log_.Clear();
    engine::Scenes::Of(client.world).Load(name);
    client.world.Step(0.0f);
    const bool isLoaded = engine::Scenes::Of(client.world).FindByName(name).IsLoaded();
    EXPECT_TRUE(isLoaded);
    client.Frames(3);
    loaded += isLoaded ? 1 : 0;
    for (const logging::CapturedLine& line : log_.Lines())
      if (line.level >= logging::Level::Warn && !FromTheMissingServices(line))
        ADD_FAILURE() << "scene " << name << ": [" << line.tag << "] " << line.text;
  }
  EXPECT_EQ(loaded, static_cast<int>(scenes.size()));
  EXPECT_EQ(loaded, 16);
}

// The templates the services scene places: they are made by loading it.
void CollectPlaced(const nlohmann::json& object, std::set<std::string>& placed) {
  if (!object.is_object()) return;
  if (object.contains("template")) placed.insert(object.value("template", ""));
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
    CollectPlaced(child, placed);
}

// Templates the game makes only inside another one, and that one.
const std::map<std::string, std::string> kMadeInside = {
    {"UI/Overhead/PlayerCanvas", "Characters/Player"},
    {"UI/Overhead/AnimalCanvas", "Characters/NPCCore"},
};

// Each template as the game makes it: in a world past the services scene,
// inside the template that holds it.
TEST_F(ShippedContentTest, EveryShippedTemplateIsMadeWithoutAWarning) {
  DevelopmentContent development(true);
  std::set<std::string> placedByServices;
  for (const nlohmann::json& object : shipped_content::ReadDocument(DataRoot() / "Scenes" / "Services.json")
                                          .value("objects", nlohmann::json::array()))
    CollectPlaced(object, placedByServices);
  ASSERT_TRUE(placedByServices.contains("Cloud/CloudLayer"));
  const std::vector<std::string> templates = shipped_content::TemplatePaths(DataRoot());
  int made = 0;
  for (const std::string& path : templates) {
    SCOPED_TRACE(path);
    shipped_content::ClientWorld client;
    engine::Scenes::Of(client.world).Load("Services");
    client.Frames(3);
    if (placedByServices.contains(path)) {
      const nlohmann::json document =
          shipped_content::ReadDocument(DataRoot() / "Resources" / (path + ".json"));
      const bool there = engine::FindObject(document.value("name", "")) != nullptr;
      EXPECT_TRUE(there) << "made by the services scene";
      made += there ? 1 : 0;
      continue;
    }
    log_.Clear();
    engine::Transform* parent = nullptr;
    if (const auto inside = kMadeInside.find(path); inside != kMadeInside.end()) {
      engine::Object* holder = engine::InstantiateTemplate(inside->second);
      ASSERT_NE(holder, nullptr);
      parent = &holder->GetTransform();
    }
    engine::Object* object = engine::InstantiateTemplate(path, parent);
    EXPECT_NE(object, nullptr);
    client.Frames(2);
    made += object ? 1 : 0;
    ExpectNoComplaints(log_, "template " + path);
  }
  EXPECT_EQ(made, static_cast<int>(templates.size()));
  EXPECT_GT(made, 140);
}

}  // namespace
