// The selection window on a real GL context with the sample pictures and the
// fixture fonts, two characters listed and the second selected: coarse probes
// find the card and the roster panel in their computed rectangles.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "platform/DataFileSystem.h"
#include "scenes/LoadingScene.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "tests/scenes/CharacterSceneTestSupport.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/CharacterScenePictures.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/graphics/UiFrameCapture.h"
#include "text/GlobalRenderText.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "world/CharacterLookup.h"
#include "world/character/ItemAttributes.h"

namespace qx::scenes {
namespace charsel_pixels_test {

using PixelRgb = std::array<int, 3>;

// The fixture sets up the pictures, the fonts, the roster and the window manager on top of a GL
// context. SetUp fills the roster before it creates the windows and selects slot 1 last; DrawFrame
// then sets the window's clock and returns one captured frame, which PixelAt and CountIn turn into
// counts of matching pixels. Much of this is global or singleton state, so TearDown has to undo it
// while the context is still open.
class CharSelMainWinPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be tested again
    // here; the same holds after OpenStripWindow.
    if (IsSkipped()) return;
    ASSERT_TRUE(test::CopyGlyphAtlasFonts(folder_.Path()));
    test::WriteCharacterScenePictures(folder_.Path());
    OpenStripWindow(kShotWidth, kShotHeight);
    if (IsSkipped()) return;
    text::GlobalRenderText::GetInstance().ResetFontInstances(14);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    savedFixed_ = client::UiFontFixed;
    client::UiFontFixed = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kShotWidth, kShotHeight);
    for (const auto& [file, number] : kPictures)
      ASSERT_TRUE(assets::LoadBitmap(file, number, GL_NEAREST, GL_CLAMP_TO_EDGE));
    text::MainTextTable().Replace(488, "Nenhuma");
    ForgetCharSelLogo();  // a logo of an earlier context is gone
    world::ClearCharacters(-1);
    ResetRoster();
    flow_ = std::make_unique<charscenetest::SelectionFlowWindows>();
    // Brenn carries the values the probes rely on: level 400 for a level bar that is gold over its
    // whole length, and class byte 0x20 for the green portrait cell. Only slots 0 and 1 are
    // filled, which gives the probe of row 3 its empty row.
    const struct {
      int slot;
      const char* name;
      int level;
      uint8_t packedClass;
    } listed[] = {{0, "Alda", 120, 0x00}, {1, "Brenn", 400, 0x20}};
    for (const auto& l : listed) {
      SelectCharacter c;
      c.slot = l.slot;
      c.name = l.name;
      c.level = l.level;
      c.packedClass = l.packedClass;
      // Every listed record names all thirteen parts (here all empty), so
      // no option a character of the world left on this record survives,
      // as after a real list; the compact card dresses its gear below.
      c.appearance.fill(0xFF);
      c.hasAppearance = true;
      ASSERT_NE(FillRosterCharacter(c), nullptr);
    }
    CUIMng::GetInstance().ResetState();
    CUIMng::GetInstance().CreateCharacterWindows();
    // The selection changes after the windows were created, and whether enter and delete are
    // enabled depends on it, so the buttons are refreshed once more.
    SelectedCharacterSlot = 1;
    flow_->selection.RefreshSelectionButtons();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a skipped or failed SetUp, hence the test for a window.
    // The manager lets go of the windows before flow_ destroys them, and pictures and glyphs go
    // before CloseStripWindow because their textures belong to that context.
    if (HasStripWindow()) {
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      flow_.reset();
      world::ClearCharacters(-1);
      ResetRoster();
      for (const auto& [file, number] : kPictures) assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
      assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_CVCHAR_UI, true);
      ForgetCharSelLogo();
      client::UiFontFixed = savedFixed_;
      text::MainTextTable().Clear();
      text::GlobalRenderText::GetInstance().ResetFontInstances(14);
      text::CUIRenderText::GetInstance().Destroy();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // The argument is a point on the window's clock, not a step: DrawFrame(99) followed by
  // DrawFrame(100) shows the card one second after its animation began. The input is set before
  // the manager's update and the update comes before the drawing, so the frame shows the state of
  // this very call.
  std::vector<uint8_t> DrawFrame(float seconds) {
    flow_->selection.SetClockForTest(seconds);
    world::MouseFrameInput in;
    in.cursorX = 5;
    in.cursorY = 5;
    world::CInput::GetInstance().Update(in);
    CUIMng::GetInstance().Update(16.0);
    test::BeginUiFrame();
    CUIMng::GetInstance().Render();
    std::vector<uint8_t> frame = test::EndUiFrame(kShotWidth, kShotHeight);
    return frame;
  }
  PixelRgb PixelAt(const std::vector<uint8_t>& frame, float x, float yFromTop) {
    // GL returns rows from the bottom up while the layout counts from the top, so the row is
    // mirrored: x 5, y 5 reads row 714, byte (714 * 1280 + 5) * 4 = 3655700. Fractions are cut
    // off, and the point must lie inside the shot.
    const size_t i =
        (static_cast<size_t>(kShotHeight - 1 - static_cast<int>(yFromTop)) * kShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // Both edges are truncated separately and the far one is excluded: top 10.6 with h 1 covers row
  // 10 alone, and left 4.5 with w 3 covers columns 4 to 6.
  int CountIn(const std::vector<uint8_t>& frame, float left, float top, float w, float h,
              bool (*test)(const PixelRgb&)) {
    int n = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + h); ++y)
      for (int x = static_cast<int>(left); x < static_cast<int>(left + w); ++x) n += test(PixelAt(frame, x, y)) ? 1 : 0;
    return n;
  }

