#include "orvane/common/services/CommonSaveHolder.hpp"

#include <string_view>

#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/services/SaveCreationClock.hpp"

namespace orvane::common {

ENGINE_TYPE(CommonSaveHolder);
namespace {

const DocumentFields<PurchaseHistoryEntry>& PurchaseHistoryEntryFields() {
  using E = PurchaseHistoryEntry;
  const auto& date = SerializedDateTime::Document();
  static const auto fields =
      DocumentFields<E>()
          .Integer("PriceInCents", &E::priceInCents)
          .String("Name", &E::name)
          .String("InGameID", &E::inGameID)
          .String("Location", &E::location)
          .Record("DateInvoked", &E::dateInvoked, date)
          .Record("DateSucceeded", &E::dateSucceeded, date)
          .Integer("GameplayTime", &E::gameplayTime)
          .RecordList("ReceivedCurrencies", &E::receivedCurrencies, Currency::Document())
          .String("StoreID", &E::storeID)
          .String("UniqueID", &E::uniqueID);
  return fields;
}

// A pool's key is its first currency's name ("Unknown" without one); the
// document's own "UniqueID" member is read and has no effect.
const DocumentFields<RealMoneyPool>& RealMoneyPoolFields() {
  using P = RealMoneyPool;
  static const auto fields = DocumentFields<P>()
                                 .String("UniqueID", &P::UniqueID, [](P&, const std::string&) {})
                                 .RecordList("Currency_Parsable", &P::currency, Currency::Document())
                                 .Float("RealMoney", &P::RealMoney, &P::SetRealMoney);
  return fields;
}

const DocumentFields<MoneyPoolStorage>& MoneyPoolStorageFields() {
  static const auto fields = DocumentFields<MoneyPoolStorage>().KeyedList(
      "MoneyPools", &MoneyPoolStorage::moneyPools,
      DocumentKey<RealMoneyPool>().Part({"UniqueID"}, &RealMoneyPool::UniqueID), RealMoneyPoolFields());
  return fields;
}

const DocumentFields<PurchaseData>& PurchaseDataFields() {
  using D = PurchaseData;
  static const auto fields =
      DocumentFields<D>()
          .Integer("IapCount", &D::iapCount)
          .Integer("IapValuesSum", &D::iapValuesSum)
          .Integer("LastIapValue", &D::lastIapValue)
          .Integer("PurchaseCountAfterLastIap", &D::purchaseCountAfterLastIap)
          .Record("LastIapTime", &D::lastIapTime, SerializedDateTime::Document())
          .Integer("LastIapGameplayTime", &D::lastIapGameplayTime)
          .KeyedList("PurchaseHistory", &D::purchaseHistory,
                     DocumentKey<PurchaseHistoryEntry>().Part({"UniqueID"}, &PurchaseHistoryEntry::uniqueID),
                     PurchaseHistoryEntryFields())
          .Record("RealMoneyStorage", &D::realMoneyStorage, MoneyPoolStorageFields());
  return fields;
}

}  // namespace

std::int64_t CommonSaveHolder::SaveCreationTime() {
  saveCreationTime.SetDateTimeObjectLocalTime(SaveCreationClock::Now());
  return saveCreationTime.MillisecondsSince1970();
}

const DocumentFields<CommonSaveHolder>& CommonSaveHolder::Document() {
  using H = CommonSaveHolder;
  static const auto fields = DocumentFields<H>()
                                 .Long("SaveCreationTime", &H::SaveCreationTime, &H::SetSaveCreationTime)
                                 .Record("AppliedTests", &H::appliedTests, AppliedABTests::Document())
                                 .Record("AppStatistics", &H::appStatistics, AppUsageStatistics::Document())
                                 .Record("PurchaseData", &H::purchaseData, PurchaseDataFields())
                                 .Record("GameStatistics", &H::gameStatistics, GameplayStatistics::Document())
                                 .Record("InhouseAdsDisplayStatistics", &H::inhouseAdsDisplayStatistics,
                                         UniversalStatisticsStorage::Document());
  return fields;
}

}  // namespace orvane::common
