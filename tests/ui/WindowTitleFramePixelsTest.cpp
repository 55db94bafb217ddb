// The titles of the windows that stretch the sample's frame picture over
// themselves (the old social windows and the collections window) at the
// window sizes players use: stretched over any of their heights, no line of
// the frame and no edge of a band in it runs through or touches a title's
// letters, in the client's own face at that size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapIdsFeatureWindows.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/SampleFramePicture.h"
#include "tests/ui/WindowSizeScale.h"
#include "ui/UIWindowMgr.h"
#include "ui/collections/CollectionsAtlas.h"
#include "ui/collections/NewUICollections.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UIBaseWindow.h"
#include "ui/social/LetterWriteWindow.h"

namespace qx::ui::pixeltest {
namespace window_title_frame_pixels_test {

struct WindowSize {
  const char* name;
  int width, height;
  // The normal font's height in pixels the client makes at that size.
  int fontPx;
};

const WindowSize kSizes[] = {{"at_800x600", 800, 600, 14}, {"at_1024x768", 1024, 768, 18}};

// An old window as the window manager opens it; `tallest` maximises it, to
// the screen's height less the HUD's band, the tallest it grows.
struct OldWindow {
  const char* name;
  int kind;
  const char* title;
  bool tallest = false;
  int height = 0;  // set after opening when not 0 (a resizable window at its least)
};

// The titles carry accents and descenders: the letters' rows run from the
// accent's top to the descender's foot.
const OldWindow kOldWindows[] = {
    {"letter_write", kWindowKindLetterWrite, "Nova carta"},
    {"letter_read", kWindowKindLetterRead, "Carta de Júlia: pedido"},
    {"friend_window", kWindowKindFriend, "Amigos (Ágata)"},
    {"friend_window_maximised", kWindowKindFriend, "Amigos (Ágata)", true},
    {"question", kWindowKindQuestion, "Pergunta"},
    {"notice", kWindowKindNotice, "Aviso"},
    {"text_input", kWindowKindTextInput, "Nome do amigo"},
    {"chat", kWindowKindChat, "Conversa com Júlia"},
    {"chat_at_its_least", kWindowKindChat, "Conversa com Júlia", false, 150},
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.name; }
void PrintTo(const OldWindow& window, std::ostream* out) { *out << window.name; }

constexpr ClassicWindowPixelFixture::Rgb kFrameGold{196, 150, 70};

int Difference(const ClassicWindowPixelFixture::Rgb& a, const ClassicWindowPixelFixture::Rgb& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

class WindowTitleFramePixels : public ClassicWindowPixelFixture {
 protected:
  explicit WindowTitleFramePixels(const WindowSize& size) : ClassicWindowPixelFixture(size.width, size.height), size_(size) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Owns(assets::BITMAP_COLLECTIONS_UI);
    ASSERT_TRUE(LoadSampleFramePicture(folder_.Path()));
    ASSERT_EQ(kittest::SetWindowSizeScale(static_cast<unsigned>(size_.width), static_cast<unsigned>(size_.height)),
              size_.fontPx);
    // The screen in interface units, as the client sets it for the size.
    metrics_ = {static_cast<float>(size_.width) / client::UiScaleX, static_cast<float>(size_.height) / client::UiScaleY};
    // The client's face (Arial, standing in as Liberation Sans) at the size's height.
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("Arial", size_.fontPx));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("Arial", size_.fontPx, 700));
    ASSERT_NE(client::UiFontNormal, nullptr);
    ASSERT_NE(client::UiFontBold, nullptr);
    CUIWindowMgr::Create();
  }
  void ReleaseWindows() override { CUIWindowMgr::Destroy(); }

  int Px(float units) const { return static_cast<int>(units * client::UiScaleY); }
  int PxX(float units) const { return static_cast<int>(units * client::UiScaleX); }

