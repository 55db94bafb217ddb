/*
 * Checks a web address and passes it to a replaceable launcher as the argument of xdg-open.
 * OpenWebPage calls the launcher only after IsOpenableWebAddress has accepted the address, so a
 * replacement sees accepted addresses only. The default launcher forks twice and waits just for
 * the short-lived middle process.
 */
#include "platform/WebPageOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/ClientLogWrite.h"

namespace qx::client::platform {

namespace {

// The program runs in a grandchild so that no zombie is left and the caller never waits for the browser.
bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // The pointers borrow the strings of argv, which outlive the fork; each process then has its own
  // copy.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // execvp finds the end of the arguments by this null.
  args.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(args[0], args.data());
      // _exit skips the exit handlers and stream buffers inherited from the client, which would
      // otherwise run or be flushed a second time.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ProgramLauncher& Launcher() {
  static ProgramLauncher launcher = SpawnDetached;
  return launcher;
}

// Only the text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() ||
        std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
      return false;
  }
  return true;
}

}  // namespace

bool IsOpenableWebAddress(const std::string& address) {
  size_t rest = 0;
  if (StartsWithNoCase(address, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(address, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (address.size() <= rest || address[rest] == '/') return false;
  for (const char c : address) {
    // As unsigned, bytes of 0x80 and above are not mistaken for control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  }
  return true;
}

bool OpenWebPage(const std::string& address) {
  if (!IsOpenableWebAddress(address)) {
    ClientLogWrite("Refused to open a web page: not an http or https address.\r\n");
    return false;
  }
  if (!Launcher()({"xdg-open", address})) {
    ClientLogWrite("The desktop opener did not start for a web page.\r\n");
    return false;
  }
  return true;
}

void SetProgramLauncher(ProgramLauncher launcher) {
  Launcher() = launcher ? std::move(launcher) : ProgramLauncher(SpawnDetached);
}

}  // namespace qx::client::platform
