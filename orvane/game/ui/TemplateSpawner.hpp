#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Builds the template at a resource path as its child when created.
class TemplateSpawner : public engine::Component {
 public:
  void OnCreate() override;

  std::string templatePath;

  ENGINE_FIELDS(TemplateSpawner, templatePath)
};

}  // namespace orvane::gralmok
