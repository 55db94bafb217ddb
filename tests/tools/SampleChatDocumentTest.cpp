// The sample folder's "Chat" document under the HTML chat, on the HTML host
// and a real GL context, at the 800 x 600 and 1024 x 768 windows: with the
// system lines in their own strip, the strip ends a few pixels above the
// log's top wherever the client rests the log (over the HUD, its foot well
// above the screen's).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "html/ChatPanel.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlPanelCalls.h"
#include "html/RmlSettings.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/sample/SampleHtmlUi.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"

namespace qx::sample {
namespace sample_chat_document_test {

qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x52c3);

struct WindowSize {
  const char* name;
  int width, height;
  float scale;  // pixels per UI unit
};
const WindowSize kSizes[] = {{"at_800x600", 800, 600, 1.0f}, {"at_1024x768", 1024, 768, 1.28f}};
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.name; }

class SampleChatDocument : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    const WindowSize& size = GetParam();
    gl_ = std::make_unique<test::GLTestContext>(size.width, size.height);
    ASSERT_TRUE(gl_->Ready()) << "no OpenGL display";
    WriteSampleHtmlUi(folder_.Path());
    client::data::ClearPathCache();
    qxrml::ForgetPanelSwitches();
    ASSERT_TRUE(qxrml::IsPanelEnabled(qxrml::kChatDocument)) << "the sample folder shows the HTML chat";
    ASSERT_TRUE(qxrml::Initialize(kWindow, size.width, size.height));
  }
  void TearDown() override {
    qxrml::Shutdown();
    qxrml::ForgetPanelSwitches();
  }
  qxrml::ChatPanelServices Services(ui::CNewUIChatInputBox* input) const {
    qxrml::ChatPanelServices s = qxrml::ClientChatPanelServices();
    const WindowSize size = GetParam();
    s.now = [] { return 100000u; };
    s.scale = [size](float& sx, float& sy) { sx = sy = size.scale; };
    s.windowPixels = [size](int& w, int& h) {
      w = size.width;
      h = size.height;
    };
    s.mousePixels = [](float& x, float& y) { x = y = -100.0f; };
    s.fontSettings = [](int& user, int& bonus) {
      user = 0;
      bonus = 0;
    };
    s.inputBox = [input] { return input; };
    s.inputShown = [] { return true; };
    s.rightButtonDown = [] { return false; };
    return s;
  }
  std::unique_ptr<test::GLTestContext> gl_;
  test::TempGameFolder folder_;
};

TEST_P(SampleChatDocument, TheSystemStripStandsAboveTheLogClearOfItsTopLine) {
  // The log as the wide layout rests it over the HUD (nine lines, its foot
  // 429 units down), the system lines hidden from it: the input line then
  // keeps them in their own strip.
  ui::CNewUIChatLogWindow log;
  log.ShowAllTypes();
  log.SetTypeShown(ui::TYPE_SYSTEM_MESSAGE, false);
  log.SetPositionAndLines(0, 429, 9);
  ui::CNewUIObjManager windows;
  ui::CNewUIChatInputBox input;
  ASSERT_TRUE(input.Create(&windows, &log, 0, 450));
  ASSERT_TRUE(input.IsSystemLogSeparate());
  for (int i = 0; i < 12; ++i) log.AddText("Brisa", "linha " + std::to_string(i), ui::TYPE_CHAT_MESSAGE, 0, nullptr);
  log.AddText("", "Você entrou em Vale das Brumas", ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  log.AddText("", "Você recebeu uma carta.", ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
  qxrml::ChatPanel panel(qxrml::HostPanelCalls(), Services(&input));
  for (int frame = 0; frame < 3; ++frame) {
    panel.UpdateChatDocument(log);
    qxrml::RenderContext(qxrml::kChatDocument);
  }
  // The strip's box and the log's, in window pixels.
  float stripX = 0, stripY = 0, stripW = 0, stripH = 0, logX = 0, logY = 0, logW = 0, logH = 0;
  ASSERT_TRUE(qxrml::GetElementPosition(qxrml::kChatDocument, "chat_system_wrap", stripX, stripY)) << "no strip";
  ASSERT_TRUE(qxrml::GetElementSize(qxrml::kChatDocument, "chat_system_wrap", stripW, stripH));
  ASSERT_TRUE(qxrml::GetElementPosition(qxrml::kChatDocument, "chat_log_stack", logX, logY));
  ASSERT_TRUE(qxrml::GetElementSize(qxrml::kChatDocument, "chat_log_stack", logW, logH));
  const std::string shown = qxrml::GetShownText(qxrml::kChatDocument, "chat_system_log");
  EXPECT_NE(shown.find("Você recebeu uma carta."), std::string::npos) << "the strip shows the letter's line: " << shown;
  EXPECT_GT(stripH, 0.0f);
  // The panel sets it to end six pixels over the log's top.
  EXPECT_NEAR(logY - (stripY + stripH), 6.0f, 1.0f)
      << "the strip ends in row " << stripY + stripH << ", the log starts in row " << logY;
  EXPECT_GE(stripY, 0.0f) << "the strip stays on the screen";
}

std::string SizeName(const testing::TestParamInfo<WindowSize>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sizes, SampleChatDocument, testing::ValuesIn(kSizes), SizeName);

}  // namespace sample_chat_document_test
}  // namespace qx::sample
