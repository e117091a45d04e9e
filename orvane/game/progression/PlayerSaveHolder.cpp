/*
 * Builds the tables that tie the keys of the save document to the members of PlayerSaveHolder,
 * from the innermost records outwards. The helpers keep their tables in function-local statics,
 * built on the first call and returned by reference afterwards, and Document() joins them with the
 * fields of the common save. The key strings belong to the saved form: a member can be renamed in
 * code without touching them, while changing a string changes which data it matches.
 */
#include "orvane/game/progression/PlayerSaveHolder.hpp"

#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerSaveHolder);
namespace {

using common::DocumentFields;
using common::DocumentKey;

const DocumentFields<ExperienceStorage>& ExperienceFields() {
  using E = ExperienceStorage;
  // Bound to getter and setter pairs instead of raw members, so values pass through the same
  // methods that PlayerRPGController uses.
  static const auto fields = DocumentFields<E>()
                                 .Integer("ExperiencePoints", &E::ExperiencePoints, &E::SetExperiencePoints)
                                 .Via("ExperiencePoints()", "SetExperiencePoints")
                                 .Integer("ExperienceLevel", &E::ExperienceLevel, &E::SetExperienceLevel)
                                 .Via("ExperienceLevel()", "SetExperienceLevel");
  return fields;
}

// The order of the statics matters: active and progress have to be built before fields, which
// takes both.
const DocumentFields<SkillsStorage>& SkillsFields() {
  static const auto active = DocumentFields<ActiveSkillData>()
                                 .Integer("SlotID", &ActiveSkillData::SlotID)
                                 .String("SkillID", &ActiveSkillData::SkillID);
  static const auto progress = DocumentFields<SkillProgressData>()
                                   .String("Id", &SkillProgressData::Id)
                                   .Integer("Level", &SkillProgressData::Level)
                                   .Boolean("WasClickedAsNew", &SkillProgressData::WasClickedAsNew);
  // Progress entries are identified by their Id, the id by which skills are looked up, while the
  // active skills form a plain list without a key.
  static const auto fields =
      DocumentFields<SkillsStorage>()
          .RecordList("ActiveSkills", &SkillsStorage::ActiveSkills, active)
          .KeyedList("SkillProgress", &SkillsStorage::SkillProgress,
                     DocumentKey<SkillProgressData>().Part({"Id"}, &SkillProgressData::Id), progress);
  return fields;
}

const DocumentFields<AttributesStorage>& AttributesFields() {
  using A = AttributesStorage;
  // These bind straight to the data members, so Via names the members here, where ExperienceFields
  // names accessor calls.
  static const auto fields = DocumentFields<A>()
                                 .Integer("Health", &A::health)
                                 .Via("health")
                                 .Integer("Damage", &A::damage)
                                 .Via("damage")
                                 .Integer("Defence", &A::defence)
                                 .Via("defence")
                                 .Integer("Speed", &A::speed)
                                 .Via("speed");
  return fields;
}

// Works from the inside out: progress and setup make up one entry, and the entries make up the
// list. The three storage tables come from the helpers above, so those are built during the first
// call here.
const DocumentFields<PlayerProgressParsableHolder>& ProgressionFields() {
  static const auto progress =
      DocumentFields<PlayerProgress>()
          .Record("ExperienceStorage", &PlayerProgress::experienceStorage, ExperienceFields())
          .Via("ExperienceStorage()")
          .Record("SkillsStorage", &PlayerProgress::skillsStorage, SkillsFields())
          .Via("SkillsStorage()")
          .Record("AttributesStorage", &PlayerProgress::attributesStorage, AttributesFields())
          .Via("AttributesStorage()");
  // The skin stored here is the one PlayerRPGController uses to find the player's config.
  static const auto setup = DocumentFields<PlayerSetup>()
                                .String("SelectedSkin", &PlayerSetup::selectedSkin)
                                .Via("selectedSkin")
                                .Integer("Gender", &PlayerSetup::gender)
                                .Via("gender")
                                .String("Name", &PlayerSetup::name)
                                .Via("name");
  static const auto entry = DocumentFields<PlayerProgressParsable>()
                                .String("PlayerID", &PlayerProgressParsable::playerID)
                                .Via("playerID")
                                .Record("Progress", &PlayerProgressParsable::progress, progress)
                                .Via("Progress()")
                                .Record("Setup", &PlayerProgressParsable::setup, setup)
                                .Via("Setup()");
  // The key is PlayerID, the same field GetOrCreate compares, so an entry is identified by its
  // player and not by its place in the list.
  static const auto fields =
      DocumentFields<PlayerProgressParsableHolder>()
          .KeyedList(
              "PlayersProgressionList", &PlayerProgressParsableHolder::playersProgressionList,
              DocumentKey<PlayerProgressParsable>().Part({"PlayerID"}, &PlayerProgressParsable::playerID),
              entry)
          .Via("playersProgressionList");
  return fields;
}

// Cast counts are keyed by Id like the skill progress, but live in a list of their own, outside
// the per-player entries.
const DocumentFields<SkillUsageDataList>& SkillUsageFields() {
  static const auto usage = DocumentFields<SkillUsageData>()
                                .String("Id", &SkillUsageData::Id)
                                .Integer("CastCount", &SkillUsageData::CastCount);
  static const auto fields = DocumentFields<SkillUsageDataList>().KeyedList(
      "SkillList", &SkillUsageDataList::SkillList,
      DocumentKey<SkillUsageData>().Part({"Id"}, &SkillUsageData::Id), usage);
  return fields;
}

}  // namespace

// The first call builds the whole tree of tables and later calls return the same object. The
// helpers must not call back into this method, because re-entering the initialisation of a static
// is undefined behaviour.
const common::DocumentFields<PlayerSaveHolder>& PlayerSaveHolder::Document() {
  using H = PlayerSaveHolder;
  // Balances are keyed by currency name, so their order in the list does not identify them.
  static const auto currencies =
      DocumentFields<common::CurrencyStorage>()
          .KeyedList("AvailableCurrencies", &common::CurrencyStorage::availableCurrencies,
                     DocumentKey<common::Currency>().Part({"CurrencyName"}, &common::Currency::currencyName),
                     common::Currency::Document())
          .Via("availableCurrencies");
  static const auto network =
      DocumentFields<NetworkSetup>().String("SelectedRegion", &NetworkSetup::SelectedRegion);
  // The save's own six records are added before Inherit appends those of the base class. A key can
  // differ from its member: PlayerProgress_Parsable fills playerProgress, and Via gives the
  // accessor that reaches it.
  static const auto fields =
      DocumentFields<H>()
          .Record("CurrencyStorage", &H::currencyStorage, currencies)
          .Via("currencyStorage")
          .Record("NetworkSetup", &H::networkSetup, network)
          .Via("networkSetup")
          .Record("PlayerProgress_Parsable", &H::playerProgress, ProgressionFields())
          .Via("PlayerProgress_Parsable()")
          .Record("SkillUsageStatistics", &H::skillUsageStatistics, SkillUsageFields())
          .Via("SkillUsageStatistics()")
          .Record("LatestGamesHistory", &H::latestGamesHistory, GameHistory::Document())
          .Via("LatestGamesHistory()")
          .Record("RaterStats", &H::raterStats, RaterStatistics::Document())
          .Via("RaterStats()")
          .Inherit(common::CommonSaveHolder::Document());
  return fields;
}

// The parser finds the save's fields by the document's one member.
ORV_DOCUMENT_CONFIG(PlayerSaveHolder, "PlayerSave");

}  // namespace orvane::gralmok
