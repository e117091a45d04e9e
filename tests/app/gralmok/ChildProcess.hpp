#pragma once
// A program started in the background by a test, its data home and output
// in a folder of its own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "ProgramOutput.hpp"

namespace programtest {

class ChildProcess {
 public:
  // A fresh data home named after `name`, removed when the process object goes.
  ChildProcess(const std::string& name, const std::string& command)
      : ChildProcess(std::filesystem::temp_directory_path() /
                         ("gralmok-session-" + std::to_string(getpid()) + "-" + name),
                     command, true) {}
  // The data home `home`, as an earlier run left it (created when missing);
  // it stays when `ownsHome` is false, so a second run finds the first's files.
  ChildProcess(std::filesystem::path home, const std::string& command, bool ownsHome)
      : home_(std::move(home)), ownsHome_(ownsHome) {
    if (ownsHome_) std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    out_ = home_ / "out.txt";
    pid_ = fork();
    if (pid_ == 0) {
      setenv("ORV_DATA_HOME", home_.c_str(), 1);
      const std::string cmd = "exec " + command + " > " + out_.string() + " 2>&1";
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ChildProcess() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (ownsHome_) std::filesystem::remove_all(home_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  std::string Output() const { return ReadFile(out_); }
  bool WaitFor(const std::string& text, std::chrono::seconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (Output().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Terminate() const { kill(pid_, SIGTERM); }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  std::filesystem::path home_;
  bool ownsHome_ = true;
  std::filesystem::path out_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

}  // namespace programtest
