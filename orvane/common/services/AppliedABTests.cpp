/*
 * Describes how the applied split tests are laid out in a stored document: the list's description
 * contains that of a single test, which in turn contains that of a date.
 */
#include "orvane/common/services/AppliedABTests.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

ENGINE_TYPE(AppliedABTest);
ENGINE_TYPE(AppliedABTests);

const DocumentFields<AppliedABTest>& AppliedABTest::Document() {
  using A = AppliedABTest;
  // One date description serves both date fields.
  const auto& date = SerializedDateTime::Document();
  static const auto fields = DocumentFields<A>()
                                 .String("Id", &A::Id)
                                 .String("AppliedVariant", &A::AppliedVariant)
                                 .Record("AppliedDate", &A::AppliedDate, date)
                                 .Record("CompletedDate", &A::CompletedDate, date);
  return fields;
}

const DocumentFields<AppliedABTests>& AppliedABTests::Document() {
  // `Id` identifies an entry, so two entries with the same id count as the same test, whatever
  // their variants.
  static const auto fields = DocumentFields<AppliedABTests>().KeyedList(
      "AppliedTests", &AppliedABTests::AppliedTests,
      DocumentKey<AppliedABTest>().Part({"Id"}, &AppliedABTest::Id), AppliedABTest::Document());
  return fields;
}

}  // namespace orvane::common
