// The system menu: button placement per UI style, the classic drawing, the
// clicks that post each choice, and what the choices do (the log-out
// requests themselves are checked against the game link in the net tests).
#include "ui/SystemMenuMsgBox.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/MessageBoxTestSupport.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::msgboxtest {
namespace system_menu_msg_box_test {

class SystemMenuMsgBoxTest : public MessageBoxFixture {
 protected:
  SystemMenuMsgBoxTest() {
    for (int number : {381, 382, 383, 384, 385, 592}) text::SetGlobalText(number, "text " + std::to_string(number));
    GetSystemMenuHooks() = SystemMenuHooks{};
    GetSystemMenuHooks().sendLogOut = [this](uint8_t kind) { logOuts.push_back(kind); };
    GetSystemMenuHooks().heroPkLevel = [this] { return pkLevel; };
    SetHotKeysBlocked(false);
    GetChatLogWindow()->Clear();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~SystemMenuMsgBoxTest() override {
    CNewUISystem::Destroy();
    GetSystemMenuHooks() = SystemMenuHooks{};
    SetHotKeysBlocked(false);
    GetChatLogWindow()->Clear();
  }
  static void SetUiStyle(int style) {
    static int current = 0;
    current = style;
    GetKitNeighbourHooks().hudLook = [] { return current; };
  }
  CSystemMenuMsgBox* RaiseMenu() {
    CSystemMenuMsgBox* box = nullptr;
    EXPECT_TRUE(CreateMessageBox(layout, &box));
    return box;
  }
  // Clicks the button's centre and runs the frames the choice needs.
  void Click(CSystemMenuMsgBox* box, int button) {
    const CNewUIMessageBoxButton& b = box->GetButton(button);
    MoveMouse(b.X() + b.Width() / 2, b.Y() + b.Height() / 2);
    ASSERT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxHandled);
    for (int i = 0; i < 3; ++i) ManagerFrame();
  }

  std::unique_ptr<CSystemMenuMsgBoxLayout> layout;
  std::vector<uint8_t> logOuts;
  int pkLevel = 0;
};

struct PlacementCase {
  std::string name;
  int uiStyle;
  float width, height, leftFromBox;
};

class SystemMenuPlacementTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SystemMenuPlacementTest, FiveButtonsStackInTheCentreWithTheirCaptions) {
  SetUiStyle(GetParam().uiStyle);
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), 192);
  EXPECT_EQ(box->X(), (1024 - 230) / 2);
  const int tops[] = {23, 53, 83, 113, 143};
  const char* captions[] = {"text 381", "text 382", "text 383", "text 385", "text 384"};
  for (int i = 0; i < CSystemMenuMsgBox::kButtonCount; ++i) {
    const CNewUIMessageBoxButton& button = box->GetButton(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(button.Image(), kSystemMenuButtonPicture);
    EXPECT_EQ(button.Kind(), 2);
    EXPECT_FALSE(button.PressShift());
    EXPECT_FLOAT_EQ(button.X(), static_cast<float>(box->X()) + GetParam().leftFromBox);
    EXPECT_FLOAT_EQ(button.Y(), static_cast<float>(box->Y() + tops[i]));
    EXPECT_FLOAT_EQ(button.Width(), GetParam().width);
    EXPECT_FLOAT_EQ(button.Height(), GetParam().height);
    EXPECT_EQ(button.Caption(), captions[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, SystemMenuPlacementTest,
                         ::testing::Values(PlacementCase{"Classic", 0, 108, 29, 61},
                                           PlacementCase{"CompactOne", 1, 100, 26, 65},
                                           PlacementCase{"CompactTwo", 2, 100, 26, 65},
                                           PlacementCase{"Six", 6, 108, 29, 61}),
                         test::CaseName());

TEST_F(SystemMenuMsgBoxTest, TheClassicFrameIsDrawnOnlyOutsideTheCompactSkin) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  EXPECT_TRUE(box->Render());
  std::vector<int32_t> textures;
  for (const kittest::DrawCall& q : draw.Quads()) textures.push_back(q.texture);
  const std::vector<int32_t> frame = {kMsgBoxBackTexture,   kMsgBoxTopTexture,    kMsgBoxMiddleTexture,
                                      kMsgBoxMiddleTexture, kMsgBoxMiddleTexture, kMsgBoxMiddleTexture,
                                      kMsgBoxMiddleTexture, kMsgBoxBottomTexture};
  ASSERT_GE(textures.size(), frame.size());
  EXPECT_EQ(std::vector<int32_t>(textures.begin(), textures.begin() + 8), frame);
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  EXPECT_FLOAT_EQ(quads[0].y, static_cast<float>(box->Y() + 2));
  EXPECT_FLOAT_EQ(quads[0].w, 222);
  EXPECT_FLOAT_EQ(quads[0].h, 182);
  EXPECT_FLOAT_EQ(quads[6].y, static_cast<float>(box->Y() + 67 + 60));
  EXPECT_FLOAT_EQ(quads[7].y, static_cast<float>(box->Y() + 142));
  EXPECT_FLOAT_EQ(quads[7].h, 50);
  for (size_t i = 8; i < textures.size(); ++i) EXPECT_NE(textures[i], kMsgBoxTopTexture);
  EXPECT_EQ(draw.calls.front().kind, "alphatest");
  EXPECT_EQ(draw.calls.back().kind, "opaque");

  Manager().DeleteAllMsgBoxes();
  layout.reset();
  SetUiStyle(1);
  box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  draw.calls.clear();
  box->Render();
  for (const kittest::DrawCall& q : draw.Quads()) {
    EXPECT_NE(q.texture, kMsgBoxBackTexture);
    EXPECT_NE(q.texture, kMsgBoxTopTexture);
    EXPECT_NE(q.texture, kMsgBoxBottomTexture);
  }
}

struct ChoiceCase {
  std::string name;
  int button;
  std::vector<uint8_t> logOuts;
};

class SystemMenuChoiceTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SystemMenuChoiceTest, AClickedChoiceRunsAndTheMenuCloses) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  Click(box, GetParam().button);
  EXPECT_EQ(logOuts, GetParam().logOuts);
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << "one click sound, from the choice";
}

