#pragma once
// The fields a class carries in a cloud document, declared once beside the
// class: each field's member name as the document spells it, its kind, and
// how it is got and set. One reader and one writer walk these declarations,
// so every document member is read and written by the same rules.
//
//   const common::DocumentFields<Currency>& Currency::Document() {
//     static const auto fields = common::DocumentFields<Currency>()
//         .String("CurrencyName", &Currency::CurrencyName, &Currency::SetCurrencyName)
//         .Integer("Value", &Currency::Value, &Currency::SetValue);
//     return fields;
//   }
//
// A getter or setter is anything std::invoke takes: a member function, a data
// member (set by assignment, or SetValue for masked numbers) or a lambda.
// Lists are rebuilt from the document ("replaced"); a keyed list merges by
// key instead: an element updates the first record with its key, or is
// appended as a new record, and records the document lacks stay.
//
//   .KeyedList("Statistics", &StatisticsList::Statistics,
//              DocumentKey<Statistic>().Part({"StatName"}, &Statistic::StatName),
//              Statistic::Document())
//   .Record("AppliedDate", &AppliedABTest::AppliedDate, SerializedDateTime::Document())
//
// Costs: a read does one member look-up and one text conversion per scalar,
// and a keyed list one hash look-up per element; a write streams into the
// writer's text, builds no tree and allocates nothing but that text.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/common/core/CloudDataJsonReader.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/core/ObjectSetter.hpp"
#include "orvane/common/core/TypeNames.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"
#include "text/NumberText.hpp"

namespace orvane::common {

namespace document_detail {

template <class V>
concept Masked = requires(const V& v) {
  v.Value();
};

template <class V>
auto Plain(const V& value) {
  if constexpr (std::is_enum_v<V>) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (Masked<V>) {
    return value.Value();
  } else {
    return value;
  }
}

template <class M, class V>
void Assign(M& target, V&& value) {
  if constexpr (std::is_enum_v<M>) {
    target = static_cast<M>(value);
  } else if constexpr (requires { target.SetValue(value); }) {
    target.SetValue(value);
  } else {
    target = std::forward<V>(value);
  }
}

// False when a setter that checks its value (returns bool) refused it.
template <class T, class Set, class V>
bool Put(T& owner, const Set& set, V&& value) {
  if constexpr (std::is_member_object_pointer_v<Set>) {
    Assign(std::invoke(set, owner), std::forward<V>(value));
    return true;
  } else if constexpr (std::is_same_v<std::invoke_result_t<const Set&, T&, V&&>, bool>) {
    return std::invoke(set, owner, std::forward<V>(value));
  } else {
    std::invoke(set, owner, std::forward<V>(value));
    return true;
  }
}

template <DocumentKind K, class V>
void WriteScalar(text::JsonWriter& writer, const V& value) {
  if constexpr (K == DocumentKind::String) {
    writer.String(std::string_view(value));
  } else if constexpr (K == DocumentKind::Integer || K == DocumentKind::Long) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(Plain(value))).ptr;
    writer.String(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  } else if constexpr (K == DocumentKind::Float) {
    char digits[text::NumberText::kFloatChars];
    const std::size_t length = text::NumberText::FloatChars(static_cast<float>(Plain(value)), digits);
    writer.String(std::string_view(digits, length));
  } else {
    writer.String(text::NumberText::FromBool(static_cast<bool>(Plain(value))));
  }
}

// The structure tree's type name of a scalar kind.
inline const char* KindTypeName(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::Integer:
      return "Int32";
    case DocumentKind::Long:
      return "Int64";
    case DocumentKind::Float:
      return "Single";
    case DocumentKind::Boolean:
      return "Boolean";
    case DocumentKind::String:
      return "String";
  }
  return "String";
}

template <class R>
std::string ClassTypeName() {
  return SimpleTypeName(typeid(R));
}

}  // namespace document_detail

template <class T>
class DocumentFields;

// How generated code reaches a field (DocumentFields::Via); empty: the
// public member named as the document names it.
struct DocumentFieldAccess {
  std::string_view get;
  std::string_view set;
  bool readOnly = false;
};

