/*
 * Sends a tested value to the range that fits the condition's kind, and lets a value of the other
 * kind pass before any range is looked at.
 */
#include "orvane/cloud/splittests/CloudCondition.hpp"

#include "log/Log.hpp"

namespace orvane::cloud {

ENGINE_TYPE(CloudCondition);

// Returns false so that callers can use it as their result; it logs on every call.
bool CloudCondition::MissingRange() const {
  logging::Warn("cloud", "The condition on \"{}\" has no {} range; it fails", conditionVariable,
                isNumericCondition ? "numeric" : "text");
  return false;
}

bool CloudCondition::IsSatisfiedBy(int value) const {
  if (!isNumericCondition) return true;
  return variableRange ? variableRange->Contains(value) : MissingRange();
}

// The range holds whole numbers and rounds first, so 2.6 is tested as 3.
bool CloudCondition::IsSatisfiedBy(float value) const {
  if (!isNumericCondition) return true;
  return variableRange ? variableRange->Contains(value) : MissingRange();
}

bool CloudCondition::IsSatisfiedBy(std::string_view value) const {
  if (isNumericCondition) return true;
  return variableRangeString ? variableRangeString->Contains(value) : MissingRange();
}

// Documents carry numeric conditions only: the text range stays out.
const common::DocumentFields<CloudCondition>& CloudCondition::Document() {
  using C = CloudCondition;
  // Built once, on the first call. isNumericCondition is not listed, so a fresh condition keeps
  // its default of true.
  static const auto fields = common::DocumentFields<C>()
                                 .String("ConditionVariable", &C::conditionVariable)
                                 .Via("conditionVariable")
                                 .OptionalRecord("VariableRange", &C::variableRange, OrvRangeInt::Document())
                                 .Via("variableRange");
  return fields;
}

}  // namespace orvane::cloud
