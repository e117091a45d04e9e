#pragma once
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::cloud {

// How every component reaches the backend layer's two configurations: the
// data holder's working copies, looked up on first success and kept. Null
// while the holder has none (there is no built-in fallback); the next call
// looks again.
class CloudConfigManager : public common::SingletonBehaviour<CloudConfigManager> {
 public:
  CloudConfig* Config();
  DynamicCloudConfig* DynamicConfig();

  // The data holder's working T, kept in `cached` once found.
  template <class T>
  static T* FromHolder(T*& cached) {
    if (!cached)
      if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
        cached = holder->GetConfig<T>();
    return cached;
  }

 private:
  CloudConfig* config_ = nullptr;
  DynamicCloudConfig* dynamicConfig_ = nullptr;
};

}  // namespace orvane::cloud
