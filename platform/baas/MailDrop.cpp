/*
 * Builds a callable that writes each mail to its own file, synced to disk before it gets its final
 * .eml name; a failed write or rename is logged and returned as false.
 */
#include "baas/MailDrop.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "baas/Secrets.hpp"
#include "log/Log.hpp"

namespace baas {

std::function<bool(const Mail&)> MailDrop(std::filesystem::path folder) {
  return [folder = std::move(folder)](const Mail& mail) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string text =
        "To: " + mail.recipient + "\nSubject: " + mail.subject + "\n\n" + mail.body + "\n";
    // Written under a temporary name and renamed, so the relay never sees half a mail.
    const std::string name = std::to_string(mail.createdAt) + "-" + Secrets::RandomHex(8);
    const auto partial = folder / ("." + name + ".tmp");
    // O_EXCL makes the open fail rather than write into an existing file.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A short write counts as failure: 100 of 300 bytes leaves ok false, so nothing is renamed.
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    // Both names lie in one folder, so the rename never crosses filesystems.
    if (ok) std::filesystem::rename(partial, folder / (name + ".eml"), ec);
    if (!ok || ec) {
      std::filesystem::remove(partial, ec);
      logging::Error("baas", "cannot write a mail to the drop folder {}", folder.string());
      return false;
    }
    return true;
  };
}

}  // namespace baas
