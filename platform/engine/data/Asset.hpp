#pragma once
#include <string>

namespace engine {

// Base of everything Resources loads by path: data assets, templates and text.
// A data asset is any Asset subclass that lists its fields with ENGINE_FIELDS.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  virtual ~Asset() = default;

  // The resource path it was loaded from ("Configs/_NonCloud/NetworkConfig");
  // empty for an asset made in code. A copy keeps the path of its source.
  const std::string& ResourcePath() const { return resourcePath_; }

 private:
  friend class Resources;
  std::string resourcePath_;
  std::string storedTypeName_;  // the "$type" the file named, written back as it was
};

// The raw text of a resource file (.txt, .csv, .json).
class TextAsset : public Asset {
 public:
  std::string text;
};

}  // namespace engine
