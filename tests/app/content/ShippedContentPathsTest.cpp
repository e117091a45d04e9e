// What the shipped content names exists: every resource path resolves, and
// every skill has someone who can cast it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/content/ShippedContentFiles.hpp"
#include "tests/app/content/ShippedContentFixture.hpp"

namespace {

using shipped_content::ReadDocument;
using shipped_content::ShippedContentTest;

// Pictures and shaders are looked up by name, not read from the resources.
bool NamesAPicture(const std::string& key) {
  return key.find("sprite") != std::string::npos || key.find("Sprite") != std::string::npos ||
         key == "shader";
}

// One path found in the content: the file it stands in, the JSON key that holds it and the text
// itself, so that a failure can point at the place to correct.
struct NamedPath {
  std::string where;
  std::string key;
  std::string path;
};

// Folder names joined by slashes, at least two of them.
bool PathShaped(std::string_view text) {
  // parts counts the slashes passed and length the characters since the last one. "Actions/Burn"
  // ends with parts 1 and length 4 and passes; "Burn" ends with parts 0 and does not.
  std::size_t parts = 0;
  std::size_t length = 0;
  for (const char ch : text) {
    if (ch == '/') {
      // An empty folder name, as in "/Burn" or "Actions//Burn", rules the text out.
      if (length == 0) return false;
      ++parts;
      length = 0;
    } else if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == ' ' || ch == '.' ||
               ch == '-') {
      ++length;
    } else {
      return false;
    }
  }
  // The length test turns down a trailing slash: "Actions/" ends with length 0.
  return parts >= 1 && length > 0;
}

// Every string shaped like a resource path whose first folder is a folder of
// the resources: a typo in the rest of the path is what this catches.
void CollectPaths(const nlohmann::json& value, const std::string& where, const std::string& key,
                  const std::set<std::string>& folders, std::vector<NamedPath>& out) {
  if (value.is_object()) {
    for (const auto& [k, v] : value.items()) CollectPaths(v, where, k, folders, out);
  } else if (value.is_array()) {
    // Array elements have no key of their own, so they keep the key of the array. This lets
    // NamesAPicture filter a list of sprite names as it does a single one.
    for (const nlohmann::json& v : value) CollectPaths(v, where, key, folders, out);
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (NamesAPicture(key) || !PathShaped(text)) return;
    // PathShaped has made sure that there is a slash, so substr yields the first folder: "Actions"
    // for "Actions/Burn". Text such as "and/or" is dropped here unless a resource folder has that
    // name.
    if (folders.contains(text.substr(0, text.find('/')))) out.push_back({where, key, text});
  }
}

bool Resolves(const std::filesystem::path& resources, const std::string& path) {
  // Content names resources without their extension, so the known ones are tried in turn. The
  // empty one at the end accepts a path that carries its own extension, and also a folder.
  for (const char* extension : {".json", ".png", ".txt", ".csv", ""}) {
    if (std::filesystem::exists(resources / (path + extension))) return true;
  }
  return false;
}

TEST_F(ShippedContentTest, EveryResourcePathTheContentNamesResolves) {
  const std::filesystem::path resources = DataRoot() / "Resources";
  std::set<std::string> folders;
  // The top folders are read from disk, so a new folder is covered without a change here.
  for (const auto& entry : std::filesystem::directory_iterator(resources))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  std::vector<NamedPath> paths;
  for (const char* part : {"Resources", "Scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataRoot() / part)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      const nlohmann::json document = ReadDocument(entry.path());
      // A discarded document would yield no paths and slip through unnoticed, so a file that does
      // not parse ends the test here.
      ASSERT_FALSE(document.is_discarded()) << entry.path();
      CollectPaths(document, std::filesystem::relative(entry.path(), DataRoot()).generic_string(), "",
                   folders, paths);
    }
  }
  // Guards the loop below: if the collector stopped recognising paths, an empty list would pass
  // without checking anything.
  ASSERT_GT(paths.size(), 300u);
  for (const NamedPath& p : paths)
    EXPECT_TRUE(Resolves(resources, p.path)) << p.where << ": " << p.key << " \"" << p.path << "\"";
}

// --- who casts each skill

enum class Caster { BasicAttack, Tree, Animal };

struct SkillCaster {
  const char* skill;  // the skill template
  Caster caster;
  const char* by;  // the tree, or the animal's data
};

