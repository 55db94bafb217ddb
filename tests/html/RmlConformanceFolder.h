// The engine's conformance documents: where they lie (QX_RML_CONFORMANCE_DIR,
// else the shared folder that lies beside the source tree, as CI lays it out)
// and a file reader over them in which the folder's sheet stands in for every
// "style.rcss" link, as its README says.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestPaths.h"
#include "html/rml/RmlDocument.h"

namespace qx::rml::test {

inline std::filesystem::path ConformanceFolder() {
  if (const char* dir = std::getenv("QX_RML_CONFORMANCE_DIR")) return dir;
  return std::filesystem::path(QX_SOURCE_TREE).parent_path() / "shared" / "conformance" / "rml";
}

// Why the folder cannot be used, empty when the file that shows it is there.
// A missing folder fails the suites that read it: a silent skip would let
// them pass on a machine that never ran them.
inline std::string MissingConformanceFolder(const char* file) {
  const std::filesystem::path folder = ConformanceFolder();
  if (std::filesystem::exists(folder / file)) return {};
  return "no conformance documents at " + folder.string() + " (no " + file +
         "): lay the shared folder beside the source tree or point QX_RML_CONFORMANCE_DIR at them";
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
