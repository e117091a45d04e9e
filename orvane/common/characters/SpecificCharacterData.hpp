#pragma once
#include <memory>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::common {

// What makes a generic character one kind of animal: its name and the model
// built under it. Sizes, sounds and animation thresholds join it with the
// parts that read them. Changes made through the setters are announced.
class SpecificCharacterData : public engine::Asset {
 public:
  SpecificCharacterData() = default;
  // A new asset (no resource path: it is not the stored one) with the
  // source's data; subscribers of the source are not copied.
  SpecificCharacterData(const SpecificCharacterData& o)
      : Asset(), displayName(o.displayName), characterModel(o.characterModel) {}
  SpecificCharacterData& operator=(const SpecificCharacterData& o) {
    displayName = o.displayName;
    characterModel = o.characterModel;
    return *this;
  }

  virtual std::shared_ptr<SpecificCharacterData> Clone() const {
    return std::make_shared<SpecificCharacterData>(*this);
  }

  const std::string& DisplayName() const { return displayName; }
  void SetDisplayName(std::string name) {
    displayName = std::move(name);
    NotifyDataChanged();
  }
  const engine::AssetRef<engine::Template>& CharacterModel() const { return characterModel; }
  void SetCharacterModel(engine::AssetRef<engine::Template> model) {
    characterModel = std::move(model);
    NotifyDataChanged();
  }

  engine::Callbacks<> OnCharacterDataChange;

  std::string displayName;
  engine::AssetRef<engine::Template> characterModel;

 protected:
  void NotifyDataChanged() {
    if (!OnCharacterDataChange.Empty()) OnCharacterDataChange.Invoke();
  }

 private:
  ENGINE_FIELDS(SpecificCharacterData, displayName, characterModel)
};

}  // namespace orvane::common