// The test reads this table in both directions: a row fails when its caster lacks the skill, and a
// template under Skills/ fails when no row names it. Adding a skill template therefore means
// adding a row.
const SkillCaster kSkillCasters[] = {
    {"Skills/BasicAttack", Caster::BasicAttack, "Characters/Player"},
    {"Skills/Heal", Caster::Tree, "Skills/Trees/SupportTree"},
    {"Skills/Regeneration", Caster::Tree, "Skills/Trees/SupportTree"},
    {"Skills/StoneSkin", Caster::Tree, "Skills/Trees/SupportTree"},
    {"Skills/RangedBite", Caster::Tree, "Skills/Trees/RangedTree"},
    {"Skills/FrostSpit", Caster::Tree, "Skills/Trees/RangedTree"},
    {"Skills/Burn", Caster::Tree, "Skills/Trees/RangedTree"},
    {"Skills/Dash", Caster::Tree, "Skills/Trees/AssaultTree"},
    {"Skills/Howl", Caster::Tree, "Skills/Trees/AssaultTree"},
    {"Skills/LifeStealBite", Caster::Tree, "Skills/Trees/AssaultTree"},
    {"Skills/WolfBite", Caster::Animal, "NPC/Generated/Specific/Data/Wolf"},
};

void CollectTreeSkills(const nlohmann::json& node, std::set<std::string>& skills) {
  if (!node.is_object()) return;
  // A node without a skill adds the empty string. That does no harm, since the set is only
  // searched for the names in the table.
  skills.insert(node.value("skillTemplate", ""));
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
    CollectTreeSkills(child, skills);
}

TEST_F(ShippedContentTest, EverySkillHasSomeoneWhoCastsIt) {
  const std::filesystem::path resources = DataRoot() / "Resources";
  const auto read = [&](const std::string& path) { return ReadDocument(resources / (path + ".json")); };
  const nlohmann::json trees = read("Configs/SkillTreesDataHolder");
  std::set<std::string> shippedTrees;
  for (const nlohmann::json& tree : trees.value("skillTrees", nlohmann::json::array()))
    shippedTrees.insert(tree.get<std::string>());

  std::set<std::string> listed;
  for (const SkillCaster& c : kSkillCasters) {
    SCOPED_TRACE(c.skill);
    listed.insert(c.skill);
    const nlohmann::json skill = read(c.skill);
    // The basic attack case indexes into this document, so it has to be an object before the
    // switch.
    ASSERT_TRUE(skill.is_object());
    switch (c.caster) {
      case Caster::BasicAttack: {
        // Slot 0 of the player, and the basic attack data the trees hold.
        const nlohmann::json player = read(c.by);
        // Stays empty when no component has activeSkills, and the comparison below then fails.
        std::string first;
        for (const nlohmann::json& component : player.value("components", nlohmann::json::array()))
          if (component.contains("fields") && component["fields"].contains("activeSkills"))
            first = component["fields"]["activeSkills"].at(0).get<std::string>();
        EXPECT_EQ(first, c.skill);
        const nlohmann::json data = read(trees.value("basicAttack", ""));
        // The two defaults differ on purpose of the comparison: with both IDs absent, "?" against
        // "" still fails, where equal defaults would pass.
        EXPECT_EQ(data.value("skillID", "?"), skill["components"][0]["fields"].value("skillID", ""));
        break;
      }
      case Caster::Tree: {
        // Two links have to hold: the tree is among those in the holder's list, and the skill sits
        // on some node of that tree. A skill in an unlisted tree would satisfy just the second.
        EXPECT_TRUE(shippedTrees.contains(c.by)) << c.by << " is a tree the player gets";
        std::set<std::string> skills;
        CollectTreeSkills(read(c.by).value("root", nlohmann::json::object()), skills);
        EXPECT_TRUE(skills.contains(c.skill)) << "a slot of " << c.by;
        break;
      }
      case Caster::Animal: {
        const nlohmann::json animal = read(c.by);
        const nlohmann::json skills = animal.value("skills", nlohmann::json::array());
        EXPECT_NE(std::find(skills.begin(), skills.end(), c.skill), skills.end()) << c.by;
        break;
      }
    }
  }
  // The reverse direction: listed now holds the skills of the table, and the templates on disk are
  // compared with it.
  for (const std::string& path : shipped_content::TemplatePaths(DataRoot())) {
    if (!path.starts_with("Skills/")) continue;
    EXPECT_TRUE(listed.contains(path)) << path << " has no caster";
  }
}

}  // namespace
