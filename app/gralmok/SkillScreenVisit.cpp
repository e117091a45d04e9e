/*
 * Drives a small state machine, one call per frame, that walks the skill screen from an empty slot
 * to a bought skill and closed tabs. AfterFrame carries out a step, moves step_ on and then lets
 * frames pass before the next, so each step reads the live scene and player state again instead of
 * keeping pointers between frames. Purchases are tallied through listeners on the player
 * controller, separately from the steps, and PrintSummary reports that tally with the experience
 * the visit granted itself.
 */
#include "SkillScreenVisit.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/DetailedSkillPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/SkillButtonController.hpp"
#include "orvane/game/ui/SkillDetailsController.hpp"
#include "orvane/game/ui/SkillNodeButton.hpp"
#include "orvane/game/ui/TabGroup.hpp"

namespace gralmok {

namespace {
constexpr double kStartAfterSeconds = 3.0;
// Counted in calls of AfterFrame, not in seconds, so the pause in time depends on the frame rate.
constexpr int kFramesBetweenSteps = 30;
// Bounds the levelling loop, which could otherwise run on to the maximum level when no skill comes
// on offer.
constexpr int kMostLevels = 20;
using orvane::gralmok::PlayerRPGController;

// Dereferences the save manager's instance unchecked, so the instance must exist before this is
// called; PrintSummary tests hasInstance() first for that reason.
PlayerRPGController& Player() {
  return orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}
}  // namespace

void SkillScreenVisit::Print(const std::string& line) const {
  std::printf("gralmok: skill screen: %s\n", line.c_str());
  // Flushed so that the line shows at once even when stdout is buffered into a file or pipe.
  std::fflush(stdout);
}

// Only the first call subscribes; a second set of listeners would count each purchase twice. The
// listeners hold the shared counts rather than this object.
void SkillScreenVisit::CountPurchases() {
  if (counts_) return;
  counts_ = std::make_shared<Counts>();
  PlayerRPGController& rpg = Player();
  rpg.OnSkillBought.Add([counts = counts_](const std::string&, int, int price) {
    ++counts->skillsBought;
    counts->gemsSpent += price;
  });
  rpg.OnAttributeBought.Add([counts = counts_](orvane::gralmok::AttributeType, int,
                                               const std::vector<orvane::common::Currency>& paid) {
    ++counts->attributesBought;
    // An attribute can be paid in several currencies and only the gems are summed: 5 gems with 200
    // of another currency adds 5.
    for (const auto& c : paid)
      if (c.CurrencyName() == "gems") counts->gemsSpent += c.Value();
  });
}

// Returns a null node with price 0 when nothing can be bought, so callers read price 0 as no
// offer. On equal prices the node found first is kept, because the comparison is strict.
std::pair<orvane::gralmok::SkillNodeButton*, int> SkillScreenVisit::CheapestOffer() {
  PlayerRPGController& rpg = Player();
  orvane::gralmok::PlayerProgress* progress = rpg.GetPlayerProgress();
  std::vector<orvane::gralmok::SkillNodeButton*> nodes;
  engine::FindAll(nodes);
  std::pair<orvane::gralmok::SkillNodeButton*, int> best{nullptr, 0};
  for (auto* node : nodes) {
    if (!progress || !orvane::gralmok::ProgressionQueries::IsSkillAvailable(node->skillId, *progress) ||
        rpg.IsSkillMaxedOut(node->skillId))
      continue;
    const int price = orvane::gralmok::SkillDetailData::Build(node->skillId, node->slot).nextLevelPrice;
    if (!best.first || price < best.second) best = {node, price};
  }
  return best;
}

orvane::gralmok::TabGroup* SkillScreenVisit::DisplayTabs() {
  // The skill screen has a group of its own: the display's is the one that
  // holds the skills toggle.
  auto* button = engine::FindFirst<orvane::gralmok::SkillButtonController>();
  engine::ui::Toggle* skills = button ? button->skillsTabToggle.Get() : nullptr;
  if (!skills) return nullptr;
  std::vector<orvane::gralmok::TabGroup*> groups;
  engine::FindAll(groups);
  for (auto* group : groups)
    if (group->toggleGroup.Get() == skills->Group()) return group;
  // Null when there is no skill button, no skills toggle or no matching group; the Close step then
  // leaves the tabs alone.
  return nullptr;
}

void SkillScreenVisit::AfterFrame(double inRoomSeconds) {
  if (step_ == Step::Done) return;
  if (step_ == Step::Wait) {
    if (inRoomSeconds < kStartAfterSeconds) return;
    CountPurchases();
    step_ = Step::OpenTree;
  }
  // The counter starts at 0, so the first step runs in the same call that ends the wait. After
  // that it is set to 30: the next 29 calls count it down to 1 and return, and the 30th brings it
  // to 0 and runs the step.
  if (framesToNext_ > 0 && --framesToNext_ > 0) return;
  framesToNext_ = kFramesBetweenSteps;
  PlayerRPGController& rpg = Player();
  switch (step_) {
    case Step::OpenTree: {
      std::vector<orvane::gralmok::SkillButtonController*> buttons;
      engine::FindAll(buttons);
      // Slots with an id of 0 or less are passed over; the first other slot without an active
      // skill is taken.
      auto empty = std::find_if(buttons.begin(), buttons.end(), [&](auto* b) {
        return b->slotID > 0 && rpg.GetActiveSkill(b->slotID).empty();
      });
      if (empty != buttons.end()) {
        (*empty)->UseButton();
        Print("pressed empty slot " + std::to_string((*empty)->slotID));
      } else if (!buttons.empty() && buttons.front()->skillsTabToggle &&
                 buttons.front()->skillTreeTabToggle) {
        // A save that fills every slot: the screen and its tree page open by
        // their own toggles.
        buttons.front()->skillsTabToggle->SetIsOn(true);
        buttons.front()->skillTreeTabToggle->SetIsOn(true);
        Print("no empty slot; opened the skill tree tab");
      } else {
        Print("no skill buttons; nothing to buy");
        step_ = Step::Done;
        return;
      }
      step_ = Step::LevelUp;
      return;
    }
    case Step::LevelUp: {
      // Levels are gained until their gems pay for the cheapest skill on offer.
      const int before = rpg.GetCurrencyValue("gems");
      const int firstLevel = rpg.Level();
      int price = CheapestOffer().second;
      // With a price of 40, 25 gems in hand and 10 gems a level, two levels give 45 and the loop
      // stops. A price of 0 means no offer yet, so levels are still gained in case one opens a
      // skill. The loop does nothing if the gems already suffice.
      for (int i = 0;
           i < kMostLevels && (price <= 0 || rpg.GetCurrencyValue("gems") < price) && !rpg.IsMaxLevel();
           ++i) {
        // Grants just what is missing to the next level: 500 needed with 120 held gives 380. The
        // floor of 1 keeps each pass granting something.
        const int grant = std::max(1, rpg.ExpForNextLevel() - rpg.ExpPoints());
        rpg.AddExperience(grant);
        grantedExperience_ += grant;
        // Asked again after every level, since a new level can change which skills are available
        // and so the cheapest price.
        price = CheapestOffer().second;
      }
      grantedFrom_ = firstLevel;
      grantedTo_ = rpg.Level();
      Print("levels " + std::to_string(firstLevel) + " to " + std::to_string(rpg.Level()) + " brought " +
            std::to_string(rpg.GetCurrencyValue("gems") - before) + " gems; cheapest skill " +
            std::to_string(price));
      step_ = Step::Select;
      return;
    }
    case Step::Select: {
      auto* details = engine::FindFirst<orvane::gralmok::SkillDetailsController>();
      if (!details || !details->SelectedData()) {
        Print("the skill tree did not open");
        step_ = Step::Done;
        return;
      }
      // Without an offer nothing is pressed and the selection the screen already had goes on to
      // the Buy step.
      if (orvane::gralmok::SkillNodeButton* node = CheapestOffer().first)
        if (auto* press = node->GetComponent<engine::ui::Button>()) press->Press();
      Print("selected " + details->SelectedData()->skillID);
      step_ = Step::Buy;
      return;
    }
    case Step::Buy: {
      auto* details = engine::FindFirst<orvane::gralmok::SkillDetailsController>();
      if (!details || !details->SelectedData()) {
        step_ = Step::Done;
        return;
      }
      const std::string id = details->SelectedData()->skillID;
      const int slot = details->SelectedData()->slotIndex;
      // Read before the purchase, to be compared with the level after it.
      const int level = rpg.GetSkillLevel(id);
      // Has to come before the popup lookup below, as it is the details popup's button that makes
      // the purchase.
      details->OpenSkillDetails();
      auto* creator = orvane::gralmok::PopupCreator::Instance();
      auto* popup = dynamic_cast<orvane::gralmok::DetailedSkillPopup*>(
          creator->GetPopupWithType(creator->PopupMap().DetailedSkillPopupType()));
      if (popup) popup->ButtonPressed();
      // Success is judged by the player's state, not by the press: the slot must hold this skill
      // and its level must have risen. A skill that was already equipped and stayed at level 2
      // counts as not bought.
      const bool equipped = rpg.GetActiveSkill(slot) == id && rpg.GetSkillLevel(id) > level;
      bought_ = equipped ? id + " level " + std::to_string(rpg.GetSkillLevel(id)) + " in slot " +
                               std::to_string(slot)
                         : std::string();
      Print(equipped ? "bought and equipped " + bought_ : "could not buy " + id);
      step_ = Step::Close;
      return;
    }
    // Reached after a failed purchase too, so popups and tabs are closed either way.
    case Step::Close:
      orvane::gralmok::PopupCreator::Instance()->HideAllPopups(false, true);
      if (auto* tabs = DisplayTabs()) tabs->CloseTabs();
      Print("tabs closed");
      step_ = Step::Done;
      return;
    case Step::Wait:
    case Step::Done:
      return;
  }
}

void SkillScreenVisit::PrintSummary() const {
  // Stands in as zeros when CountPurchases never ran, for example when the session ended before
  // the visit began.
  const Counts none;
  const Counts& c = counts_ ? *counts_ : none;
  // The temporary string behind c_str() lives until the whole printf call has finished, so the
  // pointer stays valid while it is printed.
  std::printf("gralmok: skills bought %d%s%s; attributes bought %d; gems spent %d, %d left\n", c.skillsBought,
              bought_.empty() ? "" : " (", bought_.empty() ? "" : (bought_ + ")").c_str(), c.attributesBought,
              c.gemsSpent,
              orvane::gralmok::PlayerSaveManager::hasInstance() ? Player().GetCurrencyValue("gems") : 0);
  // The level range is printed only when experience was granted.
  if (grantedExperience_ > 0)
    std::printf(
        "gralmok: experience granted by the skill visit: %ld points, levels %d to %d; the rest was earned "
        "in the room\n",
        grantedExperience_, grantedFrom_, grantedTo_);
  else
    std::printf("gralmok: experience granted by the skill visit: none; all of it was earned in the room\n");
}

}  // namespace gralmok
