#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.hpp"

namespace engine {

// One component of an object in a template or scene file:
//   {"type": "Health", "id": "hp", "enabled": true, "fields": {"max": 100}}
struct TemplateComponent {
  std::string type;  // the registered component type name
  std::string id;    // optional: lets reference fields point at it
  bool enabled = true;
  nlohmann::json fields = nlohmann::json::object();
};

// One object of a template or scene file, with its children:
//   {"name": "Wolf", "tag": "Npc", "layer": 8, "active": true, "id": "root",
//    "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]},
//    "components": [...], "children": [...]}
// "euler": [x, y, z] (degrees) may stand in for "rotation". A node with
// "template": "Path/To/Template" is an instance of that template, placed here;
// the other members it gives override the template root's.
struct TemplateNode {
  enum Given : std::uint16_t {
    kName = 1 << 0,
    kTag = 1 << 1,
    kLayer = 1 << 2,
    kActive = 1 << 3,
    kPosition = 1 << 4,
    kRotation = 1 << 5,
    kScale = 1 << 6,
  };

  std::string name = "Object";
  std::string tag;
  int layer = 0;
  std::string layerName;  // "layer": "Water" names a layer instead of its number
  bool active = true;
  std::string id;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::uint16_t given = 0;  // which of the members above the file set
  std::string templatePath;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;

  bool Has(Given g) const { return (given & g) != 0; }
  // This node and its descendants (not counting what nested templates hold).
  std::size_t CountObjects() const;

  // Reads a node; problems go to `ctx` and the bad parts are left out. False
  // when `in` is not an object at all.
  static bool Parse(const nlohmann::json& in, TemplateNode& out, ReadContext& ctx, int depth = 0);
};

}  // namespace engine