// One declared field of T.
template <class T>
class DocumentField {
 public:
  explicit DocumentField(std::string_view name) : name_(name), quotedName_(name) {}
  virtual ~DocumentField() = default;
  // `container` is the object holding the field's member, or null when the
  // record is read as holding nothing.
  virtual void Read(T& owner, const text::Json* container, DocumentReader& reader) const = 0;
  virtual void Write(T& owner, text::JsonWriter& writer) const = 0;
  // Appends the field's node of the structure tree.
  virtual void Describe(std::vector<ObjectSetter>& level) const = 0;
  std::string_view Name() const { return name_; }
  const text::JsonMemberName& QuotedName() const { return quotedName_; }

 private:
  std::string_view name_;
  text::JsonMemberName quotedName_;
};

// The key of a keyed list's records: text or whole-number fields, each under
// a path inside the element's "Key" object. A text key the element lacks
// names the record whose key is empty; a number key must convert.
template <class R>
class DocumentKey {
 public:
  template <class Get>
  DocumentKey& Part(std::initializer_list<std::string_view> path, Get get) {
    KeyPart& part = AddPart(path);
    part.text = [get](const R& record) -> std::string_view { return std::invoke(get, record); };
    return *this;
  }
  // A whole-number key, written inside "Key" as a JSON number.
  template <class Get>
  DocumentKey& Number(std::initializer_list<std::string_view> path, Get get) {
    KeyPart& part = AddPart(path);
    part.number = [get](const R& record) -> std::int64_t { return std::invoke(get, record); };
    return *this;
  }

  // Whether the element's key names this record (exact comparison).
  bool Matches(const R& record, const text::Json& element) const {
    std::string key;
    if (!ElementKey(element, key)) return false;
    std::string own;
    RecordKey(record, own);
    return key == own;
  }

  // The key the element names, in the form RecordKey gives; false when a
  // number part is missing or does not convert.
  bool ElementKey(const text::Json& element, std::string& out) const {
    out.clear();
    for (const KeyPart& part : parts_) {
      if (&part != &parts_.front()) out.push_back(kSeparator);
      if (!AppendPart(element, part, part.path, out)) return false;
    }
    return true;
  }
  void RecordKey(const R& record, std::string& out) const {
    out.clear();
    for (const KeyPart& part : parts_) {
      if (&part != &parts_.front()) out.push_back(kSeparator);
      if (part.number) {
        AppendNumber(out, part.number(record));
      } else {
        out += part.text(record);
      }
    }
  }
  bool Numeric() const {
    for (const KeyPart& part : parts_)
      if (part.number) return true;
    return false;
  }

  // Marks the element fields the key is made of (a key part names the field
  // at its path); a part naming no declared field gets a key node of its own.
  void MarkKeys(std::vector<ObjectSetter>& element) const {
    for (const KeyPart& part : parts_) {
      std::vector<ObjectSetter>* level = &element;
      ObjectSetter* found = nullptr;
      for (std::size_t i = 1; i < part.path.size(); ++i) {
        found = nullptr;
        for (ObjectSetter& node : *level)
          if (node.name == part.path[i]) found = &node;
        if (!found) break;
        level = &found->hierarchy;
      }
      if (found) {
        found->isKey = true;
      } else {
        element.emplace_back(part.number ? "Int64" : "String", std::string(part.path.back()), true, false,
                             false);
      }
    }
  }

  void Write(const R& record, text::JsonWriter& writer) const {
    static const text::JsonMemberName kKey("Key");
    writer.MemberName(kKey).ObjectStart();
    for (const KeyPart& part : parts_) {
      for (std::size_t i = 1; i + 1 < part.path.size(); ++i) writer.MemberName(part.quoted[i]).ObjectStart();
      writer.MemberName(part.quoted.back());
      if (part.number) {
        writer.Int(part.number(record));
      } else {
        writer.String(part.text(record));
      }
      for (std::size_t i = 1; i + 1 < part.path.size(); ++i) writer.ObjectEnd();
    }
    writer.ObjectEnd();
  }