  // The window's area and its title's, in interface units.
  struct Area {
    int x, y, w, h;
  };
  // `drawn` is the window with its title, `bare` the same without it. The
  // title's letters are where the two differ inside the title's area; their
  // rows and one row over and under them hold no row of the frame's gold
  // across the window, and the bare frame keeps one colour down those rows
  // (no band starts or ends in them).
  void ExpectTitleClearOfFrameLines(const std::vector<uint8_t>& drawn, const std::vector<uint8_t>& bare,
                                    const Area& window, const Area& title, const std::string& what) {
    const int top = Px(static_cast<float>(window.y));
    const int left = PxX(static_cast<float>(window.x)), right = PxX(static_cast<float>(window.x + window.w));
    int inkTop = -1, inkBottom = -1;
    for (int y = Px(static_cast<float>(title.y)); y < Px(static_cast<float>(title.y + title.h)); ++y)
      for (int x = PxX(static_cast<float>(title.x)); x < PxX(static_cast<float>(title.x + title.w)); ++x)
        if (Difference(At(drawn, x, y), At(bare, x, y)) >= 60) {
          if (inkTop < 0) inkTop = y;
          inkBottom = y;
        }
    ASSERT_GE(inkTop, 0) << what << ": no title drawn";
    const std::string rows = "the letters' rows " + std::to_string(inkTop - top) + ".." +
                             std::to_string(inkBottom - top) + " from the window's top (" +
                             std::to_string(window.h) + " units high)";
    // The frame's side borders and the title buttons at the right are no band's.
    const int bandLeft = left + PxX(4), bandRight = right - PxX(50);
    const auto bandColour = [&](int y) {
      Rgb sum{0, 0, 0};
      for (int x = bandLeft; x < bandRight; ++x) {
        const Rgb c = At(bare, x, y);
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
      }
      for (int k = 0; k < 3; ++k) sum[k] /= std::max(1, bandRight - bandLeft);
      return sum;
    };
    for (int y = inkTop - 1; y <= inkBottom + 1; ++y) {
      int gold = 0;
      for (int x = left; x < right; ++x) gold += Difference(At(drawn, x, y), kFrameGold) < 60 ? 1 : 0;
      EXPECT_LT(gold, (right - left) / 2) << what << ": a gold line of the frame in row " << y - top << ", " << rows;
      if (y > inkTop - 1) {
        EXPECT_LT(Difference(bandColour(y), bandColour(y - 1)), 24)
            << what << ": a band of the frame ends between rows " << y - 1 - top << " and " << y - top << ", " << rows;
      }
    }
  }

  WindowSize size_;
};

class OldWindowTitleFramePixels : public WindowTitleFramePixels,
                                  public testing::WithParamInterface<std::tuple<WindowSize, OldWindow>> {
 protected:
  OldWindowTitleFramePixels() : WindowTitleFramePixels(std::get<0>(GetParam())) {}
  std::vector<uint8_t> Draw(CUIBaseWindow& window) {
    test::BeginUiFrame();
    window.Render();
    return test::EndUiFrame(size_.width, size_.height);
  }
};

TEST_P(OldWindowTitleFramePixels, NoFrameLineCrossesTheTitlesLetters) {
  const OldWindow& c = std::get<1>(GetParam());
  CUIWindowMgr& manager = *CUIWindowMgr::GetInstance();
  const uint32_t id = manager.AddWindow(c.kind, 40, 60, c.title, 0, kAddWindowNoClashPlacement);
  ASSERT_NE(id, 0u);
  CUIBaseWindow& window = *manager.FindWindow(id);
  if (c.tallest) window.ToggleMaximise();
  if (c.height != 0) {
    window.SetSize(window.GetWidth(), c.height);
    window.Relayout();
  }
  // The question boxes take their title from the game's texts.
  window.SetTitle(c.title);
  const std::vector<uint8_t> drawn = Draw(window);
  Snapshot(drawn, (std::string("title-frame-") + c.name + "-" + size_.name).c_str());
  window.SetTitle("");
  const std::vector<uint8_t> bare = Draw(window);
  const Area area{window.GetX(), window.GetY(), window.GetWidth(), window.GetHeight()};
  // The title's line, drawn 12 units in and 8 down, left of the title buttons.
  const Area title{area.x + 6, area.y, area.w - 50, kWindowTitleBarHeight + 10};
  ExpectTitleClearOfFrameLines(drawn, bare, area, title, c.name);
}

