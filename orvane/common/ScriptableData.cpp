/*
 * Clones a keyed data entry; an entry without an asset yields a clone whose asset reference stays
 * empty, with key and flag still copied.
 */
#include "orvane/common/ScriptableData.hpp"

#include "engine/data/Resources.hpp"

namespace orvane::common {

ScriptableData ScriptableData::Clone() const {
  ScriptableData copy;
  if (const engine::Asset* asset = scriptableObject.Get())
    copy.scriptableObject = engine::Resources::Copy(*asset);
  copy.objectKey = objectKey;
  copy.parsable = parsable;
  return copy;
}

}  // namespace orvane::common
