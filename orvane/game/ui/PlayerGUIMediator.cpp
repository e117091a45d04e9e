/*
 * Keeps a player's overhead canvas current by three routes: events for team colour, leader mark
 * and might, a check each frame for the level, and a single write at start for name and gender.
 * OnEnable attaches the handlers and OnDisable detaches them. The local player's own character
 * takes another path: OnStart strips the canvas and destroys this component, and rpgController_
 * stays null, so the level check does nothing in the meantime.
 */
#include "orvane/game/ui/PlayerGUIMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/network/TeamLeaderCheck.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/teams/TeamLeaderController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerGUIMediator);
ENGINE_TYPE(PlayerGUIMediator);

namespace {

MightProvider* MightOf(common::CharacterCache* character) {
  return character ? character->GetCachedComponent<MightProvider>() : nullptr;
}

// Takes the whole object the component sits on, not just the component.
void DestroyObjectOf(engine::Component* c) {
  if (c) engine::Destroy(&c->GetObject(), 0.0f);
}

}  // namespace

void PlayerGUIMediator::OnCreate() {
  CharacterGUIMediator::OnCreate();
  if (engine::ui::Text* might = mightText.Get())
    might->GetObject().SetActive(MightController::hasInstance() && MightController::Instance()->showMight);
}

void PlayerGUIMediator::OnEnable() {
  CharacterGUIMediator::OnEnable();
  // The events report only changes, so the present team and leader are read once here.
  RefreshTeamColor();
  RefreshOverheadLeaderMark();
  // Only the room's own: a character shown outside a room (customisation, a
  // menu) must not start the room's singletons.
  if (TeamManager::hasInstance())
    TeamManager::Instance()->TeamsChanged.Add(this, &PlayerGUIMediator::RefreshTeamColor);
  if (TeamLeaderController::hasInstance())
    TeamLeaderController::Instance()->LeaderChanged.Add(this, &PlayerGUIMediator::OnLeaderChanged);
  // Without a text to write into there is no reason to listen for might.
  if (mightText)
    if (MightProvider* might = MightOf(Cache()))
      might->OnMightChange.Add(this, &PlayerGUIMediator::OnMightChange);
}

void PlayerGUIMediator::OnStart() {
  common::CharacterCache* character = Cache();
  if (character && character->IsMine()) {
    StripForLocalPlayer();
    return;
  }
  // A missing link in this chain leaves name and gender as the scene has them. If only the setup
  // is missing, rpgController_ is still set and the level keeps being updated.
  PlayerInfo* info = character ? character->GetObject().GetComponent<PlayerInfo>() : nullptr;
  rpgController_ = info ? info->playerRPGController() : nullptr;
  if (PlayerSetup* setup = rpgController_ ? rpgController_->GetPlayerSetup() : nullptr) {
    if (engine::ui::Text* name = nickname.Get()) name->text = setup->Name();
    if (ImageSwitch* g = gender.Get()) g->SetValue(setup->Gender());
  }
}

void PlayerGUIMediator::OnFrame() {
  CharacterGUIMediator::OnFrame();
  RefreshOverheadLevel();
}

void PlayerGUIMediator::OnDisable() {
  CharacterGUIMediator::OnDisable();
  // The singletons are asked for again because one that existed on enabling may be gone by now.
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (TeamLeaderController::hasInstance()) TeamLeaderController::Instance()->LeaderChanged.RemoveOwner(this);
  UnsubscribeMight();
}

void PlayerGUIMediator::UnsubscribeMight() {
  if (MightProvider* might = MightOf(Cache())) might->OnMightChange.RemoveOwner(this);
}

void PlayerGUIMediator::RefreshTeamColor() {
  engine::ui::Image* strip = teamImage.Get();
  if (!strip) return;
  engine::Color c{};
  switch (network::TeamProperty::GetTeam(Cache())) {
    case Team::red:
      c = redTeamColor;
      break;
    case Team::blue:
      c = blueTeamColor;
      break;
    default:
      break;
  }
  // Only red, green and blue come from the team colour. A strip with alpha 0.4 and a team colour
  // with alpha 1 stays at 0.4.
  strip->color = engine::Color{c.r, c.g, c.b, strip->color.a};
}

void PlayerGUIMediator::RefreshOverheadLeaderMark() {
  engine::Object* mark = alpha.Get();
  if (!mark) return;
  // Without a leader controller the mark is switched off and the leader check is not run.
  mark->SetActive(TeamLeaderController::hasInstance() && TeamLeaderCheck::IsTeamLeader(Cache()));
}

void PlayerGUIMediator::RefreshOverheadLevel() {
  StatView* view = level.Get();
  if (!view || !rpgController_) return;
  const auto shown = static_cast<float>(rpgController_->Level());
  // The view is written only when the figure differs, so frames with an unchanged level leave it
  // alone.
  if (view->Value() != shown) view->SetValue(shown);
}

// The team strip is not among the things removed; it keeps its last colour, since the component
// that recolours it goes too.
void PlayerGUIMediator::StripForLocalPlayer() {
  // The might handler goes before its text does: deactivation comes after
  // the destruction and would otherwise leave it writing into a dead element.
  UnsubscribeMight();
  DestroyObjectOf(health.Get());
  DestroyObjectOf(level.Get());
  DestroyObjectOf(nickname.Get());
  DestroyObjectOf(gender.Get());
  if (engine::Object* mark = alpha.Get()) engine::Destroy(mark, 0.0f);
  // Only the text component is destroyed here, not its object as with the elements above.
  if (engine::ui::Text* might = mightText.Get()) engine::Destroy(might, 0.0f);
  // With the reference emptied, OnMightChange and OnEnable both find no text and leave might
  // alone.
  mightText = engine::Ref<engine::ui::Text>();
  // This removes the component only; the object it sits on remains.
  engine::Destroy(this, 0.0f);
}

void PlayerGUIMediator::OnMightChange(float might) {
  if (engine::ui::Text* line = mightText.Get()) line->text = MightLine(might);
}

}  // namespace orvane::gralmok
