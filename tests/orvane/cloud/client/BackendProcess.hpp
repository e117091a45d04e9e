/*
 * Forks and executes the backend program with its standard output on a pipe, then reads that pipe
 * until the line with the URL arrives, so a true Start means the address was announced. Kill reaps
 * the process, after which Start can run again.
 */
#pragma once
// One gralmok-backend process on loopback for end-to-end tests; the test
// target defines GRALMOK_BACKEND_BIN as the program's path.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace orvane::cloud::test {

// One gralmok-backend process; its URL read from what it prints.
class BackendProcess {
 public:
  ~BackendProcess() { Kill(SIGTERM); }

  bool Start(const std::string& db, int port) {
    std::vector<std::string> args{GRALMOK_BACKEND_BIN, "--port", std::to_string(port), "--db", db};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    // The parent's copy of the write end has to go, or fgets would never see the end of the pipe
    // when the child exits early.
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
    char line[512];
    while (out_ && std::fgets(line, sizeof line, out_)) {
      const std::string l = line;
      const auto at = l.find("listening on ");
      if (at == std::string::npos) continue;
      url_ = l.substr(at + 13, l.find(',', at) - at - 13);
      return true;
    }
    return false;
  }
  void Kill(int signal) {
    // Makes a second Kill, such as the destructor's, do nothing; kill() with -1 would signal every
    // process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  const std::string& Url() const { return url_; }
  int Port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  std::string url_;
};

}  // namespace orvane::cloud::test
