// Writes the loading screen's step profile: the tag and step count, then a
// line of file reports and a line of milliseconds, each number followed by a
// space.
#pragma once

#include <string>
#include <vector>

namespace qx::test {

inline std::string LoadingProfileText(const std::string& tag, int count, const std::vector<long long>& reports,
                                      const std::vector<long long>& ms) {
  std::string text = tag + " " + std::to_string(count) + "\n";
  for (long long v : reports) text += std::to_string(v) + " ";
  text += "\n";
  for (long long v : ms) text += std::to_string(v) + " ";
  return text + "\n";
}

}  // namespace qx::test
