/*
 * Converts trees of ObjectSetter nodes to and from indented JSON, and keeps them in files. Saving
 * runs ToJson and then an atomic write; loading reads the file and passes its text to FromJson.
 * NodeJson recurses to write a tree, while ReadNode and ReadLevel call each other to read one.
 * Reading stops at the first bad node with an error text, and the partly built tree is then
 * dropped.
 */
#include "orvane/tools/StructureTree.hpp"

#include <charconv>

#include "orvane/common/core/DocumentConfig.hpp"
#include "text/Json.hpp"

namespace orvane::tools {
namespace {

using common::ObjectSetter;

text::Json NodeJson(const ObjectSetter& node) {
  text::Json json = text::Json::Object();
  json.Set("type", text::Json::String(node.type));
  json.Set("name", text::Json::String(node.name));
  json.Set("isKey", text::Json::Bool(node.isKey));
  json.Set("isListOrArray", text::Json::Bool(node.isListOrArray));
  json.Set("overwriteList", text::Json::Bool(node.overwriteList));
  text::Json children = text::Json::Array();
  for (const ObjectSetter& child : node.hierarchy) children.Append(NodeJson(child));
  json.Set("hierarchy", std::move(children));
  return json;
}

// Declared ahead because ReadNode and ReadLevel call each other.
bool ReadLevel(const text::Json& array, std::vector<ObjectSetter>& level, std::string& error);

bool ReadNode(const text::Json& json, ObjectSetter& node, std::string& error) {
  // Members are looked up only in an object, so a number or a text standing in a level ends in the
  // error below.
  const text::Json* type = json.IsObject() ? json.Find("type") : nullptr;
  const text::Json* name = json.IsObject() ? json.Find("name") : nullptr;
  if (!type || !type->IsString() || !name || !name->IsString()) {
    error = "a node needs the texts \"type\" and \"name\"";
    return false;
  }
  // The name is stored before the flags are read, because their error text uses it.
  node.type = std::string(type->StringView());
  node.name = std::string(name->StringView());
  for (auto [member, flag] :
       {std::pair{"isKey", &node.isKey}, std::pair{"isListOrArray", &node.isListOrArray},
        std::pair{"overwriteList", &node.overwriteList}}) {
    // A missing flag reads as false, but one of another kind, such as "isKey": 1, fails the whole
    // tree.
    const text::Json* value = json.Find(member);
    if (value && !value->IsBool()) {
      error = node.name + ": \"" + member + "\" must be a flag";
      return false;
    }
    *flag = value && value->AsBool();
  }
  // A node without "hierarchy" is a leaf; one that has the member must give an array, even an
  // empty one.
  const text::Json* children = json.Find("hierarchy");
  return !children || ReadLevel(*children, node.hierarchy, error);
}

bool ReadLevel(const text::Json& array, std::vector<ObjectSetter>& level, std::string& error) {
  if (!array.IsArray()) {
    error = "a level must be an array";
    return false;
  }
  // Each node is appended first and filled in place. The reference stays valid during the
  // recursion, since deeper calls append only to that node's own hierarchy.
  for (const text::Json& element : array.Elements())
    if (!ReadNode(element, level.emplace_back(), error)) return false;
  return true;
}

}  // namespace

std::vector<ObjectSetter> StructureTree::Current() {
  std::vector<ObjectSetter> tree;
  for (const common::DocumentConfig* config : common::DocumentConfigRegistry::All())
    tree.push_back(config->Structure());
  return tree;
}

std::string StructureTree::ToJson(const std::vector<ObjectSetter>& tree) {
  text::Json array = text::Json::Array();
  for (const ObjectSetter& node : tree) array.Append(NodeJson(node));
  return array.Dump(2) + "\n";
}

std::optional<std::vector<ObjectSetter>> StructureTree::FromJson(std::string_view text, std::string& error) {
  text::JsonParseResult parsed = text::Json::Parse(text);
  // The error text is written only on failure; after a success it still holds whatever the caller
  // had in it.
  if (!parsed.Ok()) {
    error = parsed.error->ToString();
    return std::nullopt;
  }
  std::vector<ObjectSetter> tree;
  if (!ReadLevel(parsed.value, tree, error)) return std::nullopt;
  return tree;
}

engine::FileStatus StructureTree::Save(const std::filesystem::path& file,
                                       const std::vector<ObjectSetter>& tree) {
  // A bare file name has no parent path and needs no folder.
  if (file.has_parent_path())
    if (engine::FileStatus made = engine::Files::CreateFolders(file.parent_path()); !made.Ok()) return made;
  return engine::Files::WriteAtomically(file, ToJson(tree));
}

std::optional<std::vector<ObjectSetter>> StructureTree::Load(const std::filesystem::path& file,
                                                             std::string& error) {
  engine::FileText text = engine::Files::ReadAll(file);
  if (!text.Ok()) {
    error = text.error;
    return std::nullopt;
  }
  return FromJson(text.text, error);
}

std::optional<int> StructureTree::LatestVersion(const std::filesystem::path& folder) {
  std::optional<int> latest;
  std::error_code failed;
  // With the error code passed in, a folder that cannot be opened gives an empty iteration, and so
  // a null result instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    int version = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), version);
    // The whole stem must be a number: "12.json" counts, while "12a.json" stops at the letter and
    // is skipped. Versions compare as numbers, so 10 beats 9.
    if (error == std::errc() && end == stem.data() + stem.size() && (!latest || version > *latest))
      latest = version;
  }
  return latest;
}

}  // namespace orvane::tools
