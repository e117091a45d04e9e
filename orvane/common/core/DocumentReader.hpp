#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/common/core/DocumentReadResult.hpp"
#include "text/Json.hpp"

namespace orvane::common {

// The value kinds of a document field's scalars.
enum class DocumentKind : std::uint8_t { Integer, Float, Boolean, String, Long };

template <DocumentKind K>
struct DocumentScalar;
template <>
struct DocumentScalar<DocumentKind::Integer> {
  using Type = std::int32_t;
};
template <>
struct DocumentScalar<DocumentKind::Float> {
  using Type = float;
};
template <>
struct DocumentScalar<DocumentKind::Boolean> {
  using Type = bool;
};
template <>
struct DocumentScalar<DocumentKind::Long> {
  using Type = std::int64_t;
};
template <>
struct DocumentScalar<DocumentKind::String> {
  using Type = std::string;
};

// What a list or record member of a document holds.
enum class DocumentMember : std::uint8_t {
  Absent,   // no such member; its "was not found!" line is logged
  Null,     // JSON null (for a record also a string): read as holding nothing
  Present,  // an array for a list, an object for a record
  Invalid   // another kind; logged as a format error
};

// The state of one document import that the declared fields share: the log
// lines of missing and malformed members, and the result the caller gets.
class DocumentReader {
 public:
  // The member a config's fields are being read from, named in error lines.
  void BeginConfig(std::string_view member) { config_ = member; }

  // A scalar field's value, or none (logged) when it is absent, unusable or
  // does not convert. A JSON string (as the writers store every scalar) is
  // converted from its own characters, with no copy of its text.
  template <DocumentKind K>
  std::optional<typename DocumentScalar<K>::Type> Scalar(const text::Json* container,
                                                         std::string_view field) {
    const text::Json* member = Find(container, field);
    if (member && member->IsScalar()) return Element<K>(field, *member);
    // The rest the long way, for its log lines.
    const std::optional<std::string> text = Missing(container, field);
    if (!text) return std::nullopt;
    return Convert<K>(field, *text);
  }
  // A list element's value the same way; none when it is no scalar (not
  // logged: the list says so) or does not convert (logged).
  template <DocumentKind K>
  std::optional<typename DocumentScalar<K>::Type> Element(std::string_view field, const text::Json& element) {
    if (element.IsString()) return Convert<K>(field, element.StringView());
    const std::optional<std::string> text = element.Text();
    if (!text) return std::nullopt;
    return Convert<K>(field, *text);
  }

  template <DocumentKind K>
  std::optional<typename DocumentScalar<K>::Type> Convert(std::string_view field, std::string_view text) {
    if constexpr (K == DocumentKind::String) {
      return std::string(text);
    } else if constexpr (K == DocumentKind::Integer) {
      return ConvertInteger(field, text);
    } else if constexpr (K == DocumentKind::Long) {
      return ConvertLong(field, text);
    } else if constexpr (K == DocumentKind::Float) {
      return ConvertFloat(field, text);
    } else {
      return ConvertBoolean(field, text);
    }
  }

  DocumentMember List(const text::Json* container, std::string_view field, const text::Json*& member);
  DocumentMember Record(const text::Json* container, std::string_view field, const text::Json*& member);

  // Logs a value of the wrong shape or kind and counts it as failed.
  void FormatError(std::string_view field, std::string_view problem);
  // The line of a list or record member that the document lacks.
  static void LogMissing(std::string_view field);
  // The line of a keyed list's element whose "Key" names one record and
  // whose own members name another that the list has (keys as the list
  // forms them, their parts split by the unit separator).
  static void LogKeyConflict(std::string_view field, std::string_view key, std::string_view own);

  int FormatErrors() const { return result_.formatErrors; }
  DocumentReadResult& Result() { return result_; }

 private:
  std::optional<std::int32_t> ConvertInteger(std::string_view field, std::string_view text);
  std::optional<std::int64_t> ConvertLong(std::string_view field, std::string_view text);
  std::optional<float> ConvertFloat(std::string_view field, std::string_view text);
  std::optional<bool> ConvertBoolean(std::string_view field, std::string_view text);
  // The text of a member that is absent, null or a container: none, with
  // the value reader's log lines.
  static std::optional<std::string> Missing(const text::Json* container, std::string_view field);
  DocumentMember Member(const text::Json* container, std::string_view field, const text::Json*& member);

  // The member of `container` named `field`, or null; fields are read in
  // the order documents hold them, so each look starts past the last one
  // found in the same object.
  const text::Json* Find(const text::Json* container, std::string_view field);

  std::string_view config_;
  DocumentReadResult result_;
  const text::Json* lookedIn_ = nullptr;
  std::size_t lookFrom_ = 0;
};

}  // namespace orvane::common
