/*
 * Writes display values into the elements wired to the view and reads them back from those same
 * elements, so the view holds no copy of its own. Bars clamp against their current maximum, which
 * is why callers set a maximum before its value.
 */
#include "orvane/game/ui/PlayerHUDView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "orvane/common/localization/LocalizationController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerHUDView);
ENGINE_TYPE(PlayerHUDView);

// Reads back what the bar holds, which is rounded up and clamped to its maximum: after 41.2 is set
// on a bar of 100, this gives 42.
float PlayerHUDView::CurrentHP() const { return hp ? hp->Value() : 0.0f; }
void PlayerHUDView::SetCurrentHP(float v) {
  if (ProgressBar* bar = hp.Get()) bar->SetValue(std::ceil(v));
}

float PlayerHUDView::MaxHP() const { return hp ? hp->Max() : 0.0f; }
void PlayerHUDView::SetMaxHP(float v) {
  if (ProgressBar* bar = hp.Get()) bar->SetMax(std::ceil(v));
}

// The result points into the element's own text, so it should not be kept across a SetNickname.
std::string_view PlayerHUDView::Nickname() const { return nickname ? std::string_view(nickname->text) : ""; }
void PlayerHUDView::SetNickname(std::string_view name) {
  if (engine::ui::Text* t = nickname.Get()) t->text = name;
}

int PlayerHUDView::Gender() const { return gender ? gender->Value() : 0; }
void PlayerHUDView::SetGender(int v) {
  if (ImageSwitch* s = gender.Get()) s->SetValue(v);
}

std::string_view PlayerHUDView::Avatar() const { return avatar ? std::string_view(avatar->sprite) : ""; }
void PlayerHUDView::SetAvatar(std::string_view picture) {
  if (engine::ui::Image* i = avatar.Get()) i->sprite = picture;
}

int PlayerHUDView::Level() const { return level ? static_cast<int>(level->Value()) : 0; }
void PlayerHUDView::SetLevel(int v) {
  StatView* view = level.Get();
  if (!view) return;
  view->SetValue(static_cast<float>(v));
  view->SetLabelText(common::LocalizationController::GetLocalizedString("LVL") + " ");
}

void PlayerHUDView::SetTeam(Team team) {
  engine::ui::Image* strip = teamImage.Get();
  // An empty table has to stop here: last would be -1, and std::clamp needs its lower bound to be
  // no greater than its upper.
  if (!strip || teamColors.empty()) return;
  const int last = static_cast<int>(teamColors.size()) - 1;
  // With three colours last is 2, so a team numbered 5 takes entry 2 and a negative one entry 0.
  // With the default table of one colour, every team gets that colour.
  const engine::Color& c = teamColors[static_cast<std::size_t>(std::clamp(static_cast<int>(team), 0, last))];
  strip->color = engine::Color{c.r, c.g, c.b, strip->color.a};
}

// Switches the mark object on or off as a whole; no transparency is changed.
void PlayerHUDView::SetAlpha(bool shown) {
  if (engine::Object* mark = alpha.Get()) mark->SetActive(shown);
}

void PlayerHUDView::SetExp(float value, float max, int precision, std::string_view suffix) {
  ProgressBar* bar = exp.Get();
  if (!bar) return;
  // Maximum before value: on a bar still at 100, a value of 150 meant for a maximum of 200 would
  // be cut to 100 and stay there.
  bar->SetMax(max);
  bar->SetValue(value);
  if (DoubleStatView* numbers = bar->doubleStatView()) {
    numbers->SetPrecision(precision);
    numbers->SetSufix(suffix);
  }
}

}  // namespace orvane::gralmok