INSTANTIATE_TEST_SUITE_P(Buttons, SystemMenuChoiceTest,
                         ::testing::Values(ChoiceCase{"ExitGame", 0, {0}}, ChoiceCase{"SwitchServer", 1, {2}},
                                           ChoiceCase{"SwitchCharacter", 2, {1}}, ChoiceCase{"Options", 3, {}},
                                           ChoiceCase{"Close", 4, {}}),
                         test::CaseName());

TEST_F(SystemMenuMsgBoxTest, AClickBesideTheButtonsPostsNothing) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  MoveMouse(static_cast<float>(box->X() + 2), static_cast<float>(box->Y() + 2));
  EXPECT_EQ(SystemMenuOnMouseRelease(box, nullptr), kMsgBoxGoOn);
  RecordingBox other;
  EXPECT_EQ(SystemMenuOnMouseRelease(&other, nullptr), kMsgBoxGoOn);
  for (int i = 0; i < 3; ++i) ManagerFrame();
  EXPECT_FALSE(Manager().IsEmpty());
  EXPECT_TRUE(logOuts.empty());
}

struct BlockCase {
  std::string name;
  int pkLevel;
  bool mixOpen;
  int button;
  bool blocked;
  int chatType;  // of the line 592, -1 for none
};

class SystemMenuHotKeyBlockTest : public SystemMenuMsgBoxTest, public ::testing::WithParamInterface<BlockCase> {};

// The block lasts until the reset that follows a log-out, so it goes with a
// log-out that was sent and with nothing else.
TEST_P(SystemMenuHotKeyBlockTest, HotKeysAreBlockedOnlyForASentLogOutOfAPeacefulHero) {
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  if (GetParam().mixOpen) CNewUISystem::GetInstance()->Show(kSystemMenuMixWindowId);
  ASSERT_EQ(CNewUISystem::GetInstance()->IsVisible(kSystemMenuMixWindowId), GetParam().mixOpen);
  pkLevel = GetParam().pkLevel;
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  Click(box, GetParam().button);
  EXPECT_EQ(AreHotKeysBlocked(), GetParam().blocked);
  EXPECT_EQ(logOuts.empty(), GetParam().mixOpen);
  const std::vector<ChatLogLine>& lines = GetChatLogWindow()->Lines();
  if (GetParam().chatType < 0) {
    EXPECT_TRUE(lines.empty());
  } else {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "");
    EXPECT_EQ(lines[0].text, "text 592");
    EXPECT_EQ(lines[0].type, GetParam().chatType);
  }
  EXPECT_TRUE(Manager().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemMenuHotKeyBlockTest,
    ::testing::Values(BlockCase{"PeacefulSwitchCharacter", 0, false, 2, true, -1},
                      BlockCase{"PeacefulExit", 0, false, 0, true, -1},
                      BlockCase{"OutlawSwitchCharacter", 3, false, 2, false, -1},
                      BlockCase{"NoHero", -1, false, 1, false, -1},
                      BlockCase{"MixOpenSwitchCharacter", 0, true, 2, false, TYPE_SYSTEM_MESSAGE},
                      BlockCase{"MixOpenSwitchServer", 0, true, 1, false, TYPE_ERROR_MESSAGE},
                      BlockCase{"MixOpenExit", 0, true, 0, false, TYPE_ERROR_MESSAGE}),
    test::CaseName());

TEST_F(SystemMenuMsgBoxTest, EscapeClosesTheMenu) {
  CSystemMenuMsgBox* box = RaiseMenu();
  ASSERT_NE(box, nullptr);
  PressKeys({27});
  for (int i = 0; i < 3; ++i) ManagerFrame();
  ReleaseKeys({27});
  EXPECT_TRUE(Manager().IsEmpty());
  EXPECT_TRUE(logOuts.empty());
}

}  // namespace system_menu_msg_box_test
}  // namespace qx::ui::msgboxtest
