/*
 * Plain value types nested under one asset root, each paired with a table that ties a document
 * name to the C++ member holding it. Asking the root for its table asks the nested types for
 * theirs, so one call builds the whole tree from the leaves up. The tables are function-local
 * statics: built once, on first use, and then shared by reference with later callers. Comparison
 * is by value throughout, so two readings of one document can be checked against each other with
 * ==.
 */
#pragma once
// Document classes for the generated parser's tests: every member the
// documents carry is a public member of the same name, so the generated
// code reaches it directly, and each class declares its fields the way the
// game's configs do, so the hand-kept reader reads the same documents.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// Plays two parts: a plain record inside a reward, and the source of a package's identity, where
// CurrencyName counts towards the key and Value does not.
struct FixtureCurrency {
  std::string CurrencyName;
  // The initialiser matters to ==: without it, two default-built currencies would compare
  // indeterminate numbers.
  std::int32_t Value = 0;
  bool operator==(const FixtureCurrency&) const = default;
  static const common::DocumentFields<FixtureCurrency>& Document();
};

// Identified by both currencies' names, nested one level down.
struct FixturePackage {
  FixtureCurrency SourceCurrency;
  FixtureCurrency ResultCurrency;
  // The one number here that does not start at 0, so a package left at its default differs from
  // one whose Ratio was read as 0.
  float Ratio = 1;
  bool operator==(const FixturePackage&) const = default;
  static const common::DocumentFields<FixturePackage>& Document();
  // Key and equality are different questions: Gold to Gem at Ratio 1 and Gold to Gem at Ratio 2
  // share a key but are not ==.
  static const common::DocumentKey<FixturePackage>& Key();
};

struct FixtureTag {
  std::string Tag;
  std::int32_t Level = 0;
  bool operator==(const FixtureTag&) const = default;
  static const common::DocumentFields<FixtureTag>& Document();
};

// Merged by Id, holding a list merged by its own key.
struct FixtureEntry {
  std::int32_t Id = 0;
  std::string Name;
  std::int32_t Count = 0;
  bool Enabled = false;
  // Order counts in the comparison: the same tags in another order make the entries unequal.
  std::vector<FixtureTag> Tags;
  bool operator==(const FixtureEntry&) const = default;
  static const common::DocumentFields<FixtureEntry>& Document();
};

// Has no key: FixtureData declares its rewards with RecordList, which is given none, while entries
// and packages go through KeyedList.
struct FixtureReward {
  std::string Kind;
  std::int64_t Amount = 0;
  FixtureCurrency Currency;
  bool operator==(const FixtureReward&) const = default;
  static const common::DocumentFields<FixtureReward>& Document();
};

struct FixtureSettings {
  std::int32_t Volume = 0;
  bool Muted = false;
  bool operator==(const FixtureSettings&) const = default;
  static const common::DocumentFields<FixtureSettings>& Document();
};

// The root uses each way of declaring a field found in this header: the five scalar kinds, a
// record, lists of plain values, lists keyed by a number or by nested names, and a list without a
// key.
class FixtureData : public engine::Asset {
 public:
  std::int32_t Version = 0;
  std::int64_t Stamp = 0;
  float Speed = 0;
  bool Active = false;
  std::string Label;
  FixtureSettings Settings;
  std::vector<std::int32_t> Levels;
  std::vector<std::string> Names;
  std::vector<FixtureEntry> Entries;
  std::vector<FixturePackage> Packages;
  std::vector<FixtureReward> Rewards;

  // Compares the eleven members and leaves out the engine::Asset base, which a defaulted
  // comparison would include. A member added to the class must be added here too, or two readings
  // that differ only in it pass as equal. Speed is compared exactly, with no tolerance.
  bool operator==(const FixtureData& other) const {
    return Version == other.Version && Stamp == other.Stamp && Speed == other.Speed &&
           Active == other.Active && Label == other.Label && Settings == other.Settings &&
           Levels == other.Levels && Names == other.Names && Entries == other.Entries &&
           Packages == other.Packages && Rewards == other.Rewards;
  }
  static const common::DocumentFields<FixtureData>& Document();
};

// Being inline, the definition may be included by several test sources, and they all share the one
// static table inside.
inline const common::DocumentFields<FixtureCurrency>& FixtureCurrency::Document() {
  // Plain auto drops any reference the chain returns, so the static is an object of its own and
  // the reference handed out stays good until static destruction.
  static const auto fields = common::DocumentFields<FixtureCurrency>()
                                 .String("CurrencyName", &FixtureCurrency::CurrencyName)
                                 .Integer("Value", &FixtureCurrency::Value);
  return fields;
}

