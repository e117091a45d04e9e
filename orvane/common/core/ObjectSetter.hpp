#pragma once
#include <string>
#include <utility>
#include <vector>

namespace orvane::common {

// One field of a document class as the structure tree describes it: the
// type name ("Int32", "Int64", "Single", "Boolean", "String", a list's
// "List<Element>" or a nested class's own name), the member name, the key
// and replaced-list marks, and the fields of the nested class or of a
// list's element.
struct ObjectSetter {
  std::string type;
  std::string name;
  bool isKey = false;
  bool isListOrArray = false;
  bool overwriteList = false;
  std::vector<ObjectSetter> hierarchy;

  ObjectSetter() = default;
  ObjectSetter(std::string type, std::string name, bool isKey, bool isListOrArray, bool overwriteList)
      : type(std::move(type)),
        name(std::move(name)),
        isKey(isKey),
        isListOrArray(isListOrArray),
        overwriteList(overwriteList) {}

  bool operator==(const ObjectSetter&) const = default;
};

}  // namespace orvane::common