 private:
  static constexpr char kSeparator = '\x1f';
  struct KeyPart {
    std::vector<std::string_view> path;
    std::vector<text::JsonMemberName> quoted;  // the path's names, ready to write
    std::function<std::string_view(const R&)> text;
    std::function<std::int64_t(const R&)> number;
  };
  KeyPart& AddPart(std::initializer_list<std::string_view> path) {
    KeyPart& part = parts_.emplace_back();
    part.path.push_back("Key");
    part.path.insert(part.path.end(), path.begin(), path.end());
    for (std::string_view name : part.path) part.quoted.emplace_back(name);
    return part;
  }
  static const text::Json* Walk(const text::Json& element, std::span<const std::string_view> path) {
    const text::Json* at = &element;
    for (std::string_view name : path) at = at && at->IsObject() ? at->Find(name) : nullptr;
    return at;
  }
  // Appends the part as it stands at `path` of the element; false when a
  // number part is missing or does not convert.
  static bool AppendPart(const text::Json& element, const KeyPart& part,
                         std::span<const std::string_view> path, std::string& out) {
    // A key of its own JSON type is taken where it stands, with no copy;
    // anything else goes the long way, with its log lines.
    const text::Json* at = Walk(element, path);
    if (at && !part.number && at->IsString()) {
      out += at->StringView();
      return true;
    }
    if (at && part.number && at->IsInteger()) {
      AppendNumber(out, at->AsLong());
      return true;
    }
    const std::optional<std::string> text = CloudDataJsonReader::ToObject(&element, path);
    if (!part.number) {
      if (text) out += *text;
      return true;
    }
    const std::optional<std::int64_t> number = text ? text::NumberText::ParseLong(*text) : std::nullopt;
    if (!number) return false;
    AppendNumber(out, *number);
    return true;
  }
  static void AppendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
  }
  std::vector<KeyPart> parts_;
};

namespace document_detail {

template <class T, DocumentKind K, class Get, class Set>
class ScalarField final : public DocumentField<T> {
 public:
  ScalarField(std::string_view name, Get get, Set set) : DocumentField<T>(name), get_(get), set_(set) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    if (auto value = reader.Scalar<K>(container, this->Name()))
      if (!Put(owner, set_, std::move(*value))) reader.FormatError(this->Name(), "the value is refused");
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    writer.MemberName(this->QuotedName());
    WriteScalar<K>(writer, std::invoke(get_, owner));
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    level.emplace_back(KindTypeName(K), std::string(this->Name()), false, false, false);
  }

 private:
  Get get_;
  Set set_;
};

template <class T, DocumentKind K, class Get, class Set>
class ListField final : public DocumentField<T> {
  using Element = typename DocumentScalar<K>::Type;

 public:
  ListField(std::string_view name, Get get, Set set) : DocumentField<T>(name), get_(get), set_(set) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    const DocumentMember state = reader.List(container, this->Name(), member);
    if (state == DocumentMember::Invalid) return;
    std::vector<Element> list;
    if (state == DocumentMember::Present) {
      list.reserve(member->Count());
      for (const text::Json& element : member->Elements()) {
        if (!element.IsScalar()) return reader.FormatError(this->Name(), "a list element must be a scalar");
        auto value = reader.Element<K>(this->Name(), element);
        if (!value) return;  // a list is taken whole or not at all
        list.push_back(std::move(*value));
      }
    }
    Put(owner, set_, std::move(list));
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    writer.MemberName(this->QuotedName()).ArrayStart();
    for (const auto& element : std::invoke(get_, owner)) WriteScalar<K>(writer, element);
    writer.ArrayEnd();
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    level.emplace_back(std::string("List<") + KindTypeName(K) + ">", std::string(this->Name()), false, true,
                       true);
  }

 private:
  Get get_;
  Set set_;
};

// A record the owner holds itself: updated in place, never replaced.
template <class T, class R, class Access>
class RecordField final : public DocumentField<T> {
 public:
  RecordField(std::string_view name, Access access, DocumentFields<R> fields)
      : DocumentField<T>(name), access_(access), fields_(std::move(fields)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    const DocumentMember state = reader.Record(container, this->Name(), member);
    if (state == DocumentMember::Absent || state == DocumentMember::Invalid) return;
    fields_.Read(std::invoke(access_, owner), state == DocumentMember::Present ? member : nullptr, reader);
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    writer.MemberName(this->QuotedName()).ObjectStart();
    fields_.Write(std::invoke(access_, owner), writer);
    writer.ObjectEnd();
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    level.emplace_back(ClassTypeName<R>(), std::string(this->Name()), false, false, false).hierarchy =
        fields_.Structure();
  }

