// A temporary game folder with the fixture fonts (DejaVu, copied from the
// system font folder) in Data\Font, the client log in it, a language service
// and the text layer's settings read fresh; fonts are made on request.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/FontHandle.h"
#include "app/FontRegistry.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/GamePathResolver.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "text/FreeTypeTextBackend.h"
#include "text/LanguageService.h"
#include "text/NumberAnimation.h"
#include "text/TextFontSettings.h"
#include "text/UIRenderText.h"
#include "text/UIRenderTextOriginal.h"

namespace qx::text::testing {

inline constexpr char kDejaVuFolder[] = "/usr/share/fonts/truetype/dejavu";

inline bool HaveFixtureFonts() {
  std::error_code error;
  return std::filesystem::is_regular_file(std::string(kDejaVuFolder) + "/DejaVuSans.ttf", error) &&
         std::filesystem::is_regular_file(std::string(kDejaVuFolder) + "/DejaVuSerif.ttf", error);
}

class ClassicTextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveFixtureFonts()) GTEST_FAIL() << "fonts-dejavu-core is not installed";
    saved_ = {client::UiScaleX, client::UiScaleY, client::WindowPixelWidth, client::WindowPixelHeight};
    client::UiScaleX = 1.0f;
    client::UiScaleY = 1.0f;
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"}) {
      std::filesystem::create_directories(folder_.PathOf("Data/Font"));
      std::filesystem::copy_file(std::string(kDejaVuFolder) + "/" + name, folder_.PathOf(std::string("Data/Font/") + name));
    }
    WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1));
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::ForgetRegisteredFontFiles();
    client::RegisterFontFiles();
    language_ = std::make_unique<CLanguageService>("Por");
    GetFreeTypeTextBackend().ClearFaces();
    GetFreeTypeTextBackend().ClearSymbolFace();
    FreeTypeTextBackend::SetSymbolFontFolder(kDejaVuFolder);
    GetSharedMeasureCache().clear();
    SetMeasureCacheEnabledForTest(1);
    ResetNumberAnimation();
  }
  void TearDown() override {
    if (!HaveFixtureFonts()) return;
    CUIRenderText::GetInstance().Destroy();
    GetFreeTypeTextBackend().ClearFaces();
    GetFreeTypeTextBackend().ClearSymbolFace();
    GetSharedMeasureCache().clear();
    SetMeasureCacheEnabledForTest(-1);
    ResetTextFontSettings();
    ResetNumberAnimation();
    fonts_.clear();
    client::ForgetRegisteredFontFiles();
    language_.reset();
    ClientLogClose();
    client::UiScaleX = saved_.scaleX;
    client::UiScaleY = saved_.scaleY;
    client::WindowPixelWidth = saved_.width;
    client::WindowPixelHeight = saved_.height;
  }

  // A window of the size with a GL context and the OpenGL back-end services,
  // window pixels of that size and the strip texture as the interface data
  // ships it (256 x 32, with alpha). Skips the test without a display.
  void OpenStripWindow(int width, int height) {
    gl_ = std::make_unique<test::GLTestContext>(width, height);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    client::WindowPixelWidth = width;
    client::WindowPixelHeight = height;
    folder_.WriteFile("Data/Interface/FontInput.OZT",
                      test::WrapImage(test::EncodeTga(256, 32, 4, std::vector<uint8_t>(256 * 32 * 4, 0)), 4));
    client::data::ClearPathCache();
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(assets::BITMAP_FONT, "Data\\Interface\\FontInput.tga",
                                                               GL_NEAREST, GL_CLAMP_TO_EDGE));
  }
  // Unloads the strip texture and drops the window.
  void CloseStripWindow() {
    if (gl_ && gl_->Ready()) {
      assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_FONT, true);
      client::graphics::SetGraphicsBackendServices(nullptr);
    }
    gl_.reset();
  }
  bool HasStripWindow() const { return gl_ && gl_->Ready(); }

  // Replaces config.ini and makes the text layer read it again.
  void WriteConfig(const test::IniWriter& ini) {
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    client::data::ClearPathCache();
    ResetTextFontSettings();
  }
  // A font owned by the fixture.
  const client::UiFont* MakeFont(const std::string& face, int height, int weight = 400) {
    client::UiFont* font = client::CreateUiFont(face, height, weight);
    if (font != nullptr) fonts_.emplace_back(font);
    return font;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  struct Saved {
    float scaleX;
    float scaleY;
    unsigned width;
    unsigned height;
  };
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> gl_;
  std::unique_ptr<CLanguageService> language_;
  std::vector<std::unique_ptr<client::UiFont>> fonts_;
  Saved saved_{};
};

}  // namespace qx::text::testing
