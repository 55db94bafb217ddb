// The built-in battle-royale document on the real HTML host: it opens
// without a file, takes the texts and the danger class, is drawn into its
// own context (the panel's dark background at the top middle of the target)
// and is hidden again after each draw.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "html/BattleRoyaleDocument.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"

namespace battle_royale_document_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5158);

std::string TextOf(const qx::rml::Element* element) {
  if (element == nullptr) return "<none>";
  std::string text;
  for (int i = 0; i < element->ChildCount(); ++i)
    if (element->Child(i)->IsText()) text += element->Child(i)->Text();
  return text;
}

class BattleRoyaleDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    qx::test::IniWriter config;
    config.Section("RMLUI").Key("Enable", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    std::ifstream face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    folder_.WriteFile("Data/Font/arial unicode ms.ttf",
                      std::vector<uint8_t>(std::istreambuf_iterator<char>(face), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
  }
  void TearDown() override { qxrml::Shutdown(); }

  // One draw of the panel into the cleared target.
  bool Draw(const qx::ui::map::BattleRoyalePanelTexts& texts) {
    target_.BindAndClear(1, 1, 1, 1);
    const bool drew = qxrml::UpdateBattleRoyalePanel(texts, kWidth, kHeight);
    target_.Unbind();
    return drew;
  }

  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::rml::RmlOffscreenTarget target_;
};

TEST_F(BattleRoyaleDocument, ThePanelTakesItsTextsAndDangerIsDrawnAndHiddenAgain) {
  qx::ui::map::BattleRoyalePanelTexts texts{"PARTICIPANTES RESTANTES: 80 / 100", "50 jogadores + 30 bots", false};
  ASSERT_TRUE(Draw(texts));
  const char* doc = qxrml::kBattleRoyaleDocument;
  EXPECT_EQ(TextOf(qxrml::FindElement(doc, "br-main")), texts.main);
  EXPECT_EQ(TextOf(qxrml::FindElement(doc, "br-title")), "ZERIDI ZOVIDU");
  EXPECT_FALSE(qxrml::IsDocumentVisible(doc)) << "hidden again after its draw";
  ASSERT_NE(qxrml::FindElement(doc, "br-panel"), nullptr);
  EXPECT_FALSE(qxrml::FindElement(doc, "br-panel")->HasClass("danger"));

  // The panel's dark blue under the title, in the top middle of the window;
  // the corners stay the cleared white.
  const std::vector<uint8_t> pixels = target_.ReadPixels();
  const auto at = [&](int x, int y) {  // rows top first
    const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  const std::vector<int> inside = at(kWidth / 2 - 150, 12);
  EXPECT_LT(inside[0], 60) << "the panel's background";
  EXPECT_LT(inside[2], 70);
  EXPECT_EQ(at(2, kHeight - 3), (std::vector<int>{255, 255, 255}));

  texts.danger = true;
  texts.detail = "50 jogadores + 30 bots | FORA DA ZONA";
  ASSERT_TRUE(Draw(texts));
  EXPECT_TRUE(qxrml::FindElement(doc, "br-panel")->HasClass("danger"));
  EXPECT_EQ(TextOf(qxrml::FindElement(doc, "br-detail")), texts.detail);
}

}  // namespace battle_royale_document_test