  // One table drives both loading and unloading, so a picture added here is also released.
  // b_create.tga appears twice because it is loaded under two image numbers.
  static constexpr std::pair<const char*, int> kPictures[] = {
      {"Interface\\b_create.tga", kCharSelCreateImage},
      {"Interface\\b_connect.tga", kCharSelEnterImage},
      {"Interface\\b_delete.tga", kCharSelDeleteImage},
      {"Interface\\b_create.tga", kCharSelMenuImage},
      {"Interface\\HUD\\CharacterSelect_I1.tga", kCharSelStripImage},
  };
  std::unique_ptr<charscenetest::SelectionFlowWindows> flow_;
  const int kShotWidth = 1280;
  const int kShotHeight = 720;
  int inputWindow_ = 0;

 private:
  client::UiFont* savedFixed_ = nullptr;
};

// Red must be well above blue and green above blue: 220, 180, 90 passes, while any grey or white
// such as 200, 200, 200 fails, so light text does not count as gold.
bool IsGold(const PixelRgb& c) { return c[0] > 170 && c[1] > 110 && c[2] < c[1] && c[0] > c[2] + 60; }
bool IsLight(const PixelRgb& c) { return c[0] > 150 && c[1] > 150 && c[2] > 140; }
bool IsClassTwoGreen(const PixelRgb& c) { return c[1] > 200 && c[0] < 140 && c[2] < 170; }
bool IsNotBlack(const PixelRgb& c) { return c[0] + c[1] + c[2] > 30; }

bool IsExcellentGreen(const PixelRgb& c) { return c[1] > 180 && c[0] < 170 && c[2] < 190; }
bool IsAncientBlue(const PixelRgb& c) { return c[2] > 180 && c[1] > 150 && c[0] < 150; }

