#pragma once
#include <string>

namespace orvane::common {

// How a document import went. A format error (a value that does not convert
// to its field's kind, a container where a scalar belongs) keeps that field
// as it was and the import reads on, so the caller learns of it here.
struct DocumentReadResult {
  int formatErrors = 0;
  bool parsed = true;      // false: the text was no JSON object; nothing changed
  std::string firstError;  // the first problem's log line

  bool Ok() const { return parsed && formatErrors == 0; }
};

}  // namespace orvane::common
