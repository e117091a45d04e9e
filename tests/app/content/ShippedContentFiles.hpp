// The shipped content as files: every scene, every template, and the JSON
// of each, for the tests that go through all of it.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shipped_content {

// The scenes under Scenes/ by name (the build list aside), sorted.
std::vector<std::string> SceneNames(const std::filesystem::path& dataRoot);
// The templates under Resources/ by resource path ("Actions/Burn"), sorted.
std::vector<std::string> TemplatePaths(const std::filesystem::path& dataRoot);
// A document, or a discarded value when it does not parse.
nlohmann::json ReadDocument(const std::filesystem::path& path);

}  // namespace shipped_content
