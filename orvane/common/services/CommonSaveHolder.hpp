#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/PurchaseData.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::common {

// The common part of the player save (applied split tests, purchase data,
// statistics, save creation time). Its fields come with the cloud layer;
// the framework only hands it out.
class CommonSaveHolder : public engine::Asset {
 public:
  SerializedDateTime saveCreationTime;  // a new holder: now, on the local clock
  common::PurchaseData purchaseData;

  common::PurchaseData& PurchaseData() { return purchaseData; }

  ENGINE_FIELDS(CommonSaveHolder, saveCreationTime, purchaseData)
};

}  // namespace orvane::common
