#pragma once
#include <atomic>
#include <charconv>
#include <string>
#include <string_view>

namespace cli {

// Walks a program's arguments one option at a time and speaks for it on
// stderr: every complaint starts with the program's name, so the three
// programs word their refusals the same way.
class CommandLine {
 public:
  CommandLine(std::string_view program, int argc, char** argv);

  // Moves to the next option; false once the arguments are used up.
  bool Next();
  std::string_view Option() const { return option_; }
  bool Is(std::string_view name) const { return option_ == name; }
  bool IsHelp() const { return option_ == "--help" || option_ == "-h"; }

  // Takes the argument after the current option as its value. When there is
  // none, says "<option> needs a value" and returns null.
  const char* Value();

  // "<program>: <message>" on stderr.
  void Complain(std::string_view message) const;
  // "unknown option <option>"
  void ComplainUnknown() const;

 private:
  std::string program_;
  int argc_;
  char** argv_;
  int index_ = 0;
  std::string_view option_;
};

// The whole of `text` as a number of type T; nothing else (no spaces, signs
// other than a leading '-', or trailing characters) is taken.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A port number from `lowest` (0 lets the system pick one) up to 65535.
bool ParsePort(std::string_view text, long lowest, long& out);

// Installs SIGINT and SIGTERM handlers that raise the returned flag, for a
// main loop to poll. Signals reach the process as a whole, so the flag is the
// process's one, not any world's.
const std::atomic<bool>& StopOnSignals();

}  // namespace cli
