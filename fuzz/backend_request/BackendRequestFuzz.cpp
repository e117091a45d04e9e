// Request bodies as the backend service receives them over HTTP, against a
// real store: answered with the service's own form, never a crash, and never
// with a library's error text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "log/Log.hpp"

namespace {

baas::Service& Shared() {
  static std::shared_ptr<baas::Service> service = [] {
    logging::SetLevel(logging::Level::Off);
    const auto dir = std::filesystem::temp_directory_path() / ("fuzz-backend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    auto storage =
        baas::SqliteStorage::Open(baas::SqliteStorageDef{(dir / "fuzz.sqlite").string(), {}}, error);
    baas::ServiceDef def;
    def.hashCost = baas::HashCost::Minimum;
    def.adminEmail = "admin@example.com";
    def.adminPassword = "admin-pass-1";
    auto s = baas::Service::Create(def, std::move(storage), error);
    if (!s) std::abort();
    return s;
  }();
  return *service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int status = 0;
  const std::string answer =
      Shared().HandleBody(std::string_view(reinterpret_cast<const char*>(data), size), "127.0.0.1", status);
  const auto parsed = nlohmann::json::parse(answer, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) std::abort();
  if (answer.find("json.exception") != std::string::npos) std::abort();
  return 0;
}
