/*
 * Starts a program with fork and execve and keeps its process id until its end has been collected.
 * The constructor returns only once the start is known to have worked or failed; a failure leaves
 * pid_ at -1. An exitCode_ of 0 or more means the child has been reaped, and Signal and the
 * destructor then leave the id alone, since the system may have given it to another process.
 */
#include "tools/writers/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace qx::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals != nullptr) merged[std::string(*entry, static_cast<size_t>(equals - *entry))] = equals + 1;
  }
  // The caller's entries come second so that they replace inherited ones of the same name.
  for (const auto& [key, value] : environment) merged[key] = value;
  std::vector<std::string> envText;
  for (const auto& [key, value] : merged) envText.push_back(key + "=" + value);
  std::vector<char*> envp;
  // Pointers are taken only after envText is complete, because a later push_back could move the
  // strings.
  for (std::string& entry : envText) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::vector<std::string> argText{program};
  argText.insert(argText.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& arg : argText) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The child tells a failed change of folder or start through the pipe,
  // which its program's start closes.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return;
  // Read before the fork: if the parent dies before prctl takes effect, no death signal comes, and
  // the child notices by its changed parent id.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only system calls from here on. The child ends with the test that
    // started it, also when a time limit or a person kills the test.
    close(report[0]);
    int failure = 0;
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
      failure = ESRCH;
    } else if (chdir(folder.c_str()) != 0) {
      failure = errno;
    } else {
      execve(program.c_str(), argv.data(), envp.data());
      failure = errno;
    }
    (void)!write(report[1], &failure, sizeof(failure));
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would never see the end of the pipe
  // after a good start.
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return;
  }
  int failure = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &failure, sizeof(failure));
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // Bytes mean the child reported an error and is exiting, so it is reaped here; zero bytes mean
  // execve closed the pipe.
  if (got > 0) {
    waitpid(pid, nullptr, 0);
    return;
  }
  pid_ = pid;
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && exitCode_ < 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0 && exitCode_ < 0) kill(pid_, signal);
}

bool ChildProcess::WaitFor(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return false;
  if (exitCode_ >= 0) return true;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // A child ended by SIGKILL (9) gives 137. Either form is 0 or more, which marks the child as
      // reaped.
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace qx::test
