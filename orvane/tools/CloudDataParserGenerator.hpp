#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Files.hpp"
#include "orvane/common/core/ObjectSetter.hpp"
#include "orvane/tools/JsonBuilderHelper.hpp"
#include "orvane/tools/JsonKeyBuilder.hpp"

namespace orvane::tools {

// The kind of document an object belongs to.
enum class DocumentKind { save = 0, config = 1, ABTest = 2, Custom = 3 };

// Writes the C++ source of the document parsers from the field
// declarations of the document classes: one read routine per document
// object, the dispatch calling them, and each export's body, by one walk of
// each object's field tree that emits the reading and the writing steps
// together. The classes are learnt from structure trees (the declarations'
// own descriptions), found by class name.
//
// A run that meets a problem it cannot emit sound code for (an entry without
// a class, a merging list without a key) logs it, stops and is not Ok:
// CreateClass then writes nothing, so a good parser is never replaced by a
// partial one.
class CloudDataParserGenerator {
 public:
  // One document object: its member name in the document and its class
  // (empty: the entry has no data asset).
  struct Entry {
    std::string objectKey;
    std::string className;
  };

  static constexpr std::string_view GeneratedScriptName = "CloudDataParserGenerated";
  static constexpr std::string_view kAssetPath = "data/cloud/generated/";
  static std::string GetAssetPath() { return std::string(kAssetPath); }
  static std::string GetGeneratedFileName() { return "CloudDataContainer_AutomaticallyGenerated"; }

  // Makes the classes of `root` and of every object below it known by
  // their type names. A class seen again adds key marks and fields the
  // first sighting lacked.
  void AddClasses(const common::ObjectSetter& root);
  void AddClass(const std::string& className, const std::vector<common::ObjectSetter>& fields);
  // Every registered document config's classes.
  void AddRegisteredClasses();

  // Appends the field-tree nodes of the class's selected properties; an
  // unknown class adds nothing.
  void ReadProperties(std::string_view className, std::vector<common::ObjectSetter>& target);

  // A full run: the configuration, split-test (unless saveOnly) and save sections.
  void ReadFields();
  // A custom-data run over CustomDataObject.
  void ReadCustomObject();
  // Writes what the last run left; nothing (an error) when it was not Ok.
  engine::FileStatus CreateClass(bool custom);
  // Writes the placeholder parser; returns its path.
  std::string CreateGeneratedDummyFile();
  void ClearData();

  // False when the last run stopped on a problem; Errors() names them.
  bool Ok() const { return errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }

  // Settings.
  std::vector<Entry> ConfigData;
  std::vector<Entry> ABTestData;
  Entry GameSave;
  Entry CustomDataObject;
  std::string GeneratedScriptPath = GetAssetPath();
  bool saveOnly = false;
  // Headers the generated file includes besides its fixed ones.
  std::vector<std::string> includes;

  // The output of a run.
  std::vector<std::string> finalConfigWriteLines;
  std::vector<std::string> finalABTestWriteLines;
  std::vector<std::string> finalSaveWriteLines;
  std::vector<std::string> readConfigObjectLines;
  std::vector<std::string> readABTestObjectLines;
  std::vector<std::string> readSaveObjectLines;
  std::vector<std::string> generatedReadLines;

 private:
  enum class ListSort { None, Replaced, Merging };
  // Where a node sits: in which sort of list element (innermost), under
  // which key marker, with which nested objects between that element and it.
  struct Context {
    ListSort sort = ListSort::None;
    std::string keyMarker;
    std::vector<std::string> keyPath;
  };
  // Lines of one output list at an indentation.
  struct Out {
    std::vector<std::string>* lines = nullptr;
    int indent = 0;
    void Add(std::string_view line);
    void Open(std::string_view line);
    void Close(std::string_view line);
  };

  bool Section(const std::vector<Entry>& entries, DocumentKind kind, std::vector<std::string>& finalWrite,
               std::vector<std::string>& dispatch);
  bool SaveSection(const Entry& entry, DocumentKind kind, std::string_view rootName,
                   std::string_view routine);
  void ObjectSection(DocumentKind kind, const std::string& className);
  void ResetObject();
  void Fail(std::string line);

  void ReadNode(const common::ObjectSetter& node, int depth, const std::string& prefix,
                const Context& context, bool topLevel);
  void ReadList(const common::ObjectSetter& node, int depth, const std::string& prefix);
  void WriteNode(const common::ObjectSetter& node, int depth, const std::string& prefix,
                 const Context& context, bool topLevel);
  void WriteList(const common::ObjectSetter& node, int depth, const std::string& prefix);
  void InsertKeyComparison(const common::ObjectSetter& node, const std::string& prefix,
                           const Context& context);
  void CopyCodeBlock(int block);

  std::map<std::string, std::vector<common::ObjectSetter>, std::less<>> classes_;
  std::vector<std::string> errors_;
  std::vector<std::string> reading_;  // the classes being read, outermost first

  // Working state of a run.
  std::vector<std::string> writerLines_;
  Out write_;
  Out read_;
  common::ObjectSetter root_;
  std::vector<common::ObjectSetter> tree_;
  std::vector<JsonBuilderHelper> containers_;
  std::vector<JsonKeyBuilder> keyBuilders_;
  std::vector<std::string> pendingAppend_;
  std::vector<std::string> pendingDeclaration_;
  std::vector<std::string> pendingLoop_;
  std::vector<int> copyDepths_;
  std::vector<bool> keyInserted_;  // per open merging list: a key comparison stands
  int copyBlock_ = 0;
  int listSerial_ = 0;  // keeps the key markers of two lists apart
};

}  // namespace orvane::tools
