/*
 * Holds one fixed table that ties a class and field name to an annotation: a choice from a value
 * list, a runtime-state mark, or a condition on a flag. Three small helpers build the rows, the
 * table is filled on first use, and lookups read it without changing it. The names are plain text
 * matched exactly, so renaming a class or field in the data means changing its row here too. Value
 * lists are loaded separately, by the name a choice row carries.
 */
#include "orvane/tools/annotations/FieldAnnotations.hpp"

#include <vector>

#include "engine/data/Resources.hpp"
#include "log/Log.hpp"

namespace orvane::tools {

namespace {

using common::ConditionalFieldAttribute;
using common::EditorEnumChoiceAttribute;
using common::RuntimeStateAttribute;

// Builds a row whose field takes its value from the named list. The caption may be left empty, and
// `nested` is to be set for a record that sits inside other data; the other two helpers leave it
// at false.
FieldAnnotation Choice(std::string owner, std::string field, std::string list, std::string caption = {},
                       bool nested = false) {
  return {std::move(owner), std::move(field), EditorEnumChoiceAttribute(std::move(list), std::move(caption)),
          nested};
}
FieldAnnotation Runtime(std::string owner, std::string field) {
  return {std::move(owner), std::move(field), RuntimeStateAttribute{}};
}
// Builds a row that depends on another field, the flag, having the expected value. KeyboardKey
// shows both cases: `key` expects isSpecialKey to be false and `specialKeyType` expects it to be
// true, so for either value of the flag just one of the two conditions is met.
FieldAnnotation When(std::string owner, std::string field, std::string flag, bool expected = true) {
  return {std::move(owner), std::move(field), ConditionalFieldAttribute(std::move(flag), expected)};
}

// The table is a function-local static: it is built once, on the first call, and stays unchanged
// until the program ends. That is why the callers below can hand out a span and plain pointers
// into it without copying. Code that runs before main can use it too, since it does not depend on
// the order in which globals are set up.
const std::vector<FieldAnnotation>& Table() {
  static const std::vector<FieldAnnotation> table = [] {
    // The PopupNameMap rows are not in this list but are appended by the loop after it, as they
    // differ only in field name and, for "shop", in caption. That name is turned into a
    // std::string for the test because comparing two character pointers would compare addresses,
    // not text.
    std::vector<FieldAnnotation> t = {
        Choice("GralPopup", "popupType", "GralPopups", "Popup name/type: "),
        Choice("CustomInfoPopup", "popupType", "GralPopups", "Popup name/type: "),
        Choice("QueryPopup", "popupType", "GralPopups", "Popup name/type: "),
        Choice("CommandParamsData", "statName", "CharacterStats", {}, true),
        Choice("StatData", "name", "CharacterStats"),
        Choice("SkillParameter", "baseStatName", "CharacterStats", "NoBaseStat", true),
        Choice("SkillParameterData", "parameterName", "SkillParameters", {}, true),
        Choice("Skill", "cooldownStatName", "SkillParameters", {}, true),
        Choice("NPCInfo", "NpcType", "NpcType", {}, true),
        Choice("SpecificNPCData", "npcType", "NpcType", "NPC type: ", true),
        Choice("PlayerSetup", "selectedSkin", "PlayerCharacterType", {}, true),
        Choice("PlayerConfig", "characterType", "PlayerCharacterType", {}, true),
        Choice("SkillData", "skillID", "SkillID", "Skill ID: ", true),
        Choice("SoundMapping", "soundType", "SoundType", {}, true),
        Choice("ABtest", "abTestID", "ABTestID", "AB Test ID: ", true),
        Choice("RoomDifficulty", "npcPreset", "NpcPresetName", "NPC Preset", true),
        Choice("NpcPresetEnumMapping", "Name", "NpcPresetName", "Preset Name"),
        Choice("PerformanceParam", "paramName", "PerformanceParams", {}, true),
        Choice("NamesMap", "performanceParamName", "PerformanceParams", {}, true),
        Choice("NamesMap", "networkParamName", "NetworkParameters", {}, true),
        Choice("SpecialPerformanceParams", "specialParamName", "SpecialPerformance", {}, true),
        // The stat and skill parameter names the effects, commands and
        // animals read their numbers by.
        Choice("StatAttributeMapping", "statName", "CharacterStats"),
        Choice("StatsModifierEffect", "statName", "CharacterStats"),
        Choice("GralNPCInstanceController", "regenerationStatName", "CharacterStats"),
        Choice("SkillDamageCommand", "parameterName", "SkillParameters"),
        Choice("SkillParameterMapData", "parameter", "SkillParameters"),
        Choice("StatsModifierEffect", "parameterName", "SkillParameters"),
        Choice("Skill", "castingTimeParameterName", "SkillParameters"),
        Choice("DoTDamageEffect", "dotEffectPerSecParameter", "SkillParameters"),
        Choice("DoTDamageEffect", "damageParameter", "SkillParameters"),
        Choice("AquireRangedTarget", "rangeParameterName", "SkillParameters"),
        Choice("RangedTargetCommand", "rangeParameterName", "SkillParameters"),
        Choice("LifeStealCommand", "lifeStealParamName", "SkillParameters"),
        Choice("Modifier", "durationParameterName", "SkillParameters"),
        Choice("PlayParticlesOnHandleCommand", "parameterDurationName", "SkillParameters"),
        Choice("SphereCastCommand", "durationParamName", "SkillParameters"),
        Choice("SphereCastCommand", "diameterParameterName", "SkillParameters"),
        Choice("RegenerationBoostEffect", "effectBaseParameter", "SkillParameters"),
        Choice("Skill", "skillID", "SkillID", "Skill ID: "),
        Choice("SkillDetailData", "skillID", "SkillID", "Skill ID: "),
        Choice("NPCDataMapping", "NpcType", "NpcType"),
        Choice("VirtualNPC", "NpcType", "NpcType"),
        Choice("NPCAnimationThresholdsLiveUpdater", "npcType", "NpcType", "NPC type: "),
        Choice("PlayerInitRecord", "skin", "PlayerCharacterType"),
        When("KeyboardKey", "key", "isSpecialKey", false),
        When("KeyboardKey", "specialKeyType", "isSpecialKey"),
        When("UIAnimator", "showPosition", "animatePosition"),
        When("UIAnimator", "hidePosition", "animatePosition"),
        When("UIAnimator", "showScale", "animateScale"),
        When("UIAnimator", "hideScale", "animateScale"),
        When("StatView", "labelText", "label"),
        When("DoubleStatView", "labelText", "label"),
        When("GridDynamicCellSize", "spacingX", "dynamicWidth"),
        When("GridDynamicCellSize", "spacingY", "dynamicHeight"),
        Runtime("GlobalAppConfig", "version"),
        Runtime("GlobalAppConfig", "indexedVersion"),
        Runtime("GralAdsPlayer", "isWaitingForInHouseAdConfig"),
        Runtime("GameConfigManager", "configs"),
    };
    // The popup names of the name map are choices of the popup list too.
    for (const char* name : {"accManagementType",
                             "detailedSkillPopupType",
                             "customInfoPopupType",
                             "noInternetPopupType",
                             "unknownErrorPopupType",
                             "versionUnsupportedPopupType",
                             "multipleLoginsPopupType",
                             "simpleLoading",
                             "shop",
                             "chooseMode",
                             "gemsReceived",
                             "pointsReceived",
                             "customQuery",
                             "loginError",
                             "roomConnectionErrorInfo",
                             "roomDisconnectedErrorInfo",
                             "roomFullErrorInfo",
                             "roomNotExistInfo",
                             "roomConnectionErrorQuery",
                             "roomDisconnectedErrorQuery",
                             "roomFullErrorQuery",
                             "rateUs",
                             "buyMissingPoints",
                             "notEnoughGems",
                             "reconnectAfterIAP",
                             "serverMaintenance",
                             "inHouseAd"})
      t.push_back(
          Choice("PopupNameMap", name, "GralPopups", std::string(name) == "shop" ? "Shop name:" : ""));
    return t;
  }();
  return table;
}

}  // namespace

// The span points into the static table, so it stays valid for the caller, and the rows keep the
// order they are written in.
std::span<const FieldAnnotation> FieldAnnotations::All() { return Table(); }

// Searches row by row and returns the first match, so a second row for the same class and field
// would never be found. Case counts: NPCInfo has its row under "NpcType" but SpecificNPCData under
// "npcType", and the other spelling gives null. The pointer belongs to the table and must not be
// deleted.
const FieldAnnotation* FieldAnnotations::Find(std::string_view owner, std::string_view field) {
  for (const FieldAnnotation& a : Table())
    if (a.owner == owner && a.field == field) return &a;
  return nullptr;
}

std::shared_ptr<common::EditorEnum> FieldAnnotations::LoadValueList(std::string_view enumName) {
  // The list name "SkillID" gives the resource path "Editor/ValueLists/SkillID". Both parts are
  // string views and are made into strings first so that they can be joined.
  const std::string path = std::string(kValueListsFolder) + "/" + std::string(enumName);
  auto list = engine::Resources::Load<common::EditorEnum>(path);
  // The missing list is logged here with its name and folder, but the null still goes back, so
  // callers have to test the result before using it.
  if (!list) logging::Error("data", "No value list '{}' under {}", enumName, kValueListsFolder);
  return list;
}

}  // namespace orvane::tools
