#include "tools/sample/SampleCollectionsAndSoul.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/IniFile.h"
#include "tools/writers/CollectionsAndSoulPictureWriter.h"

namespace qx::sample {

void WriteSampleCollectionsAndSoul(const std::filesystem::path& root) {
  test::WriteCollectionsAndSoulPictures(root);
  // The switch joins the features file the character sheet's writer made.
  const std::filesystem::path features = root / "Data" / "Custom" / "ClientFeatures.ini";
  std::vector<std::string> lines;
  {
    std::ifstream in(features, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  lines = clientconfig::SetIniValueInLines(std::move(lines), "ClientFeatures", "SoulSystem", "1");
  std::error_code error;
  std::filesystem::create_directories(features.parent_path(), error);
  std::ofstream out(features, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace qx::sample