inline const common::DocumentFields<FixturePackage>& FixturePackage::Document() {
  // Both records use the same currency table, which is complete before this one is. A type whose
  // table asked for itself, directly or through a nested type, would re-enter its own static's
  // initialisation, which is undefined.
  static const auto fields =
      common::DocumentFields<FixturePackage>()
          .Record("SourceCurrency", &FixturePackage::SourceCurrency, FixtureCurrency::Document())
          .Record("ResultCurrency", &FixturePackage::ResultCurrency, FixtureCurrency::Document())
          .Float("Ratio", &FixturePackage::Ratio);
  return fields;
}

inline const common::DocumentKey<FixturePackage>& FixturePackage::Key() {
  // Each part gives the value's place twice: as a path of document names and as a lambda reading
  // the object. The two must lead to the same member. The views point into the package's own
  // strings, so they hold only while the package lives and its names are unchanged.
  static const auto key =
      common::DocumentKey<FixturePackage>()
          .Part({"SourceCurrency", "CurrencyName"},
                [](const FixturePackage& p) -> std::string_view { return p.SourceCurrency.CurrencyName; })
          .Part({"ResultCurrency", "CurrencyName"},
                [](const FixturePackage& p) -> std::string_view { return p.ResultCurrency.CurrencyName; });
  return key;
}

inline const common::DocumentFields<FixtureTag>& FixtureTag::Document() {
  static const auto fields = common::DocumentFields<FixtureTag>()
                                 .String("Tag", &FixtureTag::Tag)
                                 .Integer("Level", &FixtureTag::Level);
  return fields;
}

inline const common::DocumentFields<FixtureEntry>& FixtureEntry::Document() {
  // The key's lambda takes the tag by reference for a reason: taken by value, the returned view
  // would point into a copy that is gone after the call.
  static const auto fields =
      common::DocumentFields<FixtureEntry>()
          .Integer("Id", &FixtureEntry::Id)
          .String("Name", &FixtureEntry::Name)
          .Integer("Count", &FixtureEntry::Count)
          .Boolean("Enabled", &FixtureEntry::Enabled)
          .KeyedList("Tags", &FixtureEntry::Tags,
                     common::DocumentKey<FixtureTag>().Part(
                         {"Tag"}, [](const FixtureTag& t) -> std::string_view { return t.Tag; }),
                     FixtureTag::Document());
  return fields;
}

inline const common::DocumentFields<FixtureReward>& FixtureReward::Document() {
  // Amount goes through Long, which this header pairs with its std::int64_t members, as Integer is
  // paired with the std::int32_t ones.
  static const auto fields = common::DocumentFields<FixtureReward>()
                                 .String("Kind", &FixtureReward::Kind)
                                 .Long("Amount", &FixtureReward::Amount)
                                 .Record("Currency", &FixtureReward::Currency, FixtureCurrency::Document());
  return fields;
}

inline const common::DocumentFields<FixtureSettings>& FixtureSettings::Document() {
  static const auto fields = common::DocumentFields<FixtureSettings>()
                                 .Integer("Volume", &FixtureSettings::Volume)
                                 .Boolean("Muted", &FixtureSettings::Muted);
  return fields;
}

inline const common::DocumentFields<FixtureData>& FixtureData::Document() {
  // Levels and Names name their element kind as a template argument, since plain values have no
  // table to pass. Id is widened to 64 bits for its key, which loses nothing.
  static const auto fields =
      common::DocumentFields<FixtureData>()
          .Integer("Version", &FixtureData::Version)
          .Long("Stamp", &FixtureData::Stamp)
          .Float("Speed", &FixtureData::Speed)
          .Boolean("Active", &FixtureData::Active)
          .String("Label", &FixtureData::Label)
          .Record("Settings", &FixtureData::Settings, FixtureSettings::Document())
          .List<common::DocumentKind::Integer>("Levels", &FixtureData::Levels)
          .List<common::DocumentKind::String>("Names", &FixtureData::Names)
          .KeyedList("Entries", &FixtureData::Entries,
                     common::DocumentKey<FixtureEntry>().Number(
                         {"Id"}, [](const FixtureEntry& e) -> std::int64_t { return e.Id; }),
                     FixtureEntry::Document())
          .KeyedList("Packages", &FixtureData::Packages, FixturePackage::Key(), FixturePackage::Document())
          .RecordList("Rewards", &FixtureData::Rewards, FixtureReward::Document());
  return fields;
}

}  // namespace orvane::gralmok
