/*
 * Declares structs and assets whose ENGINE_FIELDS lists name the members that reflection handles.
 * EveryKind draws on several of the others: Measurements as a value and in a vector, Kind as a
 * value and a map key, OtherAsset through references. Gait and DerivedAsset stand apart, for an
 * enum nested in a class and for inherited fields.
 */
#pragma once
// Data asset classes the tests load: one field of every kind reflection knows.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Fields.hpp"

namespace engine::test {

// BigCat is 5, not 2, so its value differs from its position in the list.
enum class Kind { Wolf, Bear, BigCat = 5 };
ENGINE_ENUM(Kind, Wolf, Bear, BigCat)

struct Measurements {
  float scale = 1.0f;
  glm::vec3 offset{0.0f};
  ENGINE_FIELDS(Measurements, scale, offset)
};

// An enum declared inside a class.
struct Gait {
  enum class Mode { Walk, Trot, Gallop };
  ENGINE_ENUM_IN_CLASS(Mode, Walk, Trot, Gallop)
  Mode mode = Mode::Walk;
  std::map<Mode, float> speeds;
  ENGINE_FIELDS(Gait, mode, speeds)
};

class OtherAsset : public Asset {
 public:
  int value = 0;
  ENGINE_FIELDS(OtherAsset, value)
};

class DerivedAsset : public OtherAsset {
 public:
  std::string extra;
  // Names the base so that value is covered along with extra.
  ENGINE_FIELDS_WITH_BASE(DerivedAsset, OtherAsset, extra)
};

class EveryKind : public Asset {
 public:
  bool flag = false;
  int count = 7;
  std::int64_t big = 0;
  std::uint8_t small = 0;
  float ratio = 0.5f;
  double precise = 0.0;
  std::string title = "none";
  Kind kind = Kind::Wolf;
  Measurements measurements;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<Measurements> parts;
  std::map<std::string, float> weights;
  std::map<Kind, int> perKind;
  std::unordered_map<int, std::string> byId;
  std::optional<int> maybe;
  std::array<int, 3> triple{};
  glm::vec2 v2{0.0f};
  glm::vec3 v3{0.0f};
  glm::vec4 v4{0.0f};
  glm::ivec2 cell{0};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Color tint;
  AssetRef<OtherAsset> other;
  std::vector<AssetRef<OtherAsset>> others;

  int Hidden() const { return hidden_; }

 private:
  // Private but listed below, so it is reflected too; Hidden() lets a test read it.
  int hidden_ = 3;
  ENGINE_FIELDS(EveryKind, flag, count, big, small, ratio, precise, title, kind, measurements, numbers,
                switches, parts, weights, perKind, byId, maybe, triple, v2, v3, v4, cell, rotation, tint,
                other, others, hidden_)
};

}  // namespace engine::test
