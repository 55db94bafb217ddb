/*
 * Writes the script windows' files in one pass: the Lua texts, an HTML page, two pictures and a
 * switch in an INI file. The texts come from the writers' functions, while the pictures are drawn
 * here pixel by pixel, encoded as TGA and wrapped with the OZT prefix. Scripts, page and pictures
 * replace what stood there, but the INI file is read, changed and written back, because it also
 * holds another writer's settings.
 */
#include "tools/sample/SampleScriptWindows.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/IniFile.h"
#include "tools/writers/HeroPanelScriptText.h"
#include "tools/writers/SettingsScriptTexts.h"
#include "tools/writers/SystemFaceScriptTexts.h"
#include "tools/writers/WindowScriptTexts.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

// Makes the parent folder first, as an ofstream does not create one. The error_code overload keeps
// a failed creation from throwing; the stream then fails to open and the write does nothing.
// Binary mode keeps bytes equal to a newline from being translated.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A header strip: deep red fading to gold, top to bottom.
std::vector<uint8_t> HeaderPixels(int width, int height) {
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width * height * 4));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // t runs from 0 in the top row to 255 in the bottom one, so height must be at least 2. With
      // 24 rows, row 0 gives 120, 20, 20, row 12 has t = 133 and gives 186, 86, 20, and row 23
      // gives 247, 147, 20. Halving t keeps the sums within a byte.
      const int t = y * 255 / (height - 1);
      pixels.insert(pixels.end(), {static_cast<uint8_t>(120 + t / 2), static_cast<uint8_t>(20 + t / 2),
                                   static_cast<uint8_t>(20), 255});
    }
  return pixels;
}

// The close button's three frames (normal, over, pressed), 14 x 14 each.
std::vector<uint8_t> ClosePixels() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 14; ++x) {
      // The frames are stacked downwards, so y / 14 picks the frame and y % 14 the row inside it.
      // For y = 20 that is frame 1, row 6: the cross covers x = 6 and x = 7, and the other pixels
      // take the shade 140. The three frames' shades are 90, 140 and 190.
      const int frame = y / 14, fy = y % 14;
      const bool cross = x == fy || x == 13 - fy;
      const uint8_t shade = static_cast<uint8_t>(90 + frame * 50);
      pixels.insert(pixels.end(), {cross ? uint8_t{255} : shade, cross ? uint8_t{240} : uint8_t{30},
                                   cross ? uint8_t{200} : uint8_t{30}, 255});
    }
  return pixels;
}

}  // namespace

void WriteSampleScriptWindows(const std::filesystem::path& root) {
  std::error_code error;
  const std::filesystem::path scripts = root / "Data" / "Lua" / "Windows";
  // Needed before the scripts are opened. The streams below are temporaries, so each script is
  // flushed and closed at the end of its own statement.
  std::filesystem::create_directories(scripts, error);
  std::ofstream(scripts / "skin.lua", std::ios::binary | std::ios::trunc) << test::SampleSkinScriptText();
  std::ofstream(scripts / "guia.lua", std::ios::binary | std::ios::trunc) << test::SampleGuideScriptText();
  std::ofstream(scripts / "jewelbank.lua", std::ios::binary | std::ios::trunc) << test::SampleJewelBankScriptText();
  std::ofstream(scripts / "ranking.lua", std::ios::binary | std::ios::trunc) << test::SampleRankingScriptText();
  std::ofstream(scripts / "eventos.lua", std::ios::binary | std::ios::trunc) << test::SampleEventTimerScriptText();
  std::ofstream(scripts / "guilda.lua", std::ios::binary | std::ios::trunc) << test::SampleGuildScriptText();
  std::ofstream(scripts / "posproc.lua", std::ios::binary | std::ios::trunc) << test::SamplePostProcessScriptText();
  std::ofstream(scripts / "painel.lua", std::ios::binary | std::ios::trunc) << test::SampleNoticeBoardScriptText();
  std::ofstream(scripts / "heroi.lua", std::ios::binary | std::ios::trunc) << test::SampleHeroPanelScriptText();
  std::ofstream(scripts / "catalogo.lua", std::ios::binary | std::ios::trunc) << test::SampleItemCatalogueScriptText();
  std::ofstream(scripts / "graficos.lua", std::ios::binary | std::ios::trunc) << test::SampleGraphicsSettingsScriptText();
  std::ofstream(scripts / "diarias.lua", std::ios::binary | std::ios::trunc) << test::SampleDailyListScriptText();
  std::ofstream(scripts / "conversa.lua", std::ios::binary | std::ios::trunc) << test::SampleNpcTalkScriptText();
  std::ofstream(scripts / "almas.lua", std::ios::binary | std::ios::trunc) << test::SampleSoulPointsScriptText();
  std::ofstream(scripts / "mestre.lua", std::ios::binary | std::ios::trunc) << test::SampleMasterTreeScriptText();
  const std::filesystem::path pages = root / "Data" / "Lua" / "html" / "painel";
  std::filesystem::create_directories(pages, error);
  std::ofstream(pages / "index.html", std::ios::binary | std::ios::trunc) << test::SampleNoticeBoardPageText();
  const std::filesystem::path pictures = root / "Data" / "Interface" / "ScriptWindows";
  // The width, height and channel count given to EncodeTga must match the pixels made: 64 x 24
  // here and 14 x 42 below, with four bytes a pixel.
  WriteBytes(pictures / "header.ozt", test::WrapImage(test::EncodeTga(64, 24, 4, HeaderPixels(64, 24)), test::kOztPrefix));
  WriteBytes(pictures / "close.ozt", test::WrapImage(test::EncodeTga(14, 42, 4, ClosePixels()), test::kOztPrefix));
  // The switch joins the features file the character sheet's writer made.
  const std::filesystem::path features = root / "Data" / "Custom" / "ClientFeatures.ini";
  std::vector<std::string> lines;
  {
    // The inner block closes the input before the same path is opened again with trunc. If the
    // file does not exist, the loop reads nothing and lines stays empty.
    std::ifstream in(features, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      // getline takes off the \n but leaves the \r of a Windows line end; kept, it would be
      // doubled when the lines go out with \r\n.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  lines = clientconfig::SetIniValueInLines(std::move(lines), "ClientFeatures", "ScriptDebugLog", "1");
  std::filesystem::create_directories(features.parent_path(), error);
  std::ofstream out(features, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace qx::sample