 private:
  Access access_;
  DocumentFields<R> fields_;
};

// A record that may be absent, inside a new list element: made when the
// element has the member, left absent otherwise.
template <class T, class R>
class OptionalRecordField final : public DocumentField<T> {
 public:
  OptionalRecordField(std::string_view name, std::optional<R> T::*member, DocumentFields<R> fields)
      : DocumentField<T>(name), member_(member), fields_(std::move(fields)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    const DocumentMember state = reader.Record(container, this->Name(), member);
    if (state == DocumentMember::Absent || state == DocumentMember::Invalid) return;
    fields_.Read((owner.*member_).emplace(), state == DocumentMember::Present ? member : nullptr, reader);
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    if (!(owner.*member_)) return;
    writer.MemberName(this->QuotedName()).ObjectStart();
    fields_.Write(*(owner.*member_), writer);
    writer.ObjectEnd();
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    ObjectSetter& node =
        level.emplace_back(ClassTypeName<R>(), std::string(this->Name()), false, false, false);
    node.hierarchy = fields_.Structure();
    node.optional = true;
  }

 private:
  std::optional<R> T::*member_;
  DocumentFields<R> fields_;
};

// A list of records rebuilt from the document: each element a new record
// with its class's defaults, then its members read.
template <class T, class R, class Get, class Set>
class RecordListField final : public DocumentField<T> {
 public:
  RecordListField(std::string_view name, Get get, Set set, DocumentFields<R> fields)
      : DocumentField<T>(name), get_(get), set_(set), fields_(std::move(fields)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    const DocumentMember state = reader.List(container, this->Name(), member);
    if (state == DocumentMember::Invalid) return;
    std::vector<R> list;
    if (state == DocumentMember::Present) {
      const int errorsBefore = reader.FormatErrors();
      list.reserve(member->Count());
      for (const text::Json& element : member->Elements()) {
        if (!element.IsObject())
          return reader.FormatError(this->Name(), "a list element must be a JSON object");
        fields_.Read(list.emplace_back(), &element, reader);
      }
      if (reader.FormatErrors() != errorsBefore) return;  // a list is taken whole or not at all
    }
    Put(owner, set_, std::move(list));
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    writer.MemberName(this->QuotedName()).ArrayStart();
    for (const R& element : std::invoke(get_, owner)) {
      writer.ObjectStart();
      fields_.Write(const_cast<R&>(element), writer);
      writer.ObjectEnd();
    }
    writer.ArrayEnd();
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    level.emplace_back("List<" + ClassTypeName<R>() + ">", std::string(this->Name()), false, true, true)
        .hierarchy = fields_.Structure();
  }

 private:
  Get get_;
  Set set_;
  DocumentFields<R> fields_;
};

// A keyed list's array: each element its "Key" object, then its fields.
template <class R, class Records>
void WriteKeyed(const text::JsonMemberName& name, Records&& records, const DocumentKey<R>& key,
                const DocumentFields<R>& fields, text::JsonWriter& writer) {
  writer.MemberName(name).ArrayStart();
  for (R& record : records) {
    writer.ObjectStart();
    key.Write(record, writer);
    fields.Write(record, writer);
    writer.ObjectEnd();
  }
  writer.ArrayEnd();
}

template <class R>
void DescribeKeyed(std::string_view name, const DocumentKey<R>& key, const DocumentFields<R>& fields,
                   std::vector<ObjectSetter>& level) {
  ObjectSetter& node =
      level.emplace_back("List<" + ClassTypeName<R>() + ">", std::string(name), false, true, false);
  node.hierarchy = fields.Structure();
  key.MarkKeys(node.hierarchy);
}

