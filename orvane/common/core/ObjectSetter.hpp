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
  // How generated code reaches the field where it is not a public member
  // named as the document names it: `get` is the member or the call that
  // gives it ("id", "RaterStats()"), `set` (when not empty) the setter that
  // takes a new value, `readOnly` a value the class works out itself (read
  // only to check it), and `optional` marks a record kept in std::optional.
  // They describe the class, not the document, so equality ignores them.
  std::string get;
  std::string set;
  bool readOnly = false;
  bool optional = false;

  ObjectSetter() = default;
  ObjectSetter(std::string type, std::string name, bool isKey, bool isListOrArray, bool overwriteList)
      : type(std::move(type)),
        name(std::move(name)),
        isKey(isKey),
        isListOrArray(isListOrArray),
        overwriteList(overwriteList) {}

  bool operator==(const ObjectSetter& other) const {
    return type == other.type && name == other.name && isKey == other.isKey &&
           isListOrArray == other.isListOrArray && overwriteList == other.overwriteList &&
           hierarchy == other.hierarchy;
  }
};

}  // namespace orvane::common
