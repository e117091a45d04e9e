#pragma once
// The checked-in generated parser of the shipped documents, for the tests
// and benchmarks that hold it against the game's own reader and writer. Its
// several thousand lines compile once, in this folder's library, rather than
// in every program that uses it.
#include <memory>

#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::gralmok {

std::unique_ptr<common::ParserBase> MakeGeneratedShippedParser();

}  // namespace orvane::gralmok
