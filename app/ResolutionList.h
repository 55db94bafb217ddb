// The table of screen resolutions the Resolution preference selects by number,
// read from "Data\Resolutions.xml", with a built-in 800x600 fallback entry,
// and the interface text sizes the same file offers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client {

// One selectable resolution: its size, base font size and view distances.
struct ResolutionInfo {
  int32_t index = 0;
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  int32_t fontSize = 0;
  float viewFar = 0.0f;
  float viewFarIncrease = 0.0f;
  float widthFar = 0.0f;
  float widthFarIncrease = 0.0f;
  float widthNear = 0.0f;
  float widthNearIncrease = 0.0f;
  // Only the built-in entry carries these; the file does not set them.
  std::array<float, 4> extra{};
};

// Width and height from a name written as width 'x' height; 0 x 0 without an 'x'.
void ParseResolutionName(std::string_view name, int32_t& width, int32_t& height);

class ResolutionTable {
 public:
  static constexpr const char* kFilePath = "Data\\Resolutions.xml";
  static constexpr const char* kDefaultFontName = "Arial Unicode MS";

  // Sets up the built-in entry and reads the file through the data file system.
  ResolutionTable();
  // Sets up the built-in entry and parses the XML text; nothing is read from disk.
  ResolutionTable(const void* xml, size_t size);

  // Reads the file again; false (empty list and font name) when it cannot be loaded.
  bool Load();
  // Replaces the entries with those of the XML text; false when it does not parse.
  bool LoadFromXml(const void* xml, size_t size);

  // The first entry with the index, else the built-in entry.
  const ResolutionInfo& FindByIndex(int index) const;
  ResolutionInfo& FindByIndex(int index);
  // The index of the first entry whose name matches byte for byte, else -1.
  int FindIndexByName(std::string_view name) const;
  // The font face of the file; empty when the file could not be loaded.
  const std::string& FontName() const { return fontName_; }
  // The entries of the file in file order, duplicates kept.
  const std::vector<ResolutionInfo>& Entries() const { return entries_; }
  // The "fontsize" texts of Config/FontSize/size in file order (not parsed).
  const std::vector<std::string>& FontSizes() const { return fontSizes_; }
  const ResolutionInfo& BuiltIn() const { return builtIn_; }

 private:
  void Reset();

  ResolutionInfo builtIn_;
  std::vector<ResolutionInfo> entries_;
  std::vector<std::string> fontSizes_;
  std::string fontName_;
};

}  // namespace qx::client