std::string OldWindowCaseName(const testing::TestParamInfo<std::tuple<WindowSize, OldWindow>>& info) {
  return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Windows, OldWindowTitleFramePixels,
                         testing::Combine(testing::ValuesIn(kSizes), testing::ValuesIn(kOldWindows)), OldWindowCaseName);

// The write window's labels stand between boxes the window's own rows put
// close together: the subject's label sits between the recipient's label and
// the letter's text box, whose frame runs under both labels. Its letters keep
// a clear row from the recipient's label and from that frame at each size,
// in the window's own face whatever face the drawing before it left selected
// (the friend window's Carta opens it after the friend window has drawn).
struct FaceLeftSelected {
  const char* name;
  int heightOverFontPx;  // 0: the client's normal face; else a bold face this much higher
};
const FaceLeftSelected kFacesLeftSelected[] = {{"normal_face_left", 0}, {"big_face_left", 10}};
void PrintTo(const FaceLeftSelected& face, std::ostream* out) { *out << face.name; }

class LetterWriteLabelPixels : public WindowTitleFramePixels,
                               public testing::WithParamInterface<std::tuple<WindowSize, FaceLeftSelected>> {
 protected:
  LetterWriteLabelPixels() : WindowTitleFramePixels(std::get<0>(GetParam())) {}
  void TearDown() override {
    text::ClearGlobalTexts();
    WindowTitleFramePixels::TearDown();
  }
  std::vector<uint8_t> Draw(CUIBaseWindow& window) {
    test::BeginUiFrame();
    KitText().SetFontHandle(leftFace_);
    window.Render();
    return test::EndUiFrame(size_.width, size_.height);
  }
  static int Brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }
  // Where the first frame's light letters stand over the second's ground,
  // from the window's left up to x (pixels; top -1 when nowhere).
  struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
  };
  Ink InkOf(const std::vector<uint8_t>& drawn, const std::vector<uint8_t>& bare, const CUIBaseWindow& window, int right) {
    Ink ink;
    for (int y = Px(static_cast<float>(window.GetY())); y < Px(static_cast<float>(window.GetY() + window.GetHeight())); ++y)
      for (int x = PxX(static_cast<float>(window.GetX())); x < PxX(static_cast<float>(right)); ++x)
        if (Brightness(At(drawn, x, y)) - Brightness(At(bare, x, y)) >= 60) {
          if (ink.top < 0) ink.top = y;
          ink.bottom = y;
          ink.left = ink.left < 0 ? x : std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
        }
    return ink;
  }
  const client::UiFont* leftFace_ = nullptr;
};

