#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "text/Json.hpp"
#include "text/JsonWriter.hpp"

namespace orvane::common {

// A config class's place in a cloud document: the key (the member that holds
// it) and its declared fields, over configs of any class.
class DocumentConfig {
 public:
  virtual ~DocumentConfig() = default;
  virtual std::string_view Key() const = 0;
  // False, changing nothing, when `config` is not of the declared class.
  virtual bool Read(engine::Asset& config, const text::Json* object, DocumentReader& reader) const = 0;
  virtual bool Write(engine::Asset& config, text::JsonWriter& writer) const = 0;
  // The config's node of the structure tree: its class, its key as the
  // name, its declared fields below.
  virtual ObjectSetter Structure() const = 0;
};

template <class T>
class DocumentConfigOf final : public DocumentConfig {
 public:
  DocumentConfigOf(std::string_view key, const DocumentFields<T>& fields) : key_(key), fields_(fields) {}
  std::string_view Key() const override { return key_; }
  bool Read(engine::Asset& config, const text::Json* object, DocumentReader& reader) const override {
    T* typed = dynamic_cast<T*>(&config);
    if (typed) fields_.Read(*typed, object, reader);
    return typed != nullptr;
  }
  bool Write(engine::Asset& config, text::JsonWriter& writer) const override {
    T* typed = dynamic_cast<T*>(&config);
    if (typed) fields_.Write(*typed, writer);
    return typed != nullptr;
  }
  ObjectSetter Structure() const override {
    ObjectSetter node(document_detail::ClassTypeName<T>(), std::string(key_), false, false, false);
    node.hierarchy = fields_.Structure();
    return node;
  }

 private:
  std::string_view key_;
  const DocumentFields<T>& fields_;
};

// The declared configs by key. Configs register from static initialisers
// (ORV_DOCUMENT_CONFIG), so a document reader finds configs of subsystems
// built after it without naming them; nothing registers after start-up.
class DocumentConfigRegistry {
 public:
  // A second registration under a key replaces the first, with a warning.
  static bool Register(const DocumentConfig& config);
  static const DocumentConfig* Find(std::string_view key);
  // Every registered config, in key order.
  static std::vector<const DocumentConfig*> All();

  template <class T>
  static bool Register(std::string_view key) {
    static const DocumentConfigOf<T> config(key, T::Document());
    return Register(config);
  }
};

}  // namespace orvane::common

// In the config's .cpp: declares Type (with `static const
// DocumentFields<Type>& Document()`) as the config under `key`.
#define ORV_DOCUMENT_CONFIG(Type, key)                          \
  [[maybe_unused]] static const bool orvDocumentConfig_##Type = \
      ::orvane::common::DocumentConfigRegistry::Register<Type>(key)
