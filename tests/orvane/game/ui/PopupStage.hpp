/*
 * Lets a test drive the popup manager without loading the manager's template. The constructor
 * wires a holder and a background into the manager; the Add functions then build popups under that
 * holder, fill in the fields a template would fill, and append them to the manager's popupList,
 * where showing by type finds them. A test shows a popup through creator, clicks with Press and
 * calls Settle before checking what follows an animation. Settle steps whatever World::Get
 * returns, so the tests open a World::Scope before they construct a stage.
 */
#pragma once
// A popup manager with its holder, background and popups built in code, as
// the popup templates lay them out: each popup an inactive object under the
// holder with its animator on it, its texts and buttons as children.
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/game/ui/ResourcesReceivedPopup.hpp"
#include "orvane/game/ui/SimpleLoadingPopup.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace popuptest {

using namespace orvane::gralmok;

struct PopupStage {
  PopupCreator* creator = nullptr;
  engine::Object* holder = nullptr;
  UIAnimator* background = nullptr;

  // The holder must exist before the background is made, because Child parents to it. Making the
  // background here, ahead of any popup, also puts it first among the children, which the tests
  // take as the starting order.
  PopupStage() {
    creator = PopupCreator::Instance();
    holder = engine::Object::Create("PopupHolder");
    creator->popupHolder = engine::Ref<engine::Object>(holder);
    background = Child("TransparentBackground")->AddComponent<UIAnimator>();
    creator->transparentBackground = engine::Ref<UIAnimator>(background);
    // As in the services scene, the popups outlive scene loads.
    creator->GetObject().KeepAcrossSceneLoads();
    // The holder is created without a parent, so marking the manager's object does not cover it
    // and it needs a call of its own.
    holder->KeepAcrossSceneLoads();
  }
  const PopupNameMap& Map() const { return creator->PopupMap(); }

  template <class P>
  P* Add(std::string_view type) {
    engine::Object* object = Child(std::string(type));
    auto* animator = object->AddComponent<UIAnimator>();
    P* popup = object->AddComponent<P>();
    popup->popupType = std::string(type);
    popup->mainAnimator = engine::Ref<UIAnimator>(animator);
    // Without this entry the manager logs that the popup was not found and returns null, even
    // though the object sits under the holder.
    creator->popupList.emplace_back(popup);
    return popup;
  }
  // A popup from its template, placed under the holder as the manager's template does.
  template <class P>
  P* AddTemplate(std::string_view path) {
    engine::Object* object = engine::InstantiateTemplate(path, &holder->GetTransform());
    // Returns null when the template does not load or has no P on its root object, and then
    // nothing is listed. Unlike Add, this sets neither popupType nor mainAnimator, so the template
    // has to bring both.
    P* popup = object ? object->GetComponent<P>() : nullptr;
    if (popup) creator->popupList.emplace_back(popup);
    return popup;
  }
  CustomInfoPopup* AddInfo(std::string_view type) {
    auto* p = Add<CustomInfoPopup>(type);
    p->descriptionField = TextUnder(p, "Description", "template text");
    p->okButtonTextField = TextUnder(p, "OkCaption", "OK");
    p->okButton = ButtonUnder(p, "Ok");
    p->closeButton = ButtonUnder(p, "Close");
    return p;
  }
  QueryPopup* AddQuery(std::string_view type) {
    auto* p = Add<QueryPopup>(type);
    p->descriptionField = TextUnder(p, "Description", "template question");
    p->okButtonTextField = TextUnder(p, "OkCaption", "Yes");
    p->noButtonTextField = TextUnder(p, "NoCaption", "No");
    p->okButton = ButtonUnder(p, "Ok");
    p->noButton = ButtonUnder(p, "No");
    p->closeButton = ButtonUnder(p, "Close");
    return p;
  }
  SimpleLoadingPopup* AddLoading() {
    auto* p = Add<SimpleLoadingPopup>(Map().SimpleLoading());
    p->textField = TextUnder(p, "Text", "");
    p->rotate = engine::Ref<orvane::common::RotateTransform>(
        Under(p, "Spinner")->AddComponent<orvane::common::RotateTransform>());
    // The spinner starts switched off, so a test that finds it enabled knows that something turned
    // it on after the set-up.
    p->rotate->SetEnabled(false);
    return p;
  }
  ResourcesReceivedPopup* AddNotice(std::string_view type) {
    auto* p = Add<ResourcesReceivedPopup>(type);
    p->resources = TextUnder(p, "Amount", "0");
    return p;
  }
  ChooseModePopup* AddChooseMode() {
    auto* p = Add<ChooseModePopup>(Map().ChooseMode());
    p->huntingButton = ButtonUnder(p, "Hunting");
    p->arenaButton = ButtonUnder(p, "Arena");
    p->arenaLocked = engine::Ref<engine::Object>(Under(p, "ArenaLocked"));
    p->levelValue = TextUnder(p, "LevelValue", "");
    return p;
  }
  // The popups the room flow tells and asks with, and the waiting popup.
  void AddNetworkPopups() {
    AddLoading();
    // The loop holds pointers to the map's own strings, and the Add functions copy the name into
    // the popup. The plain errors become info popups and the names ending in Query become query
    // popups.
    for (const std::string* type :
         {&Map().CustomInfoPopupType(), &Map().RoomConnectionError(), &Map().RoomDisconnectedError(),
          &Map().RoomFullError(), &Map().RoomNotExistInfo()})
      AddInfo(*type);
    for (const std::string* type : {&Map().RoomDisconnectedErrorQuery(), &Map().RoomConnectionErrorQuery(),
                                    &Map().RoomFullErrorQuery(), &Map().CustomQuery()})
      AddQuery(*type);
  }

  // Calls the button directly with no hit test, so a popup covered by another one can still be
  // pressed.
  static void Press(const engine::Ref<engine::ui::Button>& button) { button->Press(); }
  // Lets the animations that are running end (half a second of frames).
  static void Settle() {
    for (int i = 0; i < 30; ++i) engine::World::Get().Step(1.0f / 60.0f);
  }
  // The shown popups' objects are last among the holder's children.
  engine::Object* Frontmost() const {
    auto& t = holder->GetTransform();
    // The subtraction cannot wrap, because the constructor has already put the background under
    // the holder.
    return &t.Child(t.ChildCount() - 1)->GetObject();
  }

 private:
  engine::Object* Child(const std::string& name) {
    engine::Object* o = engine::Object::Create(name);
    o->GetTransform().SetParent(&holder->GetTransform());
    // Callers add their components while the object is off; it becomes active when the popup or
    // background is shown.
    o->SetActive(false);
    return o;
  }
  static engine::Object* Under(GralPopup* popup, const char* name) {
    engine::Object* o = engine::Object::Create(name);
    o->GetTransform().SetParent(&popup->GetObject().GetTransform());
    return o;
  }
  static engine::Ref<engine::ui::Text> TextUnder(GralPopup* popup, const char* name, const char* text) {
    auto* t = Under(popup, name)->AddComponent<engine::ui::Text>();
    t->text = text;
    return engine::Ref<engine::ui::Text>(t);
  }
  static engine::Ref<engine::ui::Button> ButtonUnder(GralPopup* popup, const char* name) {
    return engine::Ref<engine::ui::Button>(Under(popup, name)->AddComponent<engine::ui::Button>());
  }
};

}  // namespace popuptest
