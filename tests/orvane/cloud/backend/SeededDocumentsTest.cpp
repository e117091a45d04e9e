/*
 * Checks that the documents shipped for the cloud reach a signed-in client through a newly created
 * backend, and that faulty seed lists are refused. The path runs from the list file through
 * ReadSeedEntities into the service definition, then into the storage when the service is created,
 * and back out through a client request by indexed id. The ids asked for come from
 * CloudEntityNames, so the shipped list and the game's naming have to agree. Seeds only fill gaps:
 * an entity already stored under an id stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "baas/SeedEntities.hpp"
#include "engine/data/Resources.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::cloud::test {
namespace {

class SeededDocumentsTest : public CloudFixture {
 protected:
  std::vector<baas::SeedEntity> ShippedSeeds() {
    std::vector<baas::SeedEntity> seeds;
    std::string error;
    EXPECT_TRUE(baas::ReadSeedEntities(ShippedList().string(), seeds, error)) << error;
    return seeds;
  }
  static std::filesystem::path ShippedList() {
    return engine::Resources::DefaultDataRoot() / "cloud" / "entities.json";
  }
  // Parsing without exceptions turns a missing or malformed file into a discarded value instead of
  // a throw.
  static nlohmann::json FileJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
  }
  // The entities the signed-in client gets under an indexed id.
  nlohmann::json List(const std::string& indexedId) {
    nlohmann::json list;
    bool done = false;
    // The request is asynchronous, so both callbacks set done to end the wait. An error is
    // recorded as a test failure and leaves the list null, whose size is 0, so the callers' size
    // checks fail as well.
    client_->ListGlobalEntitiesByIndexedId(
        indexedId, 10,
        [&](const std::string& response) {
          list = nlohmann::json::parse(response)["data"]["entityList"];
          done = true;
        },
        [&](int, int, const std::string& text) {
          ADD_FAILURE() << text;
          done = true;
        });
    EXPECT_TRUE(StepUntil([&] { return done; }));
    return list;
  }
  CloudConfig& Config() { return *CloudConfigManager::Instance()->Config(); }
};

TEST_F(SeededDocumentsTest, AFreshBackendServesTheShippedDocumentsUnderTheIdsTheGameAsksFor) {
  StartBackend(true, ShippedSeeds());
  const nlohmann::json list = List(CloudEntityNames::GlobalConfigEntityId(Config(), ""));
  // Asserted, not just expected, because the lines below index the first element.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["entityType"], Config().globalConfigEntityName);
  EXPECT_EQ(list[0]["data"], FileJson(ShippedList().parent_path() / "globalConfig.json"));
  EXPECT_EQ(list[0]["acl"]["other"], 1);
  const nlohmann::json splitTests = List(CloudEntityNames::ABTestConfigEntityId(Config(), ""));
  ASSERT_EQ(splitTests.size(), 1u);
  EXPECT_EQ(splitTests[0]["entityType"], Config().abtestConfigEntityName);
  EXPECT_EQ(splitTests[0]["data"], FileJson(ShippedList().parent_path() / "abtestConfig.json"));
  // Every listed document is served under the id its entry names.
  const nlohmann::json shipped = FileJson(ShippedList());
  for (const nlohmann::json& entry : shipped["globalEntities"])
    EXPECT_EQ(List(entry["indexedId"]).size(), 1u) << entry["indexedId"];
}

TEST_F(SeededDocumentsTest, SeedingNeverOverwritesAnEntityThatHoldsItsId) {
  std::string error;
  auto storage = baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error);
  ASSERT_TRUE(storage) << error;
  const std::string id = CloudEntityNames::GlobalConfigEntityId(Config(), "");
  baas::Entity uploaded;
  uploaded.entityId = "uploaded-1";
  uploaded.entityType = "globalConfig";
  uploaded.indexedId = id;
  uploaded.version = 3;
  uploaded.aclText = R"({"other":1})";
  uploaded.dataText = R"({"uploaded":true})";
  // The entity has to be stored before the service is created, since Create takes over the storage
  // and the seeds must meet an id already in use.
  ASSERT_EQ(storage->CreateGlobalEntity(uploaded), baas::StoreStatus::Ok);
  baas::ServiceDef def;
  def.seedEntities = ShippedSeeds();
  service_ = baas::Service::Create(std::move(def), std::move(storage), error);
  ASSERT_TRUE(service_) << error;
  StartClient(true);
  const nlohmann::json list = List(id);
  // One entity, still with its own data and version 3, shows that the seed neither replaced the
  // uploaded document nor was added beside it.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["data"], nlohmann::json({{"uploaded", true}}));
  EXPECT_EQ(list[0]["version"], 3);
}

// Each row has one fault, and the error text must name it. In the third row entry 0 is well formed
// and entry 1, counted from zero, is the number 7; the seeds must still come back empty, so a list
// is taken whole or not at all.
TEST_F(SeededDocumentsTest, AnUnreadableListNamesItsFaultAndAddsNothing) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("seeds-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  };
  // A readable document beside the list, so that rows naming it fail for their own fault and not
  // for a missing file.
  write("doc.json", R"({"x":1})");
  write("list.json", "[]");
  const struct {
    std::string list;
    std::string error;
  } cases[] = {
      {"[]", "is not a JSON object"},
      {R"({"globalEntities": {}})", "\"globalEntities\" must be an array"},
      {R"({"globalEntities": [{"entityType": "g", "indexedId": "i", "document": "doc.json"}, 7]})",
       "seed entity 1 is not an object"},
      {R"({"globalEntities": [{"entityType": "g", "document": "doc.json"}]})",
       "\"indexedId\" must be a text"},
      {R"({"globalEntities": [{"entityType": "g", "indexedId": "i", "document": "missing.json"}]})",
       "cannot read"},
      {R"({"globalEntities": [{"entityType": "g", "indexedId": "i", "acl": 1, "document": "doc.json"}]})",
       "\"acl\" must be an object"},
  };
  for (const auto& c : cases) {
    std::vector<baas::SeedEntity> seeds;
    std::string error;
    // Opening the stream truncates the file, so each row fully replaces the list of the row
    // before.
    EXPECT_FALSE(baas::ReadSeedEntities(write("list.json", c.list), seeds, error)) << c.list;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(seeds.empty());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane::cloud::test