TEST_P(LetterWriteLabelPixels, TheSubjectLabelKeepsClearOfTheLabelAboveAndTheTextBoxUnder) {
  const FaceLeftSelected& face = std::get<1>(GetParam());
  leftFace_ = face.heightOverFontPx == 0 ? client::UiFontNormal
                                          : MakeFont("Arial", size_.fontPx + face.heightOverFontPx, 700);
  text::SetGlobalText(1000, "Para");
  text::SetGlobalText(1005, "Assunto");
  KitText().SetFontHandle(leftFace_);
  CUIWindowMgr& manager = *CUIWindowMgr::GetInstance();
  const uint32_t id = manager.AddWindow(kWindowKindLetterWrite, 40, 60, "Nova carta", 0, kAddWindowNoClashPlacement);
  ASSERT_NE(id, 0u);
  auto* window = dynamic_cast<social::CUILetterWriteWindow*>(manager.FindWindow(id));
  ASSERT_NE(window, nullptr);
  const std::vector<uint8_t> drawn = Draw(*window);
  Snapshot(drawn, (std::string("letter-write-labels-") + face.name + "-" + size_.name).c_str());
  const int labelsRight = window->Box(1).GetX() - 1;
  text::SetGlobalText(1005, "");
  const Ink subject = InkOf(drawn, Draw(*window), *window, labelsRight);
  text::SetGlobalText(1005, "Assunto");
  text::SetGlobalText(1000, "");
  const Ink recipient = InkOf(drawn, Draw(*window), *window, labelsRight);
  ASSERT_GE(subject.top, 0) << "no subject label drawn";
  ASSERT_GE(recipient.top, 0) << "no recipient label drawn";
  const int subjectTop = subject.top, subjectFoot = subject.bottom, recipientFoot = recipient.bottom;
  // Shown whole, in the client's normal face: as wide as the label is in it.
  KitText().SetFontHandle(client::UiFontNormal);
  const int wide = KitText().GetTextExtentPoint("Assunto").cx;
  EXPECT_LE(std::abs(subject.right + 1 - subject.left - wide), 2)
      << "the subject's label " << subject.right + 1 - subject.left << " pixels wide, " << wide << " in the normal face";
  // Its box starts a few units after it, the wider of the two labels, as
  // measured in that face whatever face the window opened under.
  const int gap = PxX(static_cast<float>(window->Box(1).GetX() - 1)) - (subject.right + 1);
  EXPECT_GE(gap, 1) << "the subject's box's frame over its label";
  EXPECT_LE(gap, PxX(4) + 2) << "the subject's box's frame " << gap << " pixels after its label";
  // The text box's frame is drawn a unit around it.
  const int letterFrameTop = Px(static_cast<float>(window->Box(2).GetY() - 1));
  const int boxTop = Px(static_cast<float>(window->Box(1).GetY()));
  const int boxFoot = Px(static_cast<float>(window->Box(1).GetY() + window->Box(1).GetHeight())) - 1;
  const std::string rows = "the subject's label in rows " + std::to_string(subjectTop) + ".." + std::to_string(subjectFoot) +
                           ", its box in rows " + std::to_string(boxTop) + ".." + std::to_string(boxFoot) +
                           ", the recipient's label ending in row " + std::to_string(recipientFoot) +
                           ", the text box's frame from row " + std::to_string(letterFrameTop);
  // Its letters stand in the middle of its box's rows, within a row.
  EXPECT_LE(std::abs(subjectTop + subjectFoot - boxTop - boxFoot), 2) << rows;
  // Two clear rows part them from the label above and the frame under.
  EXPECT_GT(subjectTop, recipientFoot + 2) << rows;
  EXPECT_LT(subjectFoot, letterFrameTop - 2) << rows;
}

std::string FaceLeftCaseName(const testing::TestParamInfo<std::tuple<WindowSize, FaceLeftSelected>>& info) {
  return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterWriteLabelPixels,
                         testing::Combine(testing::ValuesIn(kSizes), testing::ValuesIn(kFacesLeftSelected)),
                         FaceLeftCaseName);

class CollectionsTitleFramePixels : public WindowTitleFramePixels, public testing::WithParamInterface<WindowSize> {
 protected:
  CollectionsTitleFramePixels() : WindowTitleFramePixels(GetParam()) {}
};

TEST_P(CollectionsTitleFramePixels, NoFrameLineCrossesTheTitlesLetters) {
  collections::CNewUICollections window;
  ASSERT_TRUE(window.Create(&windows_, 100, 80));
  window.Show(true);
  const float x = static_cast<float>(window.X()), y = static_cast<float>(window.Y());
  test::BeginUiFrame();
  window.Render();
  const std::vector<uint8_t> drawn = test::EndUiFrame(size_.width, size_.height);
  Snapshot(drawn, (std::string("title-frame-collections-") + size_.name).c_str());
  // The frame alone, as the window lays it.
  test::BeginUiFrame();
  KitDraw().EnableAlphaTest(true);
  collections::DrawFrameRegion({0, 0, 1104, 944}, x, y, collections::kCollectionsWidth, collections::kCollectionsHeight,
                               {0, 0, 0, 0});
  const std::vector<uint8_t> bare = test::EndUiFrame(size_.width, size_.height);
  const Area area{window.X(), window.Y(), collections::kCollectionsWidth, collections::kCollectionsHeight};
  // The centred title, over the tabs (36 units down) and left of the close mark.
  const Area title{area.x + 60, area.y, area.w - 120, 35};
  ExpectTitleClearOfFrameLines(drawn, bare, area, title, "collections");
}

std::string SizeName(const testing::TestParamInfo<WindowSize>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sizes, CollectionsTitleFramePixels, testing::ValuesIn(kSizes), SizeName);

}  // namespace window_title_frame_pixels_test
}  // namespace qx::ui::pixeltest
