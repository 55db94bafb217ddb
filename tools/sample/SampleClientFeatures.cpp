/*
 * Reads the features file as lines, sets one key in them and writes the whole file anew, so calls
 * for the same folder must run one after another.
 */
#include "tools/sample/SampleClientFeatures.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "app/IniFile.h"

namespace qx::sample {

void SetSampleClientFeature(const std::filesystem::path& root, const std::string& key, const std::string& value) {
  const std::filesystem::path features = root / "Data" / "Custom" / "ClientFeatures.ini";
  std::vector<std::string> lines;
  {
    std::ifstream in(features, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      // The binary read leaves the \r of a CRLF ending, and the write adds its own; kept, they
      // would pile up.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  lines = clientconfig::SetIniValueInLines(std::move(lines), "ClientFeatures", key, value);
  std::error_code error;
  std::filesystem::create_directories(features.parent_path(), error);
  std::ofstream out(features, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace qx::sample