// One GL context for every drawn text: the glyph atlas's scaled fonts keep
// their pages for the run, as the client's one context does.
TEST_F(CharSelMainWinPixelsTest, CardRosterLogoAndCompactCardLandInTheirComputedRectangles) {
  DrawFrame(99.0f);  // the selection starts the card's animation
  const std::vector<uint8_t> frame = DrawFrame(100.0f);
  ui::kittest::WriteFrameSnapshot(frame, kShotWidth, kShotHeight);
  const CCharSelMainWin& win = flow_->selection;
  const CharSelectMetrics& m = win.Metrics();
  ASSERT_FALSE(m.compact);
  ASSERT_FLOAT_EQ(win.Card().A, 1.0f) << "the card settled long before this frame";

  const EquipmentPartList parts = GetEquipmentParts(*GetRosterCharacter(1));
  const SelectedCardLayout card = LayoutSelectedCard(m, 1.0f, &parts);
  const float barH = 4.0f * m.s + 2.0f;
  // The strip is one pixel high; with m.s at 1 the bar height is 6 and the strip lies 2 pixels
  // above levelBarLine. For a card 300 wide, 292 pixels are looked at and more than 280 must be
  // gold, which leaves room for 11 misses.
  EXPECT_GT(CountIn(frame, card.x + 4, card.levelBarLine - barH / 2 + 1, card.width - 8, 1, IsGold),
            static_cast<int>(card.width) - 20)
      << "level 400 fills the whole level bar";
  EXPECT_GT(CountIn(frame, card.x + card.portraitWidth, card.nameLine - 10, 150, 20, IsLight), 30)
      << "the selected character's name";
  EXPECT_GT(CountIn(frame, card.x - 6 * m.s, card.top, card.portraitWidth, card.c, IsClassTwoGreen), 200)
      << "the portrait cell of base class 2";

  const FloatRect row0 = win.GetRosterRowRect(0);
  const FloatRect row1 = win.GetRosterRowRect(1);
  EXPECT_GT(CountIn(frame, row1.x, row1.y + 2, 3 * m.s + 1, row1.h - 4, IsGold), 20) << "the selected row's bar";
  EXPECT_EQ(CountIn(frame, row0.x + 1, row0.y + 2, 2, row0.h - 4, IsGold), 0) << "no bar on the other row";
  EXPECT_GT(CountIn(frame, row0.x + 6 * m.s + 2, row0.y + 6, 40, row0.h - 12, IsNotBlack), 200)
      << "the first row's portrait";
  const FloatRect row3 = win.GetRosterRowRect(3);
  EXPECT_GT(CountIn(frame, row3.x + row3.w / 2 - 60, row3.y + row3.h / 2 - 8, 120, 16, IsNotBlack), 30)
      << "an empty row's invitation to create";
  EXPECT_EQ(CountIn(frame, 700, 300, 40, 40, IsNotBlack), 0) << "the middle of the screen stays clear";

  // A fresh selection starts the card transparent, small and to the left.
  SelectedCharacterSlot = 0;
  // The first frame after a change of slot is the start of the animation, whatever the clock says.
  // The earlier card rectangle is used again: the strip that was almost all gold must now hold
  // none.
  const std::vector<uint8_t> first = DrawFrame(200.0f);
  EXPECT_FLOAT_EQ(win.Card().A, 0.0f);
  EXPECT_EQ(CountIn(first, card.x + 4, card.levelBarLine - barH / 2 + 1, card.width - 8, 1, IsGold), 0);

  // A missing logo: one log line, an empty corner.
  {
    std::filesystem::remove(folder_.PathOf("Data/Engine/HUD/loading/QxVarnel-logo.OZT"));
    // Found paths are remembered and so is the logo; both memories have to go before the window
    // looks for the removed file again.
    client::data::ClearPathCache();
    ForgetCharSelLogo();
    DrawFrame(1.0f);
    DrawFrame(2.0f);
    const std::vector<uint8_t> noLogo = DrawFrame(3.0f);
    const std::string log = folder_.ReadText("QxError.log");
    const std::string line = "[CHARSELREMAKE] logo nao carregada\r\n";
    const size_t firstLine = log.find(line);
    ASSERT_NE(firstLine, std::string::npos) << log;
    EXPECT_EQ(log.find(line, firstLine + 1), std::string::npos) << "one line, not one per frame";
    EXPECT_EQ(CountIn(noLogo, 10, 10, 200, 80, IsGold), 0) << "no logo";
    ForgetCharSelLogo();
  }

  // A compact window (1024 x 768 read from the input state; the GL window stays).
  SelectedCharacterSlot = 1;
  world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), 1024, 768);
  {
    world::CGMItemMng& items = world::CGMItemMng::GetInstance();
    // Item attributes are indexed as group * 512 + number, so 7 * 512 + 2 is entry 3586. The types
    // given to the character below add the same numbers to MODEL_ITEM, so these names belong to
    // that gear.
    std::snprintf(items.GetItemAttribute(0 * 512 + 5).Name, 64, "%s", "Espada Rúnica do Norte Gelado");
    std::snprintf(items.GetItemAttribute(7 * 512 + 2).Name, 64, "%s", "Elmo Antigo");
    world::CHARACTER& c = *GetRosterCharacter(1);
    c.Weapon[0].Type = static_cast<int16_t>(assets::MODEL_ITEM + 5);
    c.Weapon[0].Level = 9;
    c.Weapon[0].ExcellentOption = 0x01;
    c.BodyPart[1].Type = static_cast<int16_t>(assets::MODEL_ITEM + 7 * 512 + 2);
    c.BodyPart[1].AncientOption = 0x01;
    // Slot 1 is selected anew, so its card starts over in this frame and has settled in the one at
    // 300.
    DrawFrame(299.0f);
    const std::vector<uint8_t> compact = DrawFrame(300.0f);
    if (const char* path = std::getenv("QX_UI_SNAPSHOT_COMPACT"))
      ui::kittest::WriteFramePng(compact, kShotWidth, kShotHeight, path);
    const CharSelectMetrics& compactMetrics = flow_->selection.Metrics();
    ASSERT_TRUE(compactMetrics.compact);
    const EquipmentPartList compactParts = GetEquipmentParts(c);
    const SelectedCardLayout compactCard = LayoutSelectedCard(compactMetrics, 1.0f, &compactParts);
    EXPECT_LE(compactCard.width, 270.0f);
    ASSERT_EQ(compactCard.entries.size(), 4u) << "two groups, one worn part each";
    // Each group takes a heading and one part, so entries 1 and 3 are the weapon and the helm;
    // their names are probed from 64 pixels right of the card's edge.
    const float nameX = compactCard.x + 64.0f;
    EXPECT_GT(CountIn(compact, nameX, compactCard.entries[1].line - 6, 120, 12, IsExcellentGreen), 20)
        << "the excellent weapon";
    EXPECT_GT(CountIn(compact, nameX, compactCard.entries[3].line - 6, 80, 12, IsAncientBlue), 20)
        << "the ancient helm";
    EXPECT_GT(CountIn(compact, compactCard.x + compactCard.width - 60, compactCard.entries[1].line - 6, 50, 12, IsGold),
              5)
        << "+9";
    EXPECT_EQ(CountIn(compact, compactCard.x, compactCard.bottom + 16, compactCard.width, 40, IsLight), 0)
        << "no summary when compact";
    items.Clear();
  }
}

