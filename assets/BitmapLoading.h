// The loading wrappers through which the interface puts pictures into the
// texture table: the data folder prefix, the loading-screen report and the
// error box on request; plus the light-map reader and the error check box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::assets {

// "Data\" + name (or the name itself when it is a full path), cut to 255
// characters, reported to the loading screen and loaded into the index.
// A failure with reporting shows "LoadBitmap Failed: <path>" and gives false.
bool LoadBitmap(const std::string& name, int32_t index, int filter, int wrap, bool reportFailure = true,
                bool fullPath = false);
// "Data\" + name under an automatic index (shared by name); 30000 on failure.
int32_t LoadBitmapAutoIndex(const std::string& name, int filter, int wrap, bool reportFailure = true);
// One holder of the index less; the texture goes with the last or when forced.
void DeleteBitmap(int32_t index, bool force = false);

// Light maps are 256 x 256 RGB.
inline constexpr int kLightMapSize = 256;
inline constexpr size_t kLightMapFloats = 256 * 256 * 3;

// Reads the wrapped picture "Data\" + name as floats 0..1, bottom row first,
// into out (kLightMapFloats values). A picture of another size is refused
// with a log line; an undecodable one gives false; a missing file ends the
// client with "<file> - Arquivo não encontrado.".
bool LoadImageAsFloatRGB(const std::string& name, std::vector<float>& out);

// With messageOnly an error box (caption "ErrorCheckBox") and false;
// otherwise a yes/no question, true for yes.
bool ShowErrorCheckBox(const std::string& text, bool messageOnly);

}  // namespace qx::assets
