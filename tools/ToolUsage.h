// The command-line answer every tool of tools/ shares: "--help" (or "-h")
// prints the tool's usage on standard output, an option the tool does not
// know prints its name and the usage on standard error; both end the tool
// with exit code 2 before it writes or reads anything. A word that is not
// an option (a folder, a number) is the tool's own to read.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace qx::tools {

// options: the tool's options that stand alone; valueOptions: those that
// take the next argument as their value (which is then never read as an
// option, so "--time -5" is the tool's to refuse). Returns the exit code
// when the command line was answered here, nothing when the tool goes on.
inline std::optional<int> AnswerUsage(int argc, char** argv, const char* tool, const char* usage,
                                      std::initializer_list<std::string_view> options = {},
                                      std::initializer_list<std::string_view> valueOptions = {}) {
  const auto listed = [](std::initializer_list<std::string_view> names, std::string_view word) {
    for (std::string_view name : names) {
      if (name == word) return true;
    }
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help" || word == "-h") {
      std::fputs(usage, stdout);
      return 2;
    }
    if (listed(valueOptions, word)) {
      ++i;
      continue;
    }
    // "-" alone and negative numbers are words, not options.
    const bool option = word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9');
    if (option && !listed(options, word)) {
      std::fprintf(stderr, "%s: unknown option %s\n", tool, argv[i]);
      std::fputs(usage, stderr);
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace qx::tools
