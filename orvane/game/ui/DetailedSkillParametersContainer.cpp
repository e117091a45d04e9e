/*
 * Pours parameter rows into the views by position, row i into view i, in one loop that ends when
 * either the rows or the views run out.
 */
#include "orvane/game/ui/DetailedSkillParametersContainer.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DetailedSkillParametersContainer);
ENGINE_TYPE(DetailedSkillParametersContainer);

void DetailedSkillParametersContainer::RefreshAttributes(const std::vector<SkillParameterRow>& rows) {
  for (std::size_t i = 0;; ++i) {
    if (i >= rows.size()) {
      // Leftover views start at i: 2 rows and 5 views switch off views 2 to 4, and an empty list
      // switches off all of them.
      for (std::size_t j = i; j < parameters.size(); ++j)
        if (DoubleStatView* v = parameters[j].Get()) v->GetObject().SetActive(false);
      return;
    }
    // The rows are tested first, so equal counts end above without a warning.
    if (i >= parameters.size()) {
      logging::Warn("ui", "Too many parameters passed to container! Parameters limit: {}", parameters.size());
      return;
    }
    DoubleStatView* v = parameters[i].Get();
    if (!v) continue;
    const SkillParameterRow& row = rows[i];
    v->GetObject().SetActive(true);
    v->SetLabelText(row.label);
    v->SetValue1(row.value);
    if (row.showDelta)
      v->SetValue2(row.delta);
    else
      v->HideValue2();
    // HideValue2 only clears a flag; the setters from here on redraw the view without its second
    // number.
    v->SetSeparator(row.separator);
    v->SetPrecision(row.precision);
    v->SetSufix(row.suffix);
  }
}

}  // namespace orvane::gralmok
