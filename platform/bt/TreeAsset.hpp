#pragma once
// A behaviour tree as data, read from JSON and checked once; trees are then
// built from it as many times as needed (one per object that runs it).
//
//   { "name": "Wolf", "restartWhenComplete": true,
//     "variables": [ {"name": "Target", "type": "Transform"},
//                    {"name": "Radius", "type": "Float", "value": 12} ],
//     "root": { "type": "Selector", "children": [
//       { "type": "Sequence", "abort": "LowerPriority", "children": [
//         { "task": "Orvane/PlayerWithinDistance",
//           "fields": { "radius": {"var": "Radius"}, "returnedTransform": {"var": "Target"} } },
//         { "task": "Orvane/SetNavMeshAgentTarget", "fields": { "target": {"var": "Target"} } } ] },
//       { "task": "Orvane/WanderAroundSpawnPoint" } ] } }
//
// Node types: Sequence, Selector, Parallel (composites, "children"),
// Inverter, Repeater ("count", "repeatForever", "endOnFailure") (decorators,
// one "child"), and tasks by registered name ("task", optional "fields").
// "abort" on a Sequence or Selector: None, Self, LowerPriority or Both.
// A Transform variable with "value": "owner" holds the transform of the
// object that runs the tree, so tasks can measure from it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bt/SharedVariables.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace bt {

enum class NodeType : std::uint8_t { Sequence, Selector, Parallel, Inverter, Repeater, Task };
enum class AbortType : std::uint8_t { None, Self, LowerPriority, Both };

struct NodeDef {
  NodeType type = NodeType::Task;
  AbortType abort = AbortType::None;
  std::string task;       // registered task name
  nlohmann::json fields;  // the task's field values
  int repeatCount = 1;
  bool repeatForever = false;
  bool endOnFailure = false;
  std::vector<int> children;  // node indices, in order
};

class TreeAsset;

struct TreeAssetResult {
  std::shared_ptr<const TreeAsset> asset;
  std::string error;  // empty on success
};

// Also a resource: engine::Resources::Load<bt::TreeAsset>("AI/Wolf") reads
// data/Resources/AI/Wolf.json (whose "$type", if given, is "BehaviorTree"),
// and data assets can refer to trees by path.
class TreeAsset : public engine::Asset {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxNodes = 4096;
  static constexpr const char* kStoredName = "BehaviorTree";

  static TreeAssetResult Parse(std::string_view json, std::string_view sourceName = "tree");
  static TreeAssetResult LoadFile(const std::filesystem::path& file);
  // Fills `into` from a parsed document; the error, or empty.
  static std::string Read(const nlohmann::json& j, std::string_view sourceName, TreeAsset& into);
  // How Resources fills one from its file.
  static bool FillAsset(TreeAsset& asset, const nlohmann::json& j, engine::ReadContext& ctx);

  const std::string& Name() const { return name_; }
  bool RestartWhenComplete() const { return restartWhenComplete_; }
  const std::vector<Variable>& Variables() const { return variables_; }
  const std::vector<NodeDef>& Nodes() const { return nodes_; }  // [0] is the root, pre-order

 private:
  std::string name_;
  bool restartWhenComplete_ = true;
  std::vector<Variable> variables_;
  std::vector<NodeDef> nodes_;
};

}  // namespace bt
