#pragma once
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::cloud {

// Developer options of the editor build; the game itself reads none of them.
class GralDeveloperSettings : public common::SingletonDataAsset<GralDeveloperSettings> {
 public:
  static constexpr std::string_view kResourcePath = "Developer/GralDeveloperSettings";
  static GralDeveloperSettings* Instance() { return LoadInstance(kResourcePath); }

  bool DisconectOnFocusLostInEditor() const { return disconectOnFocusLostInEditor; }

  bool disconectOnFocusLostInEditor = false;

  ENGINE_FIELDS(GralDeveloperSettings, disconectOnFocusLostInEditor)
};

}  // namespace orvane::cloud
