// The engine's conformance documents: where they lie (QX_RML_CONFORMANCE_DIR
// or the shared folder) and a file reader over them in which the folder's
// sheet stands in for every "style.rcss" link, as its README says.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "html/rml/RmlDocument.h"

namespace qx::rml::test {

inline std::filesystem::path ConformanceFolder() {
  if (const char* dir = std::getenv("QX_RML_CONFORMANCE_DIR")) return dir;
  return "/work/shared/conformance/rml";
}

inline bool ReadConformanceFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

inline FileReader ConformanceReader(const std::filesystem::path& folder) {
  return [folder](const std::string& path, std::string& out) {
    if (std::filesystem::path(path).filename() == "style.rcss") return ReadConformanceFile(folder / "style.rcss", out);
    return ReadConformanceFile(path, out);
  };
}

}  // namespace qx::rml::test
