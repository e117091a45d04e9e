/*
 * Reads a behaviour tree from JSON into a flat list of nodes that refer to their children by
 * index. LoadFile passes a file's text to Parse, and Parse and FillAsset both end in Read, which
 * checks the variables and then lets Reader walk the nodes recursively. The first error stops the
 * reading and comes back as text that says where it occurred. Read works on a local asset and
 * moves the result over at the end, so a failed read leaves the target unchanged.
 */
#include "bt/TreeAsset.hpp"

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace bt {
namespace {

// An integer that fits an int; anything else (a fraction, or a number past
// the int range, which would otherwise wrap) is refused.
bool IntValue(const nlohmann::json& j, int& out) {
  if (!j.is_number_integer()) return false;
  // Non-negative numbers parse as unsigned and are tested here: 2147483647 passes, 2147483648 does
  // not. Negative ones go on to the signed test below.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  const auto i = j.get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(i);
  return true;
}

// Appends to the caller's node list as it descends. After a failure that list holds a partial tree
// and has to be discarded.
struct Reader {
  std::vector<NodeDef>& nodes;
  std::string error;

  // Returns false so that a caller can record the error and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
  }

  // Reads one node and everything below it, and sets index to its place in the list. Failure
  // passes straight up through the recursion, so the error of the deepest call survives.
  bool ReadNode(const nlohmann::json& j, const std::string& where, int depth, int& index) {
    // Limits the recursion as well as the tree. The root has depth 0, so a node at depth 64 is
    // still accepted and one at 65 is refused.
    if (depth > TreeAsset::kMaxDepth)
      return Fail(where, "tree deeper than " + std::to_string(TreeAsset::kMaxDepth));
    if (nodes.size() >= TreeAsset::kMaxNodes)
      return Fail(where, "more than " + std::to_string(TreeAsset::kMaxNodes) + " nodes");
    if (!j.is_object()) return Fail(where, "a node must be an object");
    // Taking the slot before any child is read puts parents ahead of their children. A Selector
    // holding a Sequence of two tasks and then a third task gives Selector 0, Sequence 1, its
    // tasks 2 and 3, and the last task 4; the children lists are {1, 4} and {2, 3}.
    index = static_cast<int>(nodes.size());
    nodes.emplace_back();
    NodeDef def;
    // "task" is looked at first and this branch returns, so "type", "abort" and children on the
    // same node have no effect.
    if (auto t = j.find("task"); t != j.end()) {
      if (!t->is_string() || t->get<std::string>().empty())
        return Fail(where, "\"task\" must be a task name");
      def.type = NodeType::Task;
      def.task = t->get<std::string>();
      if (auto f = j.find("fields"); f != j.end()) {
        if (!f->is_object()) return Fail(where, "\"fields\" must be an object");
        def.fields = *f;
      }
      nodes[static_cast<std::size_t>(index)] = std::move(def);
      return true;
    }
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) return Fail(where, "a node needs a \"type\" or a \"task\"");
    const std::string type = t->get<std::string>();
    if (type == "Sequence")
      def.type = NodeType::Sequence;
    else if (type == "Selector")
      def.type = NodeType::Selector;
    else if (type == "Parallel")
      def.type = NodeType::Parallel;
    else if (type == "Inverter")
      def.type = NodeType::Inverter;
    else if (type == "Repeater")
      def.type = NodeType::Repeater;
    else
      return Fail(where, "unknown node type '" + type + "'");

    // Even "None" is refused on the other node types.
    if (auto a = j.find("abort"); a != j.end()) {
      if (def.type != NodeType::Sequence && def.type != NodeType::Selector)
        return Fail(where, "only a Sequence or Selector can abort");
      // A value that is not a string becomes empty text and so falls through to the same error as
      // an unknown word.
      const std::string abort = a->is_string() ? a->get<std::string>() : std::string();
      if (abort == "None")
        def.abort = AbortType::None;
      else if (abort == "Self")
        def.abort = AbortType::Self;
      else if (abort == "LowerPriority")
        def.abort = AbortType::LowerPriority;
      else if (abort == "Both")
        def.abort = AbortType::Both;
      else
        return Fail(where, "\"abort\" must be None, Self, LowerPriority or Both");
    }
    if (def.type == NodeType::Repeater) {
      if (auto c = j.find("count"); c != j.end()) {
        int count = 0;
        // IntValue runs first, so a fraction or an oversized number gets this error too. Without
        // "count" the default of 1 stays.
        if (!IntValue(*c, count) || count < 1) return Fail(where, "\"count\" must be at least 1");
        def.repeatCount = count;
      }
      if (auto f = j.find("repeatForever"); f != j.end() && f->is_boolean())
        def.repeatForever = f->get<bool>();
      if (auto f = j.find("endOnFailure"); f != j.end() && f->is_boolean()) def.endOnFailure = f->get<bool>();
    }

    // Both spellings feed one list, "child" first. A decorator may therefore use "children" with a
    // single entry, but giving both keys counts as two or more and fails unless "children" is
    // empty. The pointers refer into j, which outlives this call.
    std::vector<const nlohmann::json*> children;
    if (auto c = j.find("child"); c != j.end()) children.push_back(&*c);
    if (auto c = j.find("children"); c != j.end()) {
      if (!c->is_array()) return Fail(where, "\"children\" must be an array");
      for (const auto& e : *c) children.push_back(&e);
    }
    const bool decorator = def.type == NodeType::Inverter || def.type == NodeType::Repeater;
    if (decorator && children.size() != 1) return Fail(where, type + " needs exactly one child");
    if (!decorator && children.empty()) return Fail(where, type + " needs at least one child");
    // Stored before the loop, because the loop adds child indices to the stored node and not to
    // def.
    nodes[static_cast<std::size_t>(index)] = std::move(def);
    for (std::size_t i = 0; i < children.size(); ++i) {
      int child = -1;
      // The path grows with each level: below a root read from "Wolf", the second child of a
      // Sequence that is the Selector's first child is reported as "Wolf/Selector[0]/Sequence[1]".
      if (!ReadNode(*children[i], where + "/" + type + "[" + std::to_string(i) + "]", depth + 1, child))
        return false;
      // Looked up by index each time, since reading the child may have grown the vector and moved
      // its nodes; a reference kept across the call could dangle.
      nodes[static_cast<std::size_t>(index)].children.push_back(child);
    }
    return true;
  }
};

}  // namespace

