#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine::ui {

class Text;

// A choice of one option from a list of texts. A click opens the list on top
// of its canvas, one item per option below the control; a click on an item
// chooses it and closes the list, a click anywhere else only closes it.
class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Callbacks<int> onValueChanged;
  // Shows the chosen option's text; a template's drop-down finds it by this
  // path of child names when none was set.
  Ref<Text> captionText;
  std::string captionPath = "Label";

  // The chosen index; -1 while there are no options.
  int Value() const;
  // Clamped to the options; value-changed runs when the index changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The option's text, empty for an index outside the options.
  std::string_view OptionText(int index) const;
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  // Clamps the index to the options and shows its text in the caption, after
  // code changed `options` itself.
  void RefreshShownValue();

  bool IsExpanded() const { return list_.Get() != nullptr; }
  void Show();
  void Hide();

  void OnCreate() override;
  void OnDisable() override;

  ENGINE_FIELDS_WITH_BASE(Dropdown, Selectable, options, value_, captionPath)

 protected:
  void OnClicked(const PointerEvent&) override;

 private:
  bool Store(int index);
  int value_ = 0;
  Ref<Object> blocker_;
  Ref<Object> list_;
};

}  // namespace engine::ui
