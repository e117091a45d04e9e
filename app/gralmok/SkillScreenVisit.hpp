#pragma once
#include <memory>
#include <string>
#include <utility>

namespace orvane::gralmok {
class SkillNodeButton;
class TabGroup;
}  // namespace orvane::gralmok

namespace gralmok {

// What the session does on the skill screen while in the room: presses the
// first empty skill slot (which opens the skill tree), gains levels until
// their gems pay for the cheapest skill on offer, selects it, buys and
// equips it through the detailed popup and closes the tabs, one
// step a few frames apart. For the summary it counts the skills and
// attributes the player buys and the gems spent on them, by the visit or
// anything else (the autoplay bot's automatic upgrades spend every gem as
// soon as it plays).
class SkillScreenVisit {
 public:
  // Once a frame in the room; `inRoomSeconds` since gameplay began.
  void AfterFrame(double inRoomSeconds);
  bool Done() const { return step_ == Step::Done; }
  void PrintSummary() const;
  // From now on the player's purchases of skills and attributes are counted.
  void CountPurchases();

 private:
  enum class Step { Wait, OpenTree, LevelUp, Select, Buy, Close, Done };
  void Print(const std::string& line) const;
  // The open node whose next level costs least, with that price.
  static std::pair<orvane::gralmok::SkillNodeButton*, int> CheapestOffer();
  // The display's tab group (not the skill screen's own).
  static orvane::gralmok::TabGroup* DisplayTabs();

  Step step_ = Step::Wait;
  int framesToNext_ = 0;
  // Shared with the player's listeners, which may outlive this visit.
  struct Counts {
    int skillsBought = 0;
    int attributesBought = 0;
    int gemsSpent = 0;
  };
  std::shared_ptr<Counts> counts_;
  std::string bought_;
  // What the visit granted to afford a skill: levels no play earned.
  int grantedFrom_ = 0;
  int grantedTo_ = 0;
  long grantedExperience_ = 0;
};

}  // namespace gralmok
