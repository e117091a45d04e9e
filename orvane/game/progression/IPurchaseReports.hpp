#pragma once
#include <string>
#include <string_view>

#include "orvane/common/core/Seam.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::gralmok {

// The shop and purchase-save reports and the game statistics, installed by
// the analytics layer. Without one nothing is reported or counted.
class IPurchaseReports : public common::Seam<IPurchaseReports> {
 public:
  virtual ~IPurchaseReports() = default;

  virtual void ReportIAPPressed(std::string_view gameID, std::string_view source, std::string_view scene,
                                int gameplayTime, bool isFirst) = 0;
  virtual void ReportShowShop(std::string_view source, std::string_view scene, int gameplayTime,
                              bool isFirst) = 0;
  virtual void ReportIAPSaveStarted(int attempts) = 0;
  virtual void ReportIAPSaveSuccess(int attempts) = 0;
  virtual void ReportIAPSaveError(int attempts, const cloud::CloudResult& result) = 0;
  virtual void ReportIAPSaveFatalError(std::string_view productID, int attempts, std::string_view profileID,
                                       std::string_view transactionID) = 0;

  // A saved game statistic by name, holder and list.
  virtual int GetStatistic(std::string_view name, std::string_view holder, std::string_view list) = 0;
  // Adds and returns the new value.
  virtual int AddStatistic(std::string_view name, std::string_view holder, std::string_view list,
                           int amount) = 0;
};

}  // namespace orvane::gralmok
