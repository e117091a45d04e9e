#pragma once
#include "engine/data/Codecs.hpp"
#include "orvane/common/values/SafeFloat.hpp"

// Masked floats are stored in data files as plain numbers.
namespace engine {
template <>
struct CodecTraits<orvane::common::SafeFloat> {
  static constexpr const char* kKind = "a number";
  static ReadStatus Read(const nlohmann::json& in, orvane::common::SafeFloat& v, ReadContext& /*ctx*/) {
    if (!in.is_number()) return ReadStatus::WrongKind;
    v.SetValue(in.get<float>());
    return ReadStatus::Ok;
  }
  static void Write(const orvane::common::SafeFloat& v, nlohmann::json& out, WriteContext& /*ctx*/) {
    out = detail::ShortestDouble(v.Value());
  }
};
}  // namespace engine
