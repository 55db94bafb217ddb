// A temporary game folder with the glyph atlas's fonts (the colour emoji face,
// DejaVu Sans as Fonts_all.ttf and the interface face files) and a recording
// page store, so layouts, measures and packing run without GL.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalRenderText.h"
#include "text/GlyphAtlasUploader.h"

namespace qx::text::testing {

inline bool HaveGlyphAtlasFonts() {
  std::error_code error;
  return std::filesystem::is_regular_file("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", error) &&
         std::filesystem::is_regular_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
}

// Pages as plain memory: what a GL page would hold, uploads in order.
class RecordingAtlasUploader final : public IGlyphAtlasUploader {
 public:
  struct Upload {
    uint32_t page;
    int x, y, width, height;
  };
  uint32_t CreatePage(bool colour, int width, int height) override {
    if (failCreate) return 0;
    const uint32_t name = next_++;
    pages[name] = std::vector<uint8_t>(static_cast<size_t>(width) * height * (colour ? 4 : 1), 0);
    return name;
  }
  void UploadGlyph(uint32_t page, bool, int x, int y, int width, int height, const uint8_t*) override {
    uploads.push_back({page, x, y, width, height});
  }
  void DeletePage(uint32_t page) override { pages.erase(page); }

  bool failCreate = false;
  std::map<uint32_t, std::vector<uint8_t>> pages;
  std::vector<Upload> uploads;

 private:
  uint32_t next_ = 1;
};

class GlyphAtlasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveGlyphAtlasFonts()) GTEST_FAIL() << "fonts-noto-color-emoji or fonts-dejavu-core is not installed";
    ASSERT_TRUE(test::CopyGlyphAtlasFonts(folder_.Path()));
    client::data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    if (recording_) SetGlyphAtlasUploader(&uploader_);
  }
  void TearDown() override {
    if (!HaveGlyphAtlasFonts()) return;
    GlobalRenderText::GetInstance().ResetFontInstances(14);
    GlobalRenderText::GetInstance().LoadFontChain(14);
    SetGlyphAtlasUploader(nullptr);
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  bool recording_ = true;
  test::TempGameFolder folder_;
  RecordingAtlasUploader uploader_;
};

}  // namespace qx::text::testing
