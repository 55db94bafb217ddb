// Runs a program as a child process in a given folder, for tests that start
// the real client: wait with a time limit, send signals, read the exit code.
// The child is killed when the thread that started it ends, so a test
// process that is killed leaves no client, server or display running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace qx::test {

class ChildProcess {
 public:
  // Starts program with the arguments in folder; extra environment entries
  // are added to (or replace) the test's own.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               const std::map<std::string, std::string>& environment = {});
  // Kills the child when it still runs.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The child's process id, or -1 when it did not start.
  pid_t Pid() const { return pid_; }
  void Signal(int signal);
  // Waits up to limit; true when the child ended (its code is then in ExitCode).
  bool WaitFor(std::chrono::milliseconds limit);
  // The exit code, or 128 + signal when a signal ended it; -1 while running.
  int ExitCode() const { return exitCode_; }

 private:
  pid_t pid_ = -1;
  int exitCode_ = -1;
};

}  // namespace qx::test
