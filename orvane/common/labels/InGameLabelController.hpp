#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/labels/InGameLabel.hpp"
#include "orvane/common/labels/InGameLabelType.hpp"

namespace orvane::common {

// Shows floating labels at characters: pooled per style, each hidden again
// after its own display time.
class InGameLabelController : public SingletonBehaviour<InGameLabelController> {
 public:
  // A label of the style under `anchor` at its position, showing `text`.
  // `duration` does not change how long it stays up.
  void ShowLabel(std::string_view text, InGameLabelType type, engine::Transform* anchor, float duration);

  std::size_t ShownCount() const { return shown_.size(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  // How long each label stays up.
  float displayTime = 1.5f;

 private:
  struct Shown {
    engine::Ref<InGameLabel> label;
    std::uint32_t generation = 0;
    double hideAt = 0.0;
  };
  InGameLabel* Prototype(InGameLabelType type);

  std::shared_ptr<ObjectPool<InGameLabel>> pool_;
  std::array<engine::Ref<InGameLabel>, kInGameLabelTypeCount> prototypes_;
  engine::Ref<engine::Object> prototypeHolder_;
  std::vector<Shown> shown_;

  ENGINE_FIELDS(InGameLabelController, displayTime)
};

}  // namespace orvane::common
