#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/LayerTable.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Codecs.hpp"

namespace engine {

// A layer mask as data writes it: either its bits as an integer, or a list
// of layer names looked up in the current world's layer table (an unknown
// name is reported and adds nothing). It is written back as bits.
struct LayerSet {
  LayerMask bits = 0;
  operator LayerMask() const { return bits; }  // NOLINT: used wherever a mask is
};

template <>
struct CodecTraits<LayerSet> {
  static constexpr const char* kKind = "a layer mask (an integer or a list of layer names)";
  static ReadStatus Read(const nlohmann::json& in, LayerSet& v, ReadContext& ctx) {
    if (in.is_number_integer() || in.is_number_unsigned()) {
      LayerMask bits = 0;
      const ReadStatus s = CodecTraits<LayerMask>::Read(in, bits, ctx);
      if (s == ReadStatus::Ok) v.bits = bits;
      return s;
    }
    if (!in.is_array()) return ReadStatus::WrongKind;
    World* world = World::Current();
    LayerMask bits = 0;
    bool problems = false;
    for (const auto& name : in) {
      const int layer = name.is_string() && world ? world->Layers().NameToLayer(name.get<std::string>()) : -1;
      if (layer < 0) {
        ctx.Problem(name.is_string() ? "no layer is named '" + name.get<std::string>() + "'"
                                     : std::string("a layer name is not a string"));
        problems = true;
        continue;
      }
      bits |= LayerMask{1} << layer;
    }
    v.bits = bits;
    return problems ? ReadStatus::Reported : ReadStatus::Ok;
  }
  static void Write(const LayerSet& v, nlohmann::json& out, WriteContext&) { out = v.bits; }
};

}  // namespace engine