// A list view (a property that hands out and takes back a copy) whose
// elements update the records that have the same key; an element naming no
// record is ignored, and the list keeps its length.
template <class T, class R, class Get, class Set>
class KeyedListField final : public DocumentField<T> {
 public:
  KeyedListField(std::string_view name, Get get, Set set, DocumentKey<R> key, DocumentFields<R> fields)
      : DocumentField<T>(name), get_(get), set_(set), key_(std::move(key)), fields_(std::move(fields)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    if (reader.List(container, this->Name(), member) != DocumentMember::Present) return;
    std::vector<R> records = std::invoke(get_, owner);
    for (const text::Json& element : member->Elements()) {
      if (!element.IsObject()) {
        reader.FormatError(this->Name(), "a list element must be a JSON object");
        continue;
      }
      for (R& record : records)
        if (key_.Matches(record, element)) {
          fields_.Read(record, &element, reader);
          break;
        }
    }
    Put(owner, set_, std::move(records));
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    WriteKeyed(this->QuotedName(), std::invoke(get_, owner), key_, fields_, writer);
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    DescribeKeyed(this->Name(), key_, fields_, level);
  }

 private:
  Get get_;
  Set set_;
  DocumentKey<R> key_;
  DocumentFields<R> fields_;
};

// The keyed list of the documents: an element updates the first record
// whose key it names, or is read into a new record appended at the end;
// records the document lacks stay. The first record of each key is found
// through an index built on the first element, so a long list reads in
// linear time.
//
// An element's own key member may disagree with its "Key". It then renames
// the record its "Key" names (or makes a new one), unless the key it gives
// itself is one the list has already: that record is the one it updates,
// so a list never gains a second record of a key by reading.
template <class T, class R, class Access>
class MergedListField final : public DocumentField<T> {
 public:
  MergedListField(std::string_view name, Access access, DocumentKey<R> key, DocumentFields<R> fields)
      : DocumentField<T>(name), access_(access), key_(std::move(key)), fields_(std::move(fields)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    const text::Json* member = nullptr;
    if (reader.List(container, this->Name(), member) != DocumentMember::Present) return;
    std::vector<R>& records = std::invoke(access_, owner);
    std::unordered_map<std::string, std::size_t> firstOfKey;
    bool indexed = false;
    std::string key;
    std::string after;
    R kept;  // the record as it was before the element, kept in one place for all
    for (const text::Json& element : member->Elements()) {
      if (!element.IsObject()) {
        reader.FormatError(this->Name(), "a list element must be a JSON object");
        continue;
      }
      const bool named = key_.ElementKey(element, key);
      if (!named && !records.empty()) {
        reader.FormatError(this->Name(),
                           "an element's \"Key\" is not a whole number; the element is skipped");
        continue;
      }
      if (!indexed && !records.empty()) {
        Index(records, firstOfKey);
        indexed = true;
      }
      const auto found = named ? firstOfKey.find(key) : firstOfKey.end();
      const std::size_t at = found != firstOfKey.end() ? found->second : records.size();
      if (at < records.size()) {
        ReadKnown(records, at, element, key, firstOfKey, kept, reader);
        continue;
      }
      records.emplace_back();
      fields_.Read(records[at], &element, reader);
      if (!indexed) continue;
      key_.RecordKey(records[at], after);
      if (const auto [other, added] = firstOfKey.try_emplace(after, at); !added) {
        records.pop_back();
        UpdateOther(records[other->second], element, key, after);
      }
    }
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    WriteKeyed(this->QuotedName(), std::invoke(access_, owner), key_, fields_, writer);
  }
  void Describe(std::vector<ObjectSetter>& level) const override {
    DescribeKeyed(this->Name(), key_, fields_, level);
  }

