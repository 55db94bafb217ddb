/*
 * Writes files into the staging folder, quotes and splits command lines, starts processes and
 * keeps a relaunch counter in the environment. Both file writers open a SafeTarget and give
 * WriteStagedBytes its folder descriptor, so names are resolved in a folder that is already open.
 * LaunchProcess splits its text with SplitCommandLineArguments, the inverse of
 * QuoteCommandLineArgument, so those two must change together. The child inherits this
 * environment, so StoreRelaunchCount has to run before LaunchProcess for the child to see the
 * count.
 */
#include "updater/UpdateStaging.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "updater/UpdateFiles.h"

// POSIX leaves this declaration to the program.
extern char** environ;

namespace qx::updater {

namespace {

constexpr size_t kStagingWriteBlock = 65536;
constexpr size_t kLongestRelaunchText = 15;

// Writes all of the bytes in pieces of at most 64 KiB; a piece that writes nothing fails.
bool WriteAllTo(int fd, const uint8_t* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    // A write may take fewer bytes than asked, so the next piece starts at what was really
    // written.
    const ssize_t put = ::write(fd, bytes + done, std::min(kStagingWriteBlock, size - done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool WriteStagedBytes(const SafeTarget& target, const std::string& name, const uint8_t* bytes, size_t size,
                      mode_t mode) {
  // O_NOFOLLOW makes the open fail when the name is a symbolic link.
  const int fd = ::openat(target.Folder(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return false;
  // The mode given to openat is cut by the umask and ignored for an existing file, so it is set
  // again here.
  bool written = WriteAllTo(fd, bytes, size) && ::fchmod(fd, mode) == 0;
  // The sync and the close stand left of their &&, so they run after a failed write too and the
  // descriptor is not leaked.
  written = ::fsync(fd) == 0 && written;
  return ::close(fd) == 0 && written;
}

}  // namespace

bool WriteStagingFile(const std::string& base, const std::string& name, const std::vector<uint8_t>& bytes) {
  SafeTarget target;
  if (!target.Open(base, std::string(kStagingFolder) + "\\" + name, true)) return false;
  return WriteStagedBytes(target, target.Name(), bytes.data(), bytes.size(), 0644);
}

bool CopyExecutableToStaging(const std::string& base, const std::string& name, const std::string& source) {
  std::vector<uint8_t> bytes;
  SafeTarget target;
  if (source.empty() || !ReadWholeFile(source, bytes, 268435456) ||
      !target.Open(base, std::string(kStagingFolder) + "\\" + name, true)) {
    return false;
  }
  // Written beside the old copy and renamed over it: a helper of an earlier
  // hand-over that still runs keeps its own file.
  const std::string partName = target.Name() + ".part";
  if (!WriteStagedBytes(target, partName, bytes.data(), bytes.size(), 0755)) return false;
  if (::renameat(target.Folder(), partName.c_str(), target.Folder(), target.Name().c_str()) != 0) {
    ::unlinkat(target.Folder(), partName.c_str(), 0);
    return false;
  }
  // The earlier sync covers the file's content; the rename is an entry of the folder and needs its
  // own.
  return ::fsync(target.Folder()) == 0;
}

// Backslashes are held back until the next character shows whether they stand before a quote.
std::string QuoteCommandLineArgument(const std::string& argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // Doubled, plus one to escape the quote: one backslash and a quote become three backslashes
      // and a quote.
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::vector<std::string> SplitCommandLineArguments(const std::string& text) {
  std::vector<std::string> arguments;
  size_t at = 0;
  while (true) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= text.size()) break;
    // Pushed even when it stays empty, so a bare "" in the text gives an empty argument.
    std::string argument;
    bool quoted = false;
    while (at < text.size() && (quoted || (text[at] != ' ' && text[at] != '\t'))) {
      size_t backslashes = 0;
      while (at < text.size() && text[at] == '\\') {
        ++backslashes;
        ++at;
      }
      if (at < text.size() && text[at] == '"') {
        // Before a quote, each pair stands for one backslash. Two and a quote give one backslash
        // and switch quoting; three and a quote give one backslash and a literal quote.
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';
        } else if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
          argument += '"';  // "" inside quotes stands for one quote
          ++at;
        } else {
          quoted = !quoted;
        }
        ++at;
        continue;
      }
      argument.append(backslashes, '\\');
      if (at < text.size() && (quoted || (text[at] != ' ' && text[at] != '\t'))) argument += text[at++];
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

bool LaunchProcess(const std::string& application, const std::string& argumentText, const std::string& folder) {
  std::vector<std::string> arguments = SplitCommandLineArguments(argumentText);
  arguments.insert(arguments.begin(), application);
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which must not change from here until the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  bool prepared = true;
  // The folder changes in the child only; this process keeps its own.
  if (!folder.empty()) prepared = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0;
  pid_t child = -1;
  // True means only that the process started; nothing here waits for it.
  const bool started =
      prepared && posix_spawn(&child, application.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

long ReadRelaunchCount() {
  const char* value = std::getenv(kRelaunchVariable);
  // The length limit also keeps the sum below within a 64-bit long.
  if (value == nullptr || std::strlen(value) > kLongestRelaunchText) return 0;
  size_t at = 0;
  const bool negative = value[0] == '-';
  if (value[0] == '-' || value[0] == '+') at = 1;
  long count = 0;
  while (value[at] >= '0' && value[at] <= '9') count = count * 10 + (value[at++] - '0');
  // "-3x" gives -3 and "abc" gives 0.
  return negative ? -count : count;
}

void StoreRelaunchCount(long count) { ::setenv(kRelaunchVariable, std::to_string(count).c_str(), 1); }

std::vector<std::string> OwnCommandLineArguments() {
  // The kernel ends each argument with a null byte, so reading up to nulls keeps spaces and empty
  // arguments intact.
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> arguments;
  std::string argument;
  while (std::getline(file, argument, '\0')) arguments.push_back(argument);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

}  // namespace qx::updater
