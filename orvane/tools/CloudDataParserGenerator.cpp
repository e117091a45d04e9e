/*
 * Generates the C++ lines of a document parser, a reader and a writer, from a catalogue of classes
 * and their fields. The catalogue is filled first through AddClass, AddClasses or
 * AddRegisteredClasses; ReadFields or ReadCustomObject then expands the class of an entry into
 * tree_ and walks that tree, with ReadNode and WriteNode emitting code for each field. Merging
 * lists leave marker lines in the output, which later steps replace with key code or copy blocks.
 * CreateClass finally passes the collected lines to the file writer, and refuses if the run
 * recorded an error.
 */
#include "orvane/tools/CloudDataParserGenerator.hpp"

#include <algorithm>
#include <utility>

#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/common/core/PrimitiveFieldTypes.hpp"
#include "orvane/tools/CloudParserDataFileWrite.hpp"
#include "orvane/tools/EditorPaths.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::tools {
namespace {

using common::ObjectSetter;

std::string Quote(std::string_view text) {
  std::string quoted;
  text::JsonWriter::AppendQuoted(quoted, text);
  return quoted;
}

// Two spaces per level. The clamp matters because a negative level cast to size_t would ask for a
// huge string.
std::string Indent(int level) { return std::string(static_cast<std::size_t>(std::max(level, 0)) * 2, ' '); }

// A line of nothing but spaces counts as having no indentation.
std::string LeadingSpaces(const std::string& line) {
  return line.substr(0, line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '));
}

// Strips the front only; trailing spaces stay and would defeat the exact comparison in
// CopyCodeBlock.
std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

// "List<Element>" -> "Element"; "Element[]" -> "Element"; otherwise empty.
std::string ListElementType(const std::string& type) {
  // The 6 is the length of "List<" plus the closing bracket: "List<int>" has 9 characters, so 3
  // are taken from position 5.
  if (type.starts_with("List<") && type.ends_with(">")) return type.substr(5, type.size() - 6);
  if (type.ends_with("[]")) return type.substr(0, type.size() - 2);
  return {};
}

// The depth in the name keeps nested blocks of generated code apart: node0 holds the document
// object's members, node1 those of a record inside it.
std::string Node(int depth) { return "node" + std::to_string(depth); }

// The expression that gives the field: its member of the document's name,
// or the member or call its declaration names.
std::string Reach(const std::string& prefix, const ObjectSetter& node) {
  return prefix + "." + (node.get.empty() ? node.name : node.get);
}

// The statement that stores `value` through the field's setter.
std::string Store(const std::string& prefix, const ObjectSetter& node, const std::string& value) {
  return prefix + "." + node.set + "(std::move(" + value + "));";
}
std::string Item(int depth) { return "item" + std::to_string(depth); }

std::string QuotedPath(const std::vector<std::string>& path) {
  std::string out;
  for (const std::string& name : path) {
    if (!out.empty()) out += ", ";
    out += Quote(name);
  }
  return out;
}

// Adds the key marks and fields of `more` that `into` lacks.
void MergeFields(std::vector<ObjectSetter>& into, const std::vector<ObjectSetter>& more) {
  for (const ObjectSetter& node : more) {
    // Matches by name alone. A field already there keeps its type, accessors and nested fields,
    // and its key mark can be switched on but not off.
    auto same =
        std::find_if(into.begin(), into.end(), [&](const ObjectSetter& n) { return n.name == node.name; });
    if (same == into.end()) {
      into.push_back(node);
    } else {
      same->isKey = same->isKey || node.isKey;
    }
  }
}

}  // namespace

// An empty line gets no indentation, so the output has no lines of bare spaces.
void CloudDataParserGenerator::Out::Add(std::string_view line) {
  lines->push_back(line.empty() ? std::string() : Indent(indent) + std::string(line));
}

// Open indents after its line and Close steps back before its own, so both brackets of a block
// stand at the same level. The calls have to be paired.
void CloudDataParserGenerator::Out::Open(std::string_view line) {
  Add(line);
  ++indent;
}

void CloudDataParserGenerator::Out::Close(std::string_view line) {
  --indent;
  Add(line);
}

void CloudDataParserGenerator::AddClass(const std::string& className,
                                        const std::vector<ObjectSetter>& fields) {
  // try_emplace leaves an existing entry alone, so a class met again under another document is
  // merged instead of replaced.
  auto [at, added] = classes_.try_emplace(className, fields);
  if (!added) MergeFields(at->second, fields);
}

void CloudDataParserGenerator::AddClasses(const ObjectSetter& root) {
  const std::string element = ListElementType(root.type);
  // A list field is catalogued under its element's class, so List<Item> adds Item with the fields
  // in the list node's hierarchy.
  const std::string& className = element.empty() ? root.type : element;
  // Plain types have no fields to catalogue; this also ends the branch for a list of plain values.
  if (common::IsPrimitiveField(className)) return;
  AddClass(className, root.hierarchy);
  for (const ObjectSetter& child : root.hierarchy) AddClasses(child);
}

// Run this before ReadFields unless the classes were added by hand: the expansion looks them up in
// the catalogue.
void CloudDataParserGenerator::AddRegisteredClasses() {
  for (const common::DocumentConfig* config : common::DocumentConfigRegistry::All())
    AddClasses(config->Structure());
}

// Expands a class into `target`, one node per field, nested classes included. A list becomes a
// node typed as its element with a single "ListElement" child, which holds the element's fields;
// ReadList and WriteList depend on that shape.
void CloudDataParserGenerator::ReadProperties(std::string_view className, std::vector<ObjectSetter>& target) {
  const auto found = classes_.find(className);
  // An unknown class leaves `target` empty, which ObjectSection then treats as a class without
  // document fields.
  if (found == classes_.end()) return;
  // reading_ holds the classes on the way down to this one. The same class in two sibling fields
  // is fine, but a class reached again from inside itself would recurse without end.
  if (std::find(reading_.begin(), reading_.end(), className) != reading_.end()) {
    Fail("CloudDataParserGenerator, ReadProperties(), " + std::string(className) +
         " holds itself; the field tree is cut there");
    return;
  }
  reading_.emplace_back(className);
  // A copy: reading nested classes may add to the catalogue.
  const std::vector<ObjectSetter> properties = found->second;
  for (const ObjectSetter& property : properties) {
    const std::string element = ListElementType(property.type);
    if (common::IsPrimitiveField(property.type)) {
      // Key marks are carried over for plain fields only; list and record nodes are created
      // without one.
      ObjectSetter& plain = target.emplace_back(property.type, property.name, property.isKey, false, false);
      plain.get = property.get;
      plain.set = property.set;
      plain.readOnly = property.readOnly;
    } else if (property.type.ends_with("[]")) {
      logging::Error(
          "cloud",
          "CloudDataParserGenerator, ReadProperties(), property is array! Use Lists instead of arrays!");
      // The element's fields go directly under the node, without a "ListElement" child. ReadList
      // recognises an array by that and fails the run.
      ObjectSetter& array = target.emplace_back(element, property.name, false, true, false);
      ReadProperties(element, array.hierarchy);
    } else if (!element.empty()) {
      ObjectSetter& list = target.emplace_back(element, property.name, false, true, property.overwriteList);
      list.get = property.get;
      list.set = property.set;
      const bool plain = common::IsPrimitiveField(element);
      ObjectSetter& item =
          list.hierarchy.emplace_back("ListElement", plain ? element : property.name, false, false, false);
      if (!plain) ReadProperties(element, item.hierarchy);
    } else {
      ObjectSetter& nested = target.emplace_back(property.type, property.name, false, false, false);
      nested.get = property.get;
      nested.set = property.set;
      nested.optional = property.optional;
      ReadProperties(property.type, nested.hierarchy);
    }
  }
  // Must match the push above, or the next field of this class would be taken for a cycle.
  reading_.pop_back();
}

// Drops the output of the last run but keeps the class catalogue and the entries to generate for.
void CloudDataParserGenerator::ClearData() {
  for (auto* list :
       {&finalConfigWriteLines, &finalABTestWriteLines, &finalSaveWriteLines, &readConfigObjectLines,
        &readABTestObjectLines, &readSaveObjectLines, &generatedReadLines})
    list->clear();
  errors_.clear();
  writerLines_.clear();
  root_ = {};
  ResetObject();
  // These two restart with the run and not in ResetObject, so that block numbers and list serials
  // stay unique among the lines of several entries, which share generatedReadLines.
  copyBlock_ = 0;
  listSerial_ = 0;
}

void CloudDataParserGenerator::ResetObject() {
  tree_.clear();
  containers_.clear();
  keyBuilders_.clear();
  pendingAppend_.clear();
  pendingDeclaration_.clear();
  pendingLoop_.clear();
  copyDepths_.clear();
  keyInserted_.clear();
}

void CloudDataParserGenerator::Fail(std::string line) {
  // Logged first, because the next line moves the text away.
  logging::Error("cloud", "{}", line);
  errors_.push_back(std::move(line));
}

// Config, AB test and save sections append their routines to the same generatedReadLines. A failed
// section ends the run, and with saveOnly the lists of the first two stay empty.
void CloudDataParserGenerator::ReadFields() {
  ClearData();
  if (!saveOnly) {
    if (!Section(ConfigData, DocumentKind::config, finalConfigWriteLines, readConfigObjectLines)) return;
    if (!Section(ABTestData, DocumentKind::ABTest, finalABTestWriteLines, readABTestObjectLines)) return;
  }
  SaveSection(GameSave, DocumentKind::save, "PlayerSave", "ReadPlayerSave");
}

// Uses the same save lists as ReadFields, so either run discards the other's result.
// CreateClass(true) is the call that fits after this one.
void CloudDataParserGenerator::ReadCustomObject() {
  ClearData();
  SaveSection(CustomDataObject, DocumentKind::Custom, "CustomObject", "ReadCustomObject");
}

// Emits one read routine per entry, one dispatch line that calls it when the document has its key,
// and one shared writer body for the whole section.
bool CloudDataParserGenerator::Section(const std::vector<Entry>& entries, DocumentKind kind,
                                       std::vector<std::string>& finalWrite,
                                       std::vector<std::string>& dispatch) {
  writerLines_.clear();
  write_ = Out{&writerLines_, 2};
  write_.Add("writer.ObjectStart();");
  Out call{&dispatch, 2};
  if (kind == DocumentKind::config) {
    // A missing tree reads nothing, quietly; another kind of value is reported.
    call.Add("if (document.IsNull()) return reader.Result();");
    call.Add(
        "if (!document.IsObject()) return common::parser_steps::NotAnObject(\"The global configuration is "
        "not a "
        "JSON object; nothing changed\");");
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ResetObject();
    const Entry& entry = entries[i];
    if (entry.className.empty()) {
      Fail(kind == DocumentKind::config ? "Read Config error: " + std::to_string(i)
                                        : "Read ABTest error: " + std::to_string(i));
      return false;
    }
    root_ = ObjectSetter(entry.className, entry.objectKey, false, false, false);
    // The index keeps two entries of one class apart: Shop at positions 0 and 1 gives ReadShop0
    // and ReadShop1.
    const std::string routine = "Read" + entry.className + std::to_string(i);
    read_ = Out{&generatedReadLines, 1};
    read_.Open("void " + routine + "(const text::Json* member, common::DocumentReader& reader) {");
    call.Add("if (common::JsonHelper::JsonDataContainsKey(&document, " + Quote(entry.objectKey) + ")) " +
             routine + "(document.Find(" + Quote(entry.objectKey) + "), reader);");
    ReadProperties(entry.className, tree_);
    ObjectSection(kind, entry.className);
    read_.Close("}");
    // Returning here leaves `finalWrite` empty, so a section is handed over whole or not at all.
    if (!Ok()) return false;
  }
  write_.Add("writer.ObjectEnd();");
  finalWrite = std::move(writerLines_);
  // A moved-from vector has no promised content, so it is emptied before the next section uses it.
  writerLines_.clear();
  return true;
}

bool CloudDataParserGenerator::SaveSection(const Entry& entry, DocumentKind kind, std::string_view rootName,
                                           std::string_view routine) {
  ResetObject();
  if (entry.className.empty()) {
    Fail("CloudDataParserGenerator: the " + std::string(rootName) + " entry has no class");
    return false;
  }
  root_ = ObjectSetter(entry.className, std::string(rootName), false, false, false);
  writerLines_.clear();
  write_ = Out{&writerLines_, 2};
  write_.Add("writer.ObjectStart();");
  read_ = Out{&generatedReadLines, 1};
  read_.Open("void " + std::string(routine) +
             "(const text::Json* document, common::DocumentReader& reader) {");
  // The save has one routine, and it receives the whole document; ObjectSection emits the lookup
  // of the member inside it.
  Out{&readSaveObjectLines, 2}.Add(std::string(routine) + "(&document, reader);");
  ReadProperties(entry.className, tree_);
  ObjectSection(kind, entry.className);
  read_.Close("}");
  write_.Add("writer.ObjectEnd();");
  // Handed over even when the section recorded errors; the check in CreateClass is what keeps such
  // lines out of a file.
  finalSaveWriteLines = std::move(writerLines_);
  writerLines_.clear();
  return Ok();
}

void CloudDataParserGenerator::ObjectSection(DocumentKind kind, const std::string& className) {
  // Left open on purpose: the source expression and the closing bracket are added where the cast
  // is used.
  const std::string cast = "auto* object = dynamic_cast<" + className + "*>(";
  std::string source;
  switch (kind) {
    case DocumentKind::config:
      source = "FindConfigObjectWithKey(" + Quote(root_.name) + ")";
      break;
    case DocumentKind::ABTest:
      source = "FindABTestObjectWithKey(" + Quote(root_.name) + ")";
      break;
    case DocumentKind::save:
      source = "SaveObject()";
      break;
    case DocumentKind::Custom:
      source = "scriptableObjectToWrite";
      break;
  }
  // Writer: the object, when it is there, as the member named by the root.
  // A class that declares no document fields reads and writes nothing of
  // its own, so it names neither the object nor its document node.
  const bool empty = tree_.empty();
  if (empty) {
    write_.Open("if (dynamic_cast<" + className + "*>(" + source + ")) {");
  } else {
    write_.Open("if (" + cast + source + ")) {");
    write_.Add(className + "& root = *object;");
  }
  write_.Add("writer.MemberName(" + Quote(root_.name) + ");");
  write_.Add("writer.ObjectStart();");
  containers_.emplace_back(root_.name, -1, className, false);

  // Reader: the object's member as the node at depth 0; its format errors
  // name the member.
  read_.Add("reader.BeginConfig(" + Quote(root_.name) + ");");
  // One `text` variable serves the plain fields of the routine, each of which assigns it again
  // before testing it.
  read_.Add("std::optional<std::string> text;");
  switch (kind) {
    case DocumentKind::config:
    case DocumentKind::ABTest:
      // A missing or null member fails the condition and leaves the object as it is; a member of
      // another kind gets the format error below.
      read_.Open("if (" + cast + source + "); object && member && !member->IsNull()) {");
      read_.Add(
          "if (!member->IsObject()) return reader.FormatError(\"(all)\", \"a document part must be a JSON "
          "object\");");
      if (!empty) read_.Add("const text::Json* node0 = member;");
      break;
    case DocumentKind::save:
      read_.Open("if (" + cast + source + "); object && common::JsonHelper::JsonDataContainsKey(document, " +
                 Quote(root_.name) + ")) {");
      read_.Add("if (!document->Find(" + Quote(root_.name) +
                ")->IsObject()) return reader.FormatError(\"(all)\", \"the save must be a JSON object; "
                "nothing changed\");");
      if (!empty) read_.Add("const text::Json* node0 = document->Find(" + Quote(root_.name) + ");");
      break;
    case DocumentKind::Custom:
      // The object test is part of the condition here, so a member of the wrong kind takes the
      // same else branch as a missing one.
      read_.Open("if (" + cast + source + "); object && common::JsonHelper::JsonDataContainsKey(document, " +
                 Quote(root_.name) + ") && document->Find(" + Quote(root_.name) + ")->IsObject()) {");
      if (!empty) read_.Add("const text::Json* node0 = document->Find(" + Quote(root_.name) + ");");
      break;
  }
  if (!empty) read_.Add(className + "& root = *object;");

  // The document object's own key marks play no part: it is in no list.
  for (const ObjectSetter& node : tree_) {
    ReadNode(node, 0, "root", Context{}, true);
    WriteNode(node, 0, "root", Context{}, true);
  }

  if (kind == DocumentKind::Custom) {
    read_.Close("} else {");
    // Close took back one level, which the body of the else branch needs again.
    ++read_.indent;
    read_.Add("reader.FormatError(" + Quote(root_.name) +
              ", \"the document has no such object; nothing changed\");");
  }
  read_.Close("}");
  write_.Add("writer.ObjectEnd();");
  containers_.pop_back();
  write_.Close("}");
}

// Emits the read code for one field. `prefix` is the C++ expression of the object that owns it and
// `depth` the number of the JSON node it is read from: hp at depth 0 under root is fetched from
// node0 and assigned to root.hp.
void CloudDataParserGenerator::ReadNode(const ObjectSetter& node, int depth, const std::string& prefix,
                                        const Context& context, bool topLevel) {
  std::string member = Reach(prefix, node);
  // Has to come before the test for plain types, since the node of a List<int> carries the type
  // int.
  if (node.isListOrArray) return ReadList(node, depth, prefix);
  if (common::IsPrimitiveField(node.type)) {
    // A key mark means something only in a merging list. In a replaced list it is ignored, and in
    // a record outside lists it is logged without failing the run.
    if (node.isKey && !topLevel) {
      if (context.sort == ListSort::Merging) {
        InsertKeyComparison(node, prefix, context);
      } else if (context.sort == ListSort::None) {
        std::string path;
        for (const std::string& name : context.keyPath) path += name + ".";
        logging::Error("cloud", "Key Identifier [path:{},keyIdentifier:{},JSONHierarchy:{}{}] EMPTY!", prefix,
                       context.keyMarker, path, node.name);
      }
    }
    read_.Add("text = common::CloudDataJsonReader::ToObject(" + Node(depth) + ", {" + Quote(node.name) +
              "});");
    // A read-only field gets a Check line with no store, a field without a setter is assigned
    // directly, and the rest go through their setter.
    if (node.readOnly) {
      read_.Add("if (text) common::parser_steps::Check(reader, " + Quote(node.name) + ", std::move(*text), " +
                member + ");");
    } else if (node.set.empty()) {
      read_.Add("if (text) common::parser_steps::Assign(reader, " + Quote(node.name) +
                ", std::move(*text), " + member + ");");
    } else {
      read_.Add("if (text) common::parser_steps::AssignThrough(reader, " + Quote(node.name) +
                ", std::move(*text), " + member + ", [&](auto value) { return " +
                Store(prefix, node, "value") + " });");
    }
    return;
  }

  // A record read as the reader reads it: absent or of another kind, it
  // keeps its values; held as nothing, its node is null.
  read_.Open("if (const text::Json* " + Node(depth + 1) +
             " = nullptr; common::parser_steps::Record(reader, " + Node(depth) + ", " + Quote(node.name) +
             ", " + Node(depth + 1) + ")) {");
  const std::string record = "record" + std::to_string(depth + 1);
  // An optional record is filled through the reference that emplace() returns, so it needs no
  // store afterwards.
  if (node.optional) {
    read_.Add("auto& " + record + " = " + member + ".emplace();");
    member = record;
  } else if (!node.set.empty()) {
    // A record behind a setter is read into a local copy, because changes to the getter's result
    // might not reach the owner; the copy is stored after the children are read.
    read_.Add("auto " + record + " = " + member + ";");
    member = record;
  }
  // Inside a replaced list the record restarts from its own type's defaults, so nothing preset by
  // the owning element shows through. An optional one was just created by emplace().
  if (context.sort == ListSort::Replaced && !node.optional) read_.Add(member + " = {};");
  // A copy, so the record's name is on the key path of its own children and not on that of its
  // siblings.
  Context inner = context;
  if (context.sort == ListSort::Merging) inner.keyPath.push_back(node.name);
  for (const ObjectSetter& child : node.hierarchy) ReadNode(child, depth + 1, member, inner, false);
  if (!node.set.empty() && !node.optional) read_.Add(Store(prefix, node, record));
  read_.Close("}");
}

// Handles three kinds of list: plain values and replaced records are built aside and then taken,
// while merging records are matched by key against the elements already there.
void CloudDataParserGenerator::ReadList(const ObjectSetter& node, int depth, const std::string& prefix) {
  std::string member = Reach(prefix, node);
  const int inner = depth + 1;
  const std::string name = Quote(node.name);
  if (node.hierarchy.empty() || node.hierarchy.front().type != "ListElement") {
    Fail("CloudDataParserGenerator: " + root_.name + "." + node.name + " is an array; make it a list");
    return;
  }
  const ObjectSetter& element = node.hierarchy.front();
  const bool merging = !node.overwriteList;
  const std::string elementNode = "element" + std::to_string(inner);
  const std::string array = "list" + std::to_string(inner);
  // The member's shape as the reader checks it: not an array, the list
  // keeps its elements; absent or null, it is read as no elements.
  const std::string shape = "if (const text::Json* " + array +
                            " = nullptr; common::parser_steps::List(reader, " + Node(depth) + ", " + name +
                            ", " + array + ")";

  if (common::IsPrimitiveField(node.type)) {
    // Plain values have no field that could serve as a key, so there is nothing to merge them by.
    if (merging) {
      Fail("CloudDataParserGenerator: " + root_.name + "." + node.name +
           " is a merging list of plain values; plain lists are replaced");
      return;
    }
    // A replaced list is built aside and taken whole, or not at all.
    const std::string items = "items" + std::to_string(inner);
    // `shape` comes without its closing bracket, so the merging branch can add a further condition
    // to the same text.
    read_.Open(shape + ") {");
    // The generated code derives the list type from the member itself; decay_t removes the
    // reference a getter may return.
    read_.Add("std::decay_t<decltype(" + member + ")> " + items + ";");
    const std::string take =
        node.set.empty() ? member + " = std::move(" + items + ");" : Store(prefix, node, items);
    read_.Add("if (common::parser_steps::PlainList(reader, " + name + ", " + array + ", " + items + ")) " +
              take);
    read_.Close("}");
    return;
  }

  const std::string item = Item(inner);
  if (!merging) {
    const std::string items = "items" + std::to_string(inner);
    const std::string errors = "errors" + std::to_string(inner);
    read_.Open(shape + ") {");
    read_.Add("std::decay_t<decltype(" + member + ")> " + items + ";");
    read_.Add("const int " + errors + " = reader.FormatErrors();");
    // A null array skips the loop but not the store after it, so the list ends up empty.
    read_.Open("if (" + array + ") {");
    read_.Open("for (const text::Json& " + elementNode + " : " + array + "->Elements()) {");
    read_.Add("if (!common::parser_steps::IsRecordElement(reader, " + name + ", " + elementNode +
              ")) break;");
    read_.Add("const text::Json* " + Node(inner) + " = &" + elementNode + ";");
    read_.Add("std::decay_t<decltype(" + items + ")>::value_type " + item + "{};");
    // A fresh context, not the caller's: a key mark belongs to the nearest list around it.
    Context context;
    context.sort = ListSort::Replaced;
    for (const ObjectSetter& child : element.hierarchy) ReadNode(child, inner, item, context, false);
    read_.Add(items + ".push_back(std::move(" + item + "));");
    read_.Close("}");
    read_.Close("}");
    // One malformed element keeps the whole list as it was.
    const std::string take =
        node.set.empty() ? member + " = std::move(" + items + ");" : Store(prefix, node, items);
    // The count taken before the loop is compared again, so an error in a nested field also
    // prevents the store.
    read_.Add("if (reader.FormatErrors() == " + errors + ") " + take);
    read_.Close("}");
    return;
  }

  // A merging list behind a getter and a setter is read into a copy and stored back.
  const std::string copy = "list" + std::to_string(inner) + "Copy";
  if (!node.set.empty()) {
    read_.Open("{");
    read_.Add("auto " + copy + " = " + member + ";");
    member = copy;
  }
  // Built after `member` may have become the copy's name. The three stacks let a merging list
  // inside this one push and pop its own lines before the outer ones are used.
  pendingLoop_.push_back("for (auto& " + item + " : " + member + ") {");
  pendingDeclaration_.push_back("std::decay_t<decltype(" + member + ")>::value_type " + item + "{};");
  pendingAppend_.push_back(member + ".push_back(std::move(" + item + "));");

  // Absent, null or not an array, a merging list is left as it is.
  read_.Open(shape + " && " + array + ") {");
  read_.Open("for (const text::Json& " + elementNode + " : " + array + "->Elements()) {");
  read_.Add("if (!common::parser_steps::IsRecordElement(reader, " + name + ", " + elementNode +
            ")) continue;");
  read_.Add("const text::Json* " + Node(inner) + " = &" + elementNode + ";");
  Context context;
  context.sort = ListSort::Merging;
  // The serial makes the marker unique, and the closing semicolon keeps a substring search for
  // "#1;" from hitting "#12;".
  context.keyMarker = "[ADD KEY HERE]" + root_.name + node.name + std::to_string(depth) + "#" +
                      std::to_string(++listSerial_) + ";";
  read_.Add("bool found" + std::to_string(inner) + " = false;");
  // If the key comparison leaves keyRead false, the loop ends and the element is not appended
  // either, as it cannot be matched to anything.
  read_.Add("bool keyRead" + std::to_string(inner) + " = true;");
  read_.Open(pendingLoop_.back());
  pendingLoop_.pop_back();
  // The marker stands before the copy block, so the key comparison that replaces it is not copied
  // into the code for new elements.
  read_.Add(context.keyMarker);
  const int block = copyBlock_++;
  read_.Add("[COPY CODE START]" + std::to_string(block));
  // A key may sit in a record deeper down, but its comparison starts from the list element's node,
  // so that depth is remembered here.
  copyDepths_.push_back(inner);
  keyInserted_.push_back(false);
  for (const ObjectSetter& child : element.hierarchy) ReadNode(child, inner, item, context, false);
  read_.Add("[COPY CODE END]" + std::to_string(block));
  // Ends the search at the first element whose key matches; later ones with the same key are left
  // alone.
  read_.Add("break;");
  copyDepths_.pop_back();
  const bool keyed = keyInserted_.back();
  keyInserted_.pop_back();
  read_.Close("}");
  // Without a comparison, each incoming element would be read into the first existing one and then
  // appended as well, so the run fails instead.
  if (!keyed)
    Fail("CloudDataParserGenerator: the merging list " + root_.name + "." + node.name +
         " has no key property; mark one or make the list a replaced one");
  // With elements 1 and 2 present and 2 and 3 in the document, 2 is updated in place and 3 is
  // appended. The append stands after the search loop, because push_back may move the elements
  // being iterated.
  read_.Open("if (!found" + std::to_string(inner) + " && keyRead" + std::to_string(inner) + ") {");
  read_.Add(pendingDeclaration_.back());
  pendingDeclaration_.pop_back();
  // Repeats the field reads for the newly declared item. It has the loop variable's name, so the
  // copied lines fit without changes.
  CopyCodeBlock(block);
  read_.Add(pendingAppend_.back());
  pendingAppend_.pop_back();
  read_.Close("}");
  read_.Close("}");
  read_.Close("}");
  if (!node.set.empty()) {
    // Stands outside the shape test, so the setter is called even when the document has no such
    // list.
    read_.Add(Store(prefix, node, copy));
    read_.Close("}");
  }
}

// Replaces the list's marker with the comparison for one key field and puts the marker back below
// it as a comment. A second key finds it there, so comparisons stack up in field order and an
// element has to pass them one after another.
void CloudDataParserGenerator::InsertKeyComparison(const ObjectSetter& node, const std::string& prefix,
                                                   const Context& context) {
  const int depth = copyDepths_.back();
  auto marker = std::find_if(
      generatedReadLines.begin(), generatedReadLines.end(),
      [&](const std::string& line) { return line.find(context.keyMarker) != std::string::npos; });
  // With no marker nothing is inserted and keyInserted_ stays false, which makes ReadList fail for
  // the list.
  if (marker == generatedReadLines.end()) return;
  const std::string indent = LeadingSpaces(*marker);
  // The path starts at the element's "Key" object: a key id inside a record info gives "Key",
  // "info", "id".
  std::vector<std::string> path{"Key"};
  path.insert(path.end(), context.keyPath.begin(), context.keyPath.end());
  path.push_back(node.name);
  // The emitted code resets this flag on a mismatch, since an earlier key of the same element may
  // already have set it to true.
  const std::string found = "found" + std::to_string(depth);
  const std::string keyRead = "keyRead" + std::to_string(depth);
  const std::vector<std::string> comparison = {
      indent + "if (!common::parser_steps::KeyEquals(reader, " + Reach(prefix, node) + ", " + Node(depth) +
          ", {" + QuotedPath(path) + "}, " + keyRead + ")) {",
      indent + "  " + found + " = false;",
      indent + "  if (!" + keyRead + ") break;",
      indent + "  continue;",
      indent + "}",
      indent + found + " = true;",
      indent + "// " + context.keyMarker,
  };
  const auto at = generatedReadLines.erase(marker);
  generatedReadLines.insert(at, comparison.begin(), comparison.end());
  if (!keyInserted_.empty()) keyInserted_.back() = true;
}

// Appends the lines between a block's two marks to the end of generatedReadLines, which is where
// read_ is writing at that moment.
void CloudDataParserGenerator::CopyCodeBlock(int block) {
  // The marks are searched by text, because inserted key comparisons shift the positions of later
  // lines. The whole trimmed line must match, so block 1 is not mistaken for block 11.
  const auto find = [&](std::string_view marker) {
    const std::string wanted = std::string(marker) + std::to_string(block);
    for (std::size_t i = 0; i < generatedReadLines.size(); ++i)
      if (Trimmed(generatedReadLines[i]) == wanted) return static_cast<long>(i);
    return -1L;
  };
  const long start = find("[COPY CODE START]");
  const long end = find("[COPY CODE END]");
  if (start < 0 || end < 0) return;
  const auto size = static_cast<long>(generatedReadLines.size());
  if (end >= size || start + 1 >= size || end < start) {
    logging::Error("cloud", "Copy code out of range! StartLine: {} Endline: {}", start, end);
    return;
  }
  const std::string number = std::to_string(block);
  // The marks become comments, since they are no valid C++. An inner list is finished before its
  // outer list is copied, so the outer copy holds only the commented form.
  generatedReadLines[static_cast<std::size_t>(start)] =
      LeadingSpaces(generatedReadLines[static_cast<std::size_t>(start)]) + "// read block " + number +
      " start";
  generatedReadLines[static_cast<std::size_t>(end)] =
      LeadingSpaces(generatedReadLines[static_cast<std::size_t>(end)]) + "// read block " + number + " end";
  const std::vector<std::string> copy(generatedReadLines.begin() + start + 1,
                                      generatedReadLines.begin() + end);
  generatedReadLines.insert(generatedReadLines.end(), copy.begin(), copy.end());
}

// The writer's counterpart of ReadNode: it takes the same tree and prefixes, so member names in
// the document agree with what the reader looks up.
void CloudDataParserGenerator::WriteNode(const ObjectSetter& node, int depth, const std::string& prefix,
                                         const Context& context, bool topLevel) {
  std::string member = Reach(prefix, node);
  if (node.isListOrArray) return WriteList(node, depth, prefix);
  if (common::IsPrimitiveField(node.type)) {
    write_.Add("writer.MemberName(" + Quote(node.name) + ");");
    write_.Add("common::parser_steps::WriteValue(writer, " + member + ");");
    // The key field is written as a normal member and also noted in the builder of the innermost
    // merging list, which supplies the key steps later.
    if (node.isKey && !topLevel && context.sort == ListSort::Merging && !keyBuilders_.empty())
      keyBuilders_.back().addKey(node.name, member, &context.keyPath);
    return;
  }

  // An absent optional record is left out of the document.
  if (node.optional) {
    write_.Open("if (" + member + ") {");
    // The children are reached through the dereferenced optional, inside the test that it holds a
    // value.
    member = "(*" + member + ")";
  }
  write_.Add("writer.MemberName(" + Quote(node.name) + ");");
  write_.Add("writer.ObjectStart();");
  containers_.emplace_back(node.name, depth, node.type, false);
  Context inner = context;
  if (context.sort == ListSort::Merging) inner.keyPath.push_back(node.name);
  for (const ObjectSetter& child : node.hierarchy) WriteNode(child, depth + 1, member, inner, false);
  write_.Add("writer.ObjectEnd();");
  containers_.pop_back();
  if (node.optional) write_.Close("}");
}

void CloudDataParserGenerator::WriteList(const ObjectSetter& node, int depth, const std::string& prefix) {
  if (node.hierarchy.empty() || node.hierarchy.front().type != "ListElement")
    return;  // an array: failed on reading
  const std::string member = Reach(prefix, node);
  const std::string item = Item(depth + 1);
  write_.Add("writer.MemberName(" + Quote(node.name) + ");");
  write_.Add("writer.ArrayStart();");
  containers_.emplace_back(node.name, depth, node.type, true);
  // Getters of nested records may give only non-const references.
  write_.Open("for (auto&& " + item + " : " + member + ") {");
  if (common::IsPrimitiveField(node.type)) {
    write_.Add("common::parser_steps::WriteValue(writer, " + item + ");");
  } else {
    const bool merging = !node.overwriteList;
    // Starts without a key path, so paths of keys in this list begin at its own element.
    Context context;
    context.sort = merging ? ListSort::Merging : ListSort::Replaced;
    write_.Add("writer.ObjectStart();");
    if (merging) {
      context.keyMarker = "[ADD KEY HERE]" + root_.name + node.name + std::to_string(depth) + "#" +
                          std::to_string(++listSerial_) + ";";
      keyBuilders_.emplace_back(node.name, depth);
    }
    // Placed ahead of the fields, so the key steps are written before them. They can be filled in
    // only after the fields have been visited and their keys collected.
    if (merging) write_.Add(context.keyMarker);
    for (const ObjectSetter& child : node.hierarchy.front().hierarchy)
      WriteNode(child, depth + 1, item, context, false);
    write_.Add("writer.ObjectEnd();");
    if (merging) {
      auto marker = std::find_if(writerLines_.rbegin(), writerLines_.rend(), [&](const std::string& line) {
        return line.find(context.keyMarker) != std::string::npos;
      });
      JsonKeyBuilder& builder = keyBuilders_.back();
      // The key has to be closed before its steps are taken out below.
      builder.closeKey();
      if (marker != writerLines_.rend()) {
        const std::string indent = LeadingSpaces(*marker);
        std::vector<std::string> steps;
        for (const std::string& step : builder.GetKeyFields()) steps.push_back(indent + step);
        // Turns the reverse iterator into a forward one for the same line: for a marker at index
        // 4, base() would point to 5, and stepping on by one first gives 4.
        const auto at = writerLines_.erase(std::next(marker).base());
        writerLines_.insert(at, steps.begin(), steps.end());
      }
      // Comes after the last use of `builder`, which refers to the element removed here.
      keyBuilders_.pop_back();
    }
  }
  write_.Close("}");
  write_.Add("writer.ArrayEnd();");
  containers_.pop_back();
}

// Writes the lines of the last run; `custom` has to agree with the run that filled them, as the
// custom form takes only the save lists.
engine::FileStatus CloudDataParserGenerator::CreateClass(bool custom) {
  if (!Ok()) {
    engine::FileStatus refused;
    refused.error = "the last run stopped on an error; nothing was written: " + errors_.front();
    logging::Error("cloud", "CloudDataParserGenerator, CreateClass(): {}", refused.error);
    return refused;
  }
  if (custom) {
    const std::string stem = CustomDataObject.objectKey;
    const std::string stripped = EditorPaths::StripExtension(stem);
    const std::size_t slash = stripped.find_last_of('/');
    // The class is named after the last part of the path: "Data/Shop" gives "ShopParser". Only a
    // forward slash separates the parts.
    const std::string className =
        (slash == std::string::npos ? stripped : stripped.substr(slash + 1)) + "Parser";
    return CloudParserDataFileWrite::CreateFile(stem, className, includes, finalSaveWriteLines,
                                                readSaveObjectLines, generatedReadLines);
  }
  // The AB test lists go before the config lists. They share one type, so the compiler would not
  // notice a swap.
  return CloudParserDataFileWrite::CreateFile(GeneratedScriptPath, std::string(GeneratedScriptName), includes,
                                              finalABTestWriteLines, finalConfigWriteLines,
                                              finalSaveWriteLines, readABTestObjectLines,
                                              readConfigObjectLines, readSaveObjectLines, generatedReadLines);
}

std::string CloudDataParserGenerator::CreateGeneratedDummyFile() {
  CloudParserDataFileWrite::CreateDummyFile(GeneratedScriptPath, std::string(GeneratedScriptName));
  // Joined without a separator, so GeneratedScriptPath has to end with its own.
  return GeneratedScriptPath + std::string(GeneratedScriptName) +
         std::string(CloudParserDataFileWrite::kExtension);
}

}  // namespace orvane::tools