 private:
  // The element updates the record its "Key" names, whose key it may move
  // (by its own key member, or a field the key is made of) onto another
  // record's: then the record stays as it was and the other one takes the
  // element.
  void ReadKnown(std::vector<R>& records, std::size_t at, const text::Json& element, const std::string& key,
                 std::unordered_map<std::string, std::size_t>& firstOfKey, R& kept,
                 DocumentReader& reader) const {
    kept = records[at];
    fields_.Read(records[at], &element, reader);
    std::string after;
    key_.RecordKey(records[at], after);
    if (after == key) return;
    if (const auto other = firstOfKey.find(after); other != firstOfKey.end() && other->second != at) {
      std::swap(records[at], kept);
      UpdateOther(records[other->second], element, key, after);
      return;
    }
    Index(records, firstOfKey);
  }
  // The element read already once (its errors logged and counted then)
  // gives itself the key of a record the list has: that record takes it.
  void UpdateOther(R& record, const text::Json& element, std::string_view key, std::string_view own) const {
    DocumentReader::LogKeyConflict(this->Name(), key, own);
    DocumentReader again;
    fields_.Read(record, &element, again);
  }
  void Index(const std::vector<R>& records, std::unordered_map<std::string, std::size_t>& firstOfKey) const {
    firstOfKey.clear();
    std::string key;
    for (std::size_t i = 0; i < records.size(); ++i) {
      key_.RecordKey(records[i], key);
      firstOfKey.try_emplace(key, i);
    }
  }

  Access access_;
  DocumentKey<R> key_;
  DocumentFields<R> fields_;
};

// A field of a base class, read and written on the derived object.
template <class T, class Base>
class BaseField final : public DocumentField<T> {
 public:
  explicit BaseField(std::shared_ptr<const DocumentField<Base>> field)
      : DocumentField<T>(field->Name()), field_(std::move(field)) {}
  void Read(T& owner, const text::Json* container, DocumentReader& reader) const override {
    field_->Read(static_cast<Base&>(owner), container, reader);
  }
  void Write(T& owner, text::JsonWriter& writer) const override {
    field_->Write(static_cast<Base&>(owner), writer);
  }
  void Describe(std::vector<ObjectSetter>& level) const override { field_->Describe(level); }

 private:
  std::shared_ptr<const DocumentField<Base>> field_;
};

}  // namespace document_detail

// The declared fields of T, in document order.
template <class T>
class DocumentFields {
 public:
  template <class Get, class Set>
  DocumentFields& Integer(std::string_view name, Get get, Set set) {
    return Scalar<DocumentKind::Integer>(name, get, set);
  }
  template <class M>
  DocumentFields& Integer(std::string_view name, M T::*member) {
    return Integer(name, member, member);
  }
  template <class Get, class Set>
  DocumentFields& Long(std::string_view name, Get get, Set set) {
    return Scalar<DocumentKind::Long>(name, get, set);
  }
  template <class M>
  DocumentFields& Long(std::string_view name, M T::*member) {
    return Long(name, member, member);
  }
  template <class Get, class Set>
  DocumentFields& Float(std::string_view name, Get get, Set set) {
    return Scalar<DocumentKind::Float>(name, get, set);
  }
  template <class M>
  DocumentFields& Float(std::string_view name, M T::*member) {
    return Float(name, member, member);
  }
  template <class Get, class Set>
  DocumentFields& Boolean(std::string_view name, Get get, Set set) {
    return Scalar<DocumentKind::Boolean>(name, get, set);
  }
  template <class M>
  DocumentFields& Boolean(std::string_view name, M T::*member) {
    return Boolean(name, member, member);
  }
  template <class Get, class Set>
  DocumentFields& String(std::string_view name, Get get, Set set) {
    return Scalar<DocumentKind::String>(name, get, set);
  }
  template <class M>
  DocumentFields& String(std::string_view name, M T::*member) {
    return String(name, member, member);
  }
  // An enumeration travels as its number; any number is stored.
  template <class Get, class Set>
  DocumentFields& Enumeration(std::string_view name, Get get, Set set) {
    return Integer(name, get, set);
  }

  template <DocumentKind K, class Get, class Set>
  DocumentFields& List(std::string_view name, Get get, Set set) {
    return Add(std::make_shared<document_detail::ListField<T, K, Get, Set>>(name, get, set));
  }
  template <DocumentKind K, class M>
  DocumentFields& List(std::string_view name, M T::*member) {
    return List<K>(name, member, member);
  }

