/*
 * Describes how the common part of the player save is laid out as a document and stamps its
 * creation time. CommonSaveHolder::Document() is the root table; it nests the purchase tables
 * built here and the ones that the statistics, test and date types supply. Each table is a
 * function-local static, built on the first call after the tables it nests, and is then handed out
 * by reference. Writing takes the creation time from SaveCreationTime(), which changes the holder,
 * while reading stores it through SetSaveCreationTime().
 */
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
  // Initialised once, even if several threads make the first call together, and kept until the
  // program ends, so the returned reference stays valid. The quoted names are the document's
  // spelling and must keep matching saves already written.
  static const auto fields =
      DocumentFields<E>()
          .Integer("PriceInCents", &E::priceInCents)
          .Via("priceInCents")
          .String("Name", &E::name)
          .Via("name")
          .String("InGameID", &E::inGameID)
          .Via("inGameID")
          .String("Location", &E::location)
          .Via("location")
          .Record("DateInvoked", &E::dateInvoked, date)
          .Via("dateInvoked")
          .Record("DateSucceeded", &E::dateSucceeded, date)
          .Via("dateSucceeded")
          .Integer("GameplayTime", &E::gameplayTime)
          .Via("gameplayTime")
          .RecordList("ReceivedCurrencies", &E::receivedCurrencies, Currency::Document())
          .Via("receivedCurrencies")
          .String("StoreID", &E::storeID)
          .Via("storeID")
          .String("UniqueID", &E::uniqueID)
          .Via("uniqueID")
          .String("TransactionID", &E::transactionID)
          .Via("transactionID");
  return fields;
}

// A pool's key is its first currency's name ("Unknown" without one); the
// document's own "UniqueID" member is read and has no effect.
const DocumentFields<RealMoneyPool>& RealMoneyPoolFields() {
  using P = RealMoneyPool;
  // UniqueID is written from the computed value, and the empty setter drops what a document holds:
  // a pool whose first currency is named Gems stays Gems whatever was read. RealMoney goes through
  // its accessor pair, so SetRealMoney also handles loaded values.
  static const auto fields = DocumentFields<P>()
                                 .String("UniqueID", &P::UniqueID, [](P&, const std::string&) {})
                                 .ReadOnly("UniqueID()")
                                 .RecordList("Currency_Parsable", &P::currency, Currency::Document())
                                 .Via("currency")
                                 .Float("RealMoney", &P::RealMoney, &P::SetRealMoney)
                                 .Via("RealMoney()", "SetRealMoney");
  return fields;
}

// Pools are matched by the computed UniqueID(), not by position. Two pools whose first currency
// has the same name therefore share a key, as do pools without a currency.
const DocumentFields<MoneyPoolStorage>& MoneyPoolStorageFields() {
  static const auto fields =
      DocumentFields<MoneyPoolStorage>()
          .KeyedList("MoneyPools", &MoneyPoolStorage::moneyPools,
                     DocumentKey<RealMoneyPool>().Part({"UniqueID"}, &RealMoneyPool::UniqueID),
                     RealMoneyPoolFields())
          .Via("moneyPools");
  return fields;
}

const DocumentFields<PurchaseData>& PurchaseDataFields() {
  using D = PurchaseData;
  // The history is a keyed list, so a read merges entries by uniqueID instead of replacing the
  // list. The real-money pools sit one level deeper, inside their own storage record.
  static const auto fields =
      DocumentFields<D>()
          .Integer("IapCount", &D::iapCount)
          .Via("iapCount")
          .Integer("IapValuesSum", &D::iapValuesSum)
          .Via("iapValuesSum")
          .Integer("LastIapValue", &D::lastIapValue)
          .Via("lastIapValue")
          .Integer("PurchaseCountAfterLastIap", &D::purchaseCountAfterLastIap)
          .Via("purchaseCountAfterLastIap")
          .Record("LastIapTime", &D::lastIapTime, SerializedDateTime::Document())
          .Via("lastIapTime")
          .Integer("LastIapGameplayTime", &D::lastIapGameplayTime)
          .Via("lastIapGameplayTime")
          .KeyedList("PurchaseHistory", &D::purchaseHistory,
                     DocumentKey<PurchaseHistoryEntry>().Part({"UniqueID"}, &PurchaseHistoryEntry::uniqueID),
                     PurchaseHistoryEntryFields())
          .Via("purchaseHistory")
          .Record("RealMoneyStorage", &D::realMoneyStorage, MoneyPoolStorageFields())
          .Via("realMoneyStorage");
  return fields;
}

}  // namespace

// Not a plain getter: each call overwrites the stored date, including one just loaded from a save.
// Use SaveCreationDate() to look at the date without changing it.
std::int64_t CommonSaveHolder::SaveCreationTime() {
  saveCreationTime.SetDateTimeObjectLocalTime(SaveCreationClock::Now());
  return saveCreationTime.MillisecondsSince1970();
}

const DocumentFields<CommonSaveHolder>& CommonSaveHolder::Document() {
  using H = CommonSaveHolder;
  // Writing a document through this table restamps the holder, because the first member's getter
  // is SaveCreationTime(). GameStatistics merges into the counters present on a read, while
  // InhouseAdsDisplayStatistics is replaced by what the document holds.
  static const auto fields = DocumentFields<H>()
                                 .Long("SaveCreationTime", &H::SaveCreationTime, &H::SetSaveCreationTime)
                                 .Via("SaveCreationTime()", "SetSaveCreationTime")
                                 .Record("AppliedTests", &H::appliedTests, AppliedABTests::Document())
                                 .Via("AppliedTests()")
                                 .Record("AppStatistics", &H::appStatistics, AppUsageStatistics::Document())
                                 .Via("AppStatistics()")
                                 .Record("PurchaseData", &H::purchaseData, PurchaseDataFields())
                                 .Via("PurchaseData()")
                                 .Record("GameStatistics", &H::gameStatistics, GameplayStatistics::Document())
                                 .Via("GameStatistics()")
                                 .Record("InhouseAdsDisplayStatistics", &H::inhouseAdsDisplayStatistics,
                                         UniversalStatisticsStorage::Document())
                                 .Via("InhouseAdsDisplayStatistics()");
  return fields;
}

}  // namespace orvane::common
