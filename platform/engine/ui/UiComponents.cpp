/*
 * Lists the interface's component types, one ENGINE_COMPONENT line for each, with the headers that
 * declare them. A new component needs both its include and its line here.
 */
#include "engine/ui/UiComponents.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/UIRoot.hpp"

namespace engine::ui {

ENGINE_COMPONENT(RectTransform);
ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(UIRoot);
ENGINE_COMPONENT(Graphic);
ENGINE_COMPONENT(Text);
ENGINE_COMPONENT(Text3D);
ENGINE_COMPONENT(Outline);
ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(RawImage);
ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);
ENGINE_COMPONENT(InputField);
ENGINE_COMPONENT(Dropdown);
ENGINE_COMPONENT(Slider);
ENGINE_COMPONENT(ScrollRect);
ENGINE_COMPONENT(GridLayoutGroup);
ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);

// Empty because the work is in the macro lines above. A call to it still matters: a linker takes
// an object file out of a static library only when something refers to it, and those lines come
// along with it.
void RegisterComponents() {}

}  // namespace engine::ui