  template <class R, class Access>
  DocumentFields& Record(std::string_view name, Access access, const DocumentFields<R>& fields) {
    return Add(std::make_shared<document_detail::RecordField<T, R, Access>>(name, access, fields));
  }
  template <class R>
  DocumentFields& OptionalRecord(std::string_view name, std::optional<R> T::*member,
                                 const DocumentFields<R>& fields) {
    return Add(std::make_shared<document_detail::OptionalRecordField<T, R>>(name, member, fields));
  }
  template <class R, class Get, class Set>
  DocumentFields& RecordList(std::string_view name, Get get, Set set, const DocumentFields<R>& fields) {
    return Add(std::make_shared<document_detail::RecordListField<T, R, Get, Set>>(name, get, set, fields));
  }
  template <class R>
  DocumentFields& RecordList(std::string_view name, std::vector<R> T::*member,
                             const DocumentFields<R>& fields) {
    return RecordList(name, member, member, fields);
  }
  // The keyed list (see above); `list` gives the owner's std::vector<R>&.
  template <class R, class Access>
  DocumentFields& KeyedList(std::string_view name, Access list, const DocumentKey<R>& key,
                            const DocumentFields<R>& fields) {
    return Add(std::make_shared<document_detail::MergedListField<T, R, Access>>(name, list, key, fields));
  }
  // A keyed list view: matched records are updated, other elements ignored.
  template <class R, class Get, class Set>
  DocumentFields& KeyedList(std::string_view name, Get get, Set set, const DocumentKey<R>& key,
                            const DocumentFields<R>& fields) {
    return Add(
        std::make_shared<document_detail::KeyedListField<T, R, Get, Set>>(name, get, set, key, fields));
  }

  // The fields of a base class, at this point of the order.
  template <class Base>
  requires std::derived_from<T, Base> DocumentFields& Inherit(const DocumentFields<Base>& base) {
    for (std::size_t i = 0; i < base.Fields().size(); ++i) {
      Add(std::make_shared<document_detail::BaseField<T, Base>>(base.Fields()[i]));
      access_.back() = base.Access()[i];
    }
    return *this;
  }

  // How the generated parser reaches the last declared field where it is not
  // a public member named as the document names it: `get` is the member or
  // the call ("id", "RaterStats()"; a call giving a reference may stand
  // alone), `set` the setter taking a new value when `get` gives a copy or a
  // const reference. The names are only text for the generator.
  DocumentFields& Via(std::string_view get, std::string_view set = {}) {
    access_.back() = {get, set};
    return *this;
  }
  // The same for a field the document carries but the class works out
  // itself (a key made from other values): `get` gives it; reading checks
  // the document's value and keeps nothing.
  DocumentFields& ReadOnly(std::string_view get) {
    access_.back() = {get, {}, true};
    return *this;
  }
  const std::vector<DocumentFieldAccess>& Access() const { return access_; }

  // Reads every declared field from `object` (null: a record holding
  // nothing, so scalars stay and lists empty).
  void Read(T& owner, const text::Json* object, DocumentReader& reader) const {
    for (const auto& field : fields_) field->Read(owner, object, reader);
  }
  // Writes the fields as members of the object the writer is in.
  void Write(T& owner, text::JsonWriter& writer) const {
    for (const auto& field : fields_) field->Write(owner, writer);
  }

  const std::vector<std::shared_ptr<const DocumentField<T>>>& Fields() const { return fields_; }

  // The structure tree of the declared fields, in document order.
  std::vector<ObjectSetter> Structure() const {
    std::vector<ObjectSetter> level;
    level.reserve(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      fields_[i]->Describe(level);
      level.back().get = access_[i].get;
      level.back().set = access_[i].set;
      level.back().readOnly = access_[i].readOnly;
    }
    return level;
  }

 private:
  template <DocumentKind K, class Get, class Set>
  DocumentFields& Scalar(std::string_view name, Get get, Set set) {
    return Add(std::make_shared<document_detail::ScalarField<T, K, Get, Set>>(name, get, set));
  }
  DocumentFields& Add(std::shared_ptr<const DocumentField<T>> field) {
    fields_.push_back(std::move(field));
    access_.emplace_back();
    return *this;
  }

  std::vector<std::shared_ptr<const DocumentField<T>>> fields_;
  std::vector<DocumentFieldAccess> access_;
};

}  // namespace orvane::common