TEST_F(CharSelMainWinPixelsTest, LoadingPictureCoversTheWindowUntilSomethingElseIsDrawn) {
  // Cleared so that the step loads the pictures itself, whatever an earlier test left in the flag.
  LoadingImagesLoaded = false;
  CurrentSceneId = kSceneLoading;
  RunLoadingSceneStep();
  EXPECT_EQ(CurrentSceneId, kSceneMainGame);
  // This frame is read straight from the context instead of through BeginUiFrame and EndUiFrame,
  // so the drawing is finished first; the buffer takes 1280 * 720 * 4 = 3686400 bytes.
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kShotWidth) * kShotHeight * 4);
  glReadPixels(0, 0, kShotWidth, kShotHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  if (const char* path = std::getenv("QX_UI_SNAPSHOT_LOADING"))
    ui::kittest::WriteFramePng(frame, kShotWidth, kShotHeight, path);
  // The picture is 800 x 600 stretched to 1280 x 720: its gold band at 540..546 lands near 649..655.
  struct Probe {
    const char* what;
    float x, y;
    bool (*test)(const PixelRgb&);
  };
  // Positions are picture coordinates times 1.6 and 1.2, that is 1280 / 800 and 720 / 600. The
  // band's 543 * 1.2 = 651.6 is cut to row 651, inside the stretched band. Each of the four pieces
  // has a probe of its own, so a missing one is reported by name.
  const Probe probes[] = {
      {"the sky's top left, first piece", 5, 5, [](const PixelRgb& c) { return c[2] > c[0] && c[2] > 40; }},
      {"the moon, second piece", 610 * 1.6f, 150 * 1.2f, [](const PixelRgb& c) { return c[0] > 200 && c[1] > 200; }},
      {"the gold band, third piece", 200 * 1.6f, 543 * 1.2f, IsGold},
      {"the gold band, fourth piece", 700 * 1.6f, 543 * 1.2f, IsGold},
      {"the bottom right corner is covered", 1275, 715, IsNotBlack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(p.test(PixelAt(frame, p.x, p.y))) << p.what;
}

}  // namespace charsel_pixels_test
}  // namespace qx::scenes
