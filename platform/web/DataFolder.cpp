#include "web/DataFolder.hpp"

#include <cstdlib>

namespace web {

std::filesystem::path PersistentDataFolder() {
  if (const char* v = std::getenv("ORV_USER_DATA"); v && *v) return v;
  if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return std::filesystem::path(v) / "gralmok";
  if (const char* v = std::getenv("HOME"); v && *v)
    return std::filesystem::path(v) / ".local" / "share" / "gralmok";
  return "userdata";
}

}  // namespace web