TreeAssetResult TreeAsset::Parse(std::string_view json, std::string_view sourceName) {
  TreeAssetResult result;
  // With exceptions turned off, malformed text gives a discarded value, which Read reports as not
  // being a JSON object.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  auto asset = std::make_shared<TreeAsset>();
  result.error = Read(j, sourceName, *asset);
  // The asset is handed out only without an error, so a caller never gets a half-read tree.
  if (result.error.empty()) result.asset = std::move(asset);
  return result;
}

bool TreeAsset::FillAsset(TreeAsset& asset, const nlohmann::json& j, engine::ReadContext& ctx) {
  const std::string error = Read(j, asset.ResourcePath().empty() ? ctx.file : asset.ResourcePath(), asset);
  if (error.empty()) return true;
  ctx.Problem(error);
  return false;
}

std::string TreeAsset::Read(const nlohmann::json& j, std::string_view sourceName, TreeAsset& into) {
  const std::string where(sourceName);
  if (j.is_discarded() || !j.is_object()) return where + ": not a JSON object";
  TreeAsset parsed;
  parsed.name_ = where;
  if (auto n = j.find("name"); n != j.end() && n->is_string()) parsed.name_ = n->get<std::string>();
  if (auto r = j.find("restartWhenComplete"); r != j.end() && r->is_boolean())
    parsed.restartWhenComplete_ = r->get<bool>();
  if (auto vars = j.find("variables"); vars != j.end()) {
    if (!vars->is_array()) return where + ": \"variables\" must be an array";
    for (const auto& v : *vars) {
      Variable var;
      // The order matters: v is const, and indexing a const JSON object with a missing key is
      // undefined, so contains comes first. The last test also stores the parsed type in var.
      if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("type") ||
          !v["type"].is_string() || !ParseVariableType(v["type"].get<std::string>(), var.type))
        return where + ": a variable needs a \"name\" and a \"type\" (Float, Int, Bool, Transform)";
      var.name = v["name"].get<std::string>();
      // Lookups by name stop at the first match, so a second variable of the same name could never
      // be reached.
      for (const Variable& other : parsed.variables_)
        if (other.name == var.name) return where + ": variable '" + var.name + "' declared twice";
      if (auto value = v.find("value"); value != v.end()) {
        // "owner" is the one value a Transform variable accepts; the transform itself is not known
        // until a tree runs on an object.
        const bool owner = var.type == VariableType::Transform && value->is_string() && *value == "owner";
        var.ownerTransform = owner;
        // IntValue stores the number while checking it, which is why Int has no assignment below.
        // Float also takes whole numbers.
        const bool ok = owner || (var.type == VariableType::Float && value->is_number()) ||
                        (var.type == VariableType::Int && IntValue(*value, var.intValue)) ||
                        (var.type == VariableType::Bool && value->is_boolean());
        if (!ok) return where + ": variable '" + var.name + "' has a value of the wrong kind";
        if (var.type == VariableType::Float) var.floatValue = value->get<float>();
        if (var.type == VariableType::Bool) var.boolValue = value->get<bool>();
      }
      parsed.variables_.push_back(std::move(var));
    }
  }
  auto root = j.find("root");
  if (root == j.end()) return where + ": no \"root\" node";
  Reader reader{parsed.nodes_, {}};
  int rootIndex = -1;
  if (!reader.ReadNode(*root, where, 0, rootIndex)) return reader.error;
  // Nothing can be refused any more. Moving these members one by one leaves the engine::Asset part
  // of the target, such as its resource path, as it was.
  into.name_ = std::move(parsed.name_);
  into.restartWhenComplete_ = parsed.restartWhenComplete_;
  into.variables_ = std::move(parsed.variables_);
  into.nodes_ = std::move(parsed.nodes_);
  return {};
}

TreeAssetResult TreeAsset::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, file.string() + ": cannot be read"};
  std::stringstream ss;
  ss << in.rdbuf();
  // The file name without its extension serves as the error prefix and as the tree's name if the
  // JSON gives none: "Wolf.json" becomes "Wolf".
  return Parse(ss.str(), file.stem().string());
}

}  // namespace bt
