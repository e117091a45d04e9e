#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

class CloudBackendABTestConfigReader;
class CloudBackendGlobalConfigReader;
class CloudBackendPlayerDataReader;

// Fetches the documents the game starts from: the global configuration, the
// split-test configuration and the player save. Connects first when there is
// no connection, sends every requested read at once and reports once, when
// all of them have answered (in whatever order), or with the first failure.
// Sits on the backend controller's object beside its three readers; the
// controller is its only caller.
//
// One load at a time: a new load replaces the running one, whose callbacks
// are then never invoked and whose late answers are dropped, so a load never
// reports a document that belongs to an earlier one (another profile's save
// after a login, say).
class CloudDataLoader : public engine::Component {
 public:
  // Always the three documents, in this order; one that the load did not ask
  // for is an empty (null) value.
  using LoadedCallback = std::function<void(const text::Json& playerSave, const text::Json& globalConfig,
                                            const text::Json& abTestConfig)>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  void OnStart() override;

  void CloudLoadGlobalConfig(LoadedCallback onLoaded, ErrorCallback onLoadError, bool withABTestConfig);
  void CloudLoadConfigAndPlayerData(LoadedCallback onLoaded, ErrorCallback onLoadError,
                                    bool withABTestConfig);
  void CloudLoadPlayerData(LoadedCallback onLoaded, ErrorCallback onLoadError);

  bool LoadInProgress() const { return loadInProgress; }

 private:
  enum class Document { ABTestConfig, GlobalConfig, PlayerData };

  void Load(bool global, bool abTest, bool player, LoadedCallback onLoaded, ErrorCallback onLoadError);
  void StartReads(std::uint64_t load);
  bool Running(std::uint64_t load) const { return loadInProgress && load == loadId; }
  bool& Pending(Document document);
  text::Json& Field(Document document);
  void OnRead(std::uint64_t load, Document document, text::Json value);
  void OnReadError(std::uint64_t load, Document document, const CloudResult& result);
  void ReportSuccess();
  void ReportError(const CloudResult& result);

  engine::Ref<CloudBackendABTestConfigReader> abTestConfigReader;
  engine::Ref<CloudBackendPlayerDataReader> playerDataReader;
  engine::Ref<CloudBackendGlobalConfigReader> globalConfigReader;
  bool globalConfigPending = false;
  bool abTestConfigPending = false;
  bool playerDataPending = false;
  text::Json abTestConfigDocument;
  text::Json globalConfigDocument;
  text::Json playerDataDocument;
  bool loadInProgress = false;
  // Numbers the loads, so that answers of a replaced one are recognised.
  std::uint64_t loadId = 0;
  LoadedCallback onLoaded;
  ErrorCallback onLoadError;
};

}  // namespace orvane::cloud
