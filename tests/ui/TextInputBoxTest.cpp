#include "ui/TextInputBox.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ClientWindowContext.h"

namespace qx::ui {
namespace {

int g_parentTag = 0;
qx::client::platform::NativeWindowHandle const kParent = &g_parentTag;

class TextInputBoxTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScale_[0] = qx::client::UiScaleX;
    savedScale_[1] = qx::client::UiScaleY;
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    box_.Init(kParent, 200, 20, 300, 0);
    box_.SetState(0);
  }
  void TearDown() override {
    qx::client::UiScaleX = savedScale_[0];
    qx::client::UiScaleY = savedScale_[1];
  }

  std::u16string Wide() const {
    char16_t buffer[512];
    box_.GetTextW(buffer, 512);
    return buffer;
  }
  std::string Narrow(int count = 256) const {
    char buffer[512] = "untouched";
    box_.GetText(buffer, count);
    return buffer;
  }

  CUITextInputBox box_;
  float savedScale_[2] = {};
};

TEST_F(TextInputBoxTextTest, SetTextTakesAtMost255WideCharacters) {
  box_.SetText("start");
  box_.SetText(std::string(256, 'x').c_str());
  EXPECT_EQ(Wide(), u"start");
  box_.SetText(std::string(255, 'y').c_str());
  EXPECT_EQ(Wide(), std::u16string(255, u'y'));
  // Two bytes but one wide character each: the limit counts characters.
  std::string accented;
  for (int i = 0; i < 255; ++i) accented += "\xC3\xA3";
  box_.SetText(accented.c_str());
  EXPECT_EQ(Wide(), std::u16string(255, u'\u00E3'));
  box_.SetText(nullptr);
  EXPECT_EQ(Wide(), u"");
}

TEST_F(TextInputBoxTextTest, GetTextFoldsFullWidthFormsAndTruncates) {
  box_.SetTextW(u"\uFF21\uFF22\uFF23\uFF11\uFF12");
  EXPECT_EQ(Narrow(), "ABC12");
  EXPECT_EQ(Narrow(3), "AB");
  box_.SetTextW(u"a\u3000b");
  EXPECT_EQ(Narrow(), "a b");
  box_.SetTextW(u"a\u00E7\u00E3o");
  EXPECT_EQ(Narrow(), "a\xC3\xA7\xC3\xA3o");
  // No room for anything: the buffer is left alone.
  EXPECT_EQ(Narrow(0), "untouched");
  box_.GetText(nullptr, 10);
  box_.SetTextW(u"");
  EXPECT_EQ(Narrow(), "");
}

TEST_F(TextInputBoxTextTest, GetTextAsIntReadsTheLeadingNumber) {
  const struct {
    std::u16string text;
    int value;
  } cases[] = {
      {u"123", 123},           {u"  -42x", -42},     {u"+7", 7},
      {u"abc", 0},             {u"", 0},             {u"\uFF11\uFF12", 12},
      {u"99999999999", 2147483647}, {u"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    box_.SetTextW(c.text.c_str());
    EXPECT_EQ(box_.GetTextAsInt(), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(TextInputBoxFieldsTest, PlaceholderByteLimitAndMouseOver) {
  CUITextInputBox box;
  EXPECT_EQ(box.PlaceholderText(), "");
  box.SetPlaceholderText("Type here");
  EXPECT_EQ(box.PlaceholderText(), "Type here");
  box.SetPlaceholderText(nullptr);
  EXPECT_EQ(box.PlaceholderText(), "");

  EXPECT_EQ(box.GetByteLimit(), 255);
  box.SetByteLimit(300);
  EXPECT_EQ(box.GetByteLimit(), 44);

  // The constructor places the box at (193, 422), 100 × 100.
  EXPECT_TRUE(box.IsMouseOver(193, 422));
  EXPECT_TRUE(box.IsMouseOver(292, 521));
  EXPECT_FALSE(box.IsMouseOver(293, 450));
  EXPECT_FALSE(box.IsMouseOver(200, 421));
}

}  // namespace
}  // namespace qx::ui
