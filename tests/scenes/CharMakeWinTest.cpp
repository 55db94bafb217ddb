// The character creation window: which classes it offers and lets the
// player choose, where it lays them out, the name rules that decide between
// the creation request and its popups, the keys and buttons that close it,
// and where the class preview stands.
#include "scenes/character/CharMakeWin.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/ModelIdsBases.h"
#include "net/LoginFlowState.h"
#include "platform/ClientLogFile.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/SceneCamera.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakePreview.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "ui/BoxDocumentHost.h"
#include "ui/TextInputBox.h"
#include "world/character/CharacterRecords.h"
#include "world/character/CharacterRelease.h"

namespace qx::scenes {
namespace char_make_win_test {

using ClassSet = std::vector<int>;

// Drives the creation window without a screen: simulated mouse, keys and typed names go in, and
// the tests read back the window's state, the popups, the waiting code, the sounds and the
// recorded draw calls. The fixture publishes its own name box, preview character and preview pass
// through globals and then has the character windows made for a chosen set of classes. Tests
// reopen the window through Open, which applies the class gates first. Tables of cases cover the
// gates, the layout, the name rules, the closing keys and the preview's placement, and a recording
// pass keeps what each preview frame would have drawn.
struct RecordedPreview {
  int classByte = -1;
  int modelType = 0;
  float scale = 0;
  std::array<float, 3> position{};
  std::array<float, 3> angles{};
  PreviewViewport view;
  float fieldOfView = 0;
};

// Copies the values at the moment of the call. The same preview character is reused for every
// frame, so keeping a reference would show only its last state.
class RecordingPreviewPass final : public ICharMakePreviewPass {
 public:
  void Render(world::CHARACTER& preview, const PreviewViewport& viewport) override {
    RecordedPreview r;
    r.classByte = preview.Class;
    r.modelType = preview.Object.Type;
    r.scale = preview.Object.Scale;
    for (size_t i = 0; i < 3; ++i) {
      r.position[i] = preview.Object.Position[i];
      r.angles[i] = preview.Object.Angle[i];
    }
    r.view = viewport;
    // Read during the call, because what counts is the camera in force while the preview is drawn.
    r.fieldOfView = GetSceneCamera().fieldOfView;
    frames.push_back(r);
  }
  // One entry per drawn frame; a test that renders several times clears it or looks at the last
  // entry.
  std::vector<RecordedPreview> frames;
};

// A host with the "CharSelect" panel on and a "cc_view" element of the given box.
class PanelHost final : public ui::IBoxDocumentHost {
 public:
  bool IsPanelEnabled(const std::string& panel) override { return panel == "CharSelect"; }
  bool OpenDocumentWithModel(const std::string&, const std::string&, const ui::MessageBoxDocumentModel&,
                             const std::vector<std::string>&, ui::BoxDocumentEventHandler) override {
    return false;
  }
  void ShowDocument(const std::string&, bool) override {}
  bool GetElementBox(const std::string& document, const std::string& id, int& x, int& y, int& w, int& h) override {
    // Any other element is reported as missing, and the output values are left untouched.
    if (document != "CharSelect" || id != "cc_view") return false;
    x = box.x;
    y = box.y;
    w = box.width;
    h = box.height;
    return true;
  }
  void SetElementClass(const std::string&, const std::string&, const std::string&, bool) override {}
  uint32_t GetHtmlPassCount() override { return 0; }
  // Tests change this between renders; GetElementBox hands out the current value.
  PreviewViewport box;
};

class CharMakeFixture : public winkittest::WinKitFixture {
 protected:
  CharMakeFixture() : manager(CUIMng::GetInstance()) {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Has to come before Offer, which builds each new block from this copy.
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    for (int id = 1701; id <= 1709; ++id) text::MainTextTable().Replace(id, "T" + std::to_string(id));
    text::MainTextTable().Replace(1738, "Command");
    // Replaces the short text from the loop above with one that is too long for a single
    // description line; before the loop it would be overwritten.
    text::MainTextTable().Replace(1706, "A knight of the old guard who fights in front of every line and never asks anyone for help or rest");
    nameBox_.InitOnMainWindow(200, 20, 50, 0);
    SetCharMakeNameBox(&nameBox_);
    world::PreviewCharacter = &preview_;
    SetCharMakePreviewPass(&pass);
    SpecialClassCount = 3;
    ClassUnlockFlags = {1, 1, 1, 1};
    network::g_iWaitingCode = 0;
    // Comes last because it makes the windows, and the name box, preview pass and gates are set by
    // then.
    Offer({0, 1, 2, 3, 4, 5, 6});
  }
  ~CharMakeFixture() override {
    // The windows go first, while the name box and the preview pass are still registered.
    manager.ReleaseAll();
    manager.ResetState();
    SetCharMakePreviewPass(nullptr);
    SetCharMakeNameBox(nullptr);
    world::PreviewCharacter = nullptr;
    // A test's panel host is a local object and is already gone by now, so the global pointer to
    // it has to be dropped.
    ui::SetBoxDocumentHost(nullptr);
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
    text::MainTextTable().Clear();
    SpecialClassCount = 0;
    ClassUnlockFlags = {};
    network::g_iWaitingCode = 0;
  }
  // The custom data offers these classes; the character windows are made again.
  void Offer(const ClassSet& classes) {
    // Starts from the saved block rather than the current one, so a second Offer replaces the
    // first instead of adding to it.
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = savedBlock_;
    for (int i = 0; i < kCharClassCount; ++i) block[client::ClientCustomData::kFeatureByteOffset + i] = 0;
    for (int c : classes) block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(c)] = 1;
    client::GetClientCustomData().SetFeatureBlock(block);
    // This releases the old windows, so a reference obtained from Make must not be kept across an
    // Offer.
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateCharacterWindows();
  }
  static CCharMakeWin& Make() {
    return *static_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake));
  }
  // As the selection window opens it.
  void Open() {
    // The gates are applied before the window shows, so changes to the count or the flags made by
    // a test count from this opening on.
    Make().RefreshClasses();
    manager.ShowWin(&Make());
    GetLoginFlowWindows().ResetCharMakeForOpen(0);
    // One frame with the cursor in the corner and no button down gives the controls a neutral
    // starting state.
    Frame(0, 0, false);
    manager.Update(16.0);
  }
  // Presses and releases three pixels inside the target's corner, with an update after each, so
  // the button sees a complete click.
  void Click(const CSprite& target) {
    const int x = static_cast<int>(target.Left()) + 3;
    const int y = static_cast<int>(target.Top()) + 3;
    Frame(x, y, true);
    manager.Update(16.0);
    Frame(x, y, false);
    manager.Update(16.0);
  }
  void PressAndUpdate(int vk) {
    Frame(0, 0, false);
    PressKey(vk);
    manager.Update(16.0);
    // Released after the update, so the key is not still held in the next one.
    ReleaseKey(vk);
  }
  // Translates positions into class numbers: when class 4 is not listed, position 4 belongs to
  // another class.
  ClassSet EnabledClasses() {
    ClassSet out;
    for (size_t p = 0; p < Make().ClassList().size(); ++p)
      if (Make().IsClassButtonEnabled(static_cast<int>(p))) out.push_back(Make().ClassList()[p]);
    return out;
  }
  void TypeName(const std::u16string& name) { nameBox_.SetTextW(name.c_str()); }

  test::TempGameFolder folder_;
  CUIMng& manager;
  RecordingPreviewPass pass;
  ui::CUITextInputBox nameBox_;
  world::CHARACTER preview_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
};

// ---- Classes offered and held back ----

struct ClassGateCase {
  // Becomes part of the test's name through test::CaseName, so within one suite it must be unique
  // and made of letters, digits or underscores.
  std::string name;
  int specialCount;
  std::array<uint8_t, 4> unlockFlags;  // classes 3, 4, 5, 6
  ClassSet enabled;
};

class CharMakeClassGateTest : public CharMakeFixture, public ::testing::WithParamInterface<ClassGateCase> {};

// A held-back class stays in the list and merely has its button disabled. The gates are changed
// after the windows were made, so the expected result depends on Open evaluating them again.
TEST_P(CharMakeClassGateTest, TheCountAndTheServerFlagsHoldClassesBackOnEveryOpening) {
  const ClassGateCase& c = GetParam();
  EXPECT_EQ(Make().ClassList(), (ClassSet{0, 1, 2, 3, 4, 5, 6}));
  SpecialClassCount = c.specialCount;
  ClassUnlockFlags = c.unlockFlags;
  Open();
  EXPECT_EQ(EnabledClasses(), c.enabled);
}

// A class needs both gates. The count releases 6 at one, 3 at two and 4 at three, while the flags
// cover 3, 4, 5 and 6 in that order. In the last case, count 1 holds back 3 and 4, and the zero
// flags hold back 5 and 6, which leaves 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Gates, CharMakeClassGateTest,
    ::testing::Values(ClassGateCase{"CountZeroHoldsBackFourThreeAndSix", 0, {1, 1, 1, 1}, {0, 1, 2, 5}},
                      ClassGateCase{"CountOneReleasesSix", 1, {1, 1, 1, 1}, {0, 1, 2, 5, 6}},
                      ClassGateCase{"CountTwoReleasesThreeToo", 2, {1, 1, 1, 1}, {0, 1, 2, 3, 5, 6}},
                      ClassGateCase{"CountThreeReleasesAll", 3, {1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6}},
                      ClassGateCase{"ACountAboveThreeIsAll", 9, {1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6}},
                      ClassGateCase{"AServerFlagOfZeroHoldsBackWhateverTheCount", 3, {1, 0, 0, 1}, {0, 1, 2, 3, 6}},
                      ClassGateCase{"NoServerFlagsLeaveTheFirstThree", 3, {0, 0, 0, 0}, {0, 1, 2}},
                      ClassGateCase{"CountAndFlagsTogether", 1, {1, 1, 0, 0}, {0, 1, 2}}),
    test::CaseName());

TEST_F(CharMakeFixture, TheCustomDataDecidesWhichClassesAreListedInTheirOrder) {
  // Given out of order on purpose: the list follows the class numbers, so 9 ends up at position 2,
  // and a class that is not offered has position -1.
  Offer({2, 0, 9, 14});
  EXPECT_EQ(Make().ClassList(), (ClassSet{0, 2, 9, 14}));
  EXPECT_EQ(Make().ClassPosition(9), 2);
  EXPECT_EQ(Make().ClassPosition(1), -1);
  // The buttons carry their class's name text.
  text::MainTextTable().Replace(3193, "Nono");
  Offer({0, 9});
  // The text is a pointer and is dereferenced on the next line, so null has to end the test here.
  ASSERT_NE(Make().ClassButton(1).Text(), nullptr);
  EXPECT_EQ(*Make().ClassButton(1).Text(), "Nono");
}

TEST_F(CharMakeFixture, AServerFlagChangeRefreshesTheOpenWindow) {
  Open();
  ASSERT_TRUE(Make().IsClassButtonEnabled(Make().ClassPosition(5)));
  // No RefreshClasses follows: the service call itself has to update the window that is already
  // open.
  GetLoginFlowServices().SetClassUnlockFlags({1, 1, 0, 1});
  EXPECT_FALSE(Make().IsClassButtonEnabled(Make().ClassPosition(5)));
  EXPECT_EQ(ClassUnlockFlags, (std::array<uint8_t, 4>{1, 1, 0, 1}));
  // The character list's count reaches the window through the same services.
  GetLoginFlowServices().SetCreationUnlock(0);
  Open();
  // Both gates act together: the count of 0 takes away 3, 4 and 6, and class 5 is still held back
  // by the flag set above.
  EXPECT_EQ(EnabledClasses(), (ClassSet{0, 1, 2}));
}

// ---- Layout ----

struct LayoutCase {
  std::string name;
  ClassSet classes;
  int chosen;
  // Offsets from the inner frame's corner.
  int statsX, statsY, statsHeight;
  std::vector<std::array<int, 2>> buttons;  // first, fifth (when there is one) and last
};

class CharMakeLayoutTest : public CharMakeFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Offsets are measured from the inner frame, which is centred in the 800 by 600 screen at (173,
// 97).
TEST_P(CharMakeLayoutTest, PlacesTheStatisticsAndTheClassButtonsForTheClassCount) {
  const LayoutCase& c = GetParam();
  Offer(c.classes);
  Open();
  Make().SelectClassButton(Make().ClassPosition(c.chosen));
  // Setting the position it already has makes the window lay itself out again, now with the chosen
  // class's statistics height.
  Make().SetPosition(Make().InnerFrame().X(), Make().InnerFrame().Y());
  const int x = Make().InnerFrame().X();
  const int y = Make().InnerFrame().Y();
  EXPECT_EQ(x, (800 - 454) / 2);
  EXPECT_EQ(y, (600 - 406) / 2);
  EXPECT_EQ(Make().StatsBox().Left() - x, c.statsX);
  EXPECT_EQ(Make().StatsBox().Top() - y, c.statsY);
  EXPECT_EQ(Make().StatsBox().Height(), c.statsHeight);
  const int n = static_cast<int>(c.classes.size());
  // With exactly five classes the fifth button is also the last, so position 4 is probed twice and
  // the case lists its place twice.
  std::vector<int> probes = {0};
  if (n > 4) probes.push_back(4);
  probes.push_back(n - 1);
  ASSERT_EQ(probes.size(), c.buttons.size());
  for (size_t i = 0; i < probes.size(); ++i) {
    const CButton& button = Make().ClassButton(probes[i]);
    EXPECT_EQ(button.Left() - x, c.buttons[i][0]) << "button " << probes[i];
    EXPECT_EQ(button.Top() - y, c.buttons[i][1]) << "button " << probes[i];
  }
  // The fixed controls do not move with the class count.
  EXPECT_EQ(Make().OkButton().Left() - x, 346);
  EXPECT_EQ(Make().OkButton().Top() - y, 325);
  EXPECT_EQ(Make().CancelButton().Left() - x, 400);
  EXPECT_EQ(Make().NameField().Top() - y, 317);
  EXPECT_EQ(Make().DescriptionBox().Top() - y, 355);
}

// Buttons are 26 high and their stack ends at 325. Five classes take 5 * 26 + 11 = 141, so the
// first stands at 184 and the statistics 107 above it, at 77. Twelve take 12 * 26 + 11 = 323 and
// start at 2; the statistics box gets that full height, and the buttons move right by their width
// of 108, from 346 to 454. In that form the 11 pixels count in the box's height but open no gap
// between the buttons.
INSTANTIATE_TEST_SUITE_P(
    Counts, CharMakeLayoutTest,
    ::testing::Values(
        // 3 classes: no gap, stacked from 325 - 3 x 26.
        LayoutCase{"ThreeClassesStackWithoutAGap", {0, 1, 2}, 1, 346, 325 - 78 - 107, 80, {{{346, 247}}, {{346, 299}}}},
        // 5 classes: 11 pixels more before the fifth.
        LayoutCase{"FiveClassesOpenAGapAfterTheFourth",
                   {0, 1, 2, 3, 4},
                   1,
                   346,
                   325 - 141 - 107,
                   80,
                   {{{346, 184}}, {{346, 184 + 104 + 11}}, {{346, 184 + 104 + 11}}}},
        LayoutCase{"ChoosingClassFourGrowsTheStatistics", {0, 1, 2, 3, 4}, 4, 346, 77, 96,
                   {{{346, 184}}, {{346, 299}}, {{346, 299}}}},
        LayoutCase{"EightClassesStillStackInOneColumn",
                   {0, 1, 2, 3, 4, 5, 6, 7},
                   1,
                   346,
                   325 - 219 - 107,
                   80,
                   {{{346, 106}}, {{346, 106 + 104 + 11}}, {{346, 106 + 182 + 11}}}},
        // 12 classes: the statistics become a column as tall as the buttons, the buttons beside it.
        LayoutCase{"ManyClassesStandBesideATallStatisticsColumn",
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                   4,
                   346,
                   325 - 323,
                   323,
                   {{{454, 2}}, {{454, 2 + 104}}, {{454, 2 + 286}}}}),
    test::CaseName());

// ---- Choosing a class ----

TEST_F(CharMakeFixture, ChoosingAClassChecksOnlyItsButtonAndRebuildsThePreview) {
  Open();
  // Drops the sounds of the opening, so the checks below see only those of the choice.
  sounds.Clear();
  EXPECT_EQ(Make().ChosenClass(), 1);
  EXPECT_EQ(Make().ClassButton(1).checked, 1);
  EXPECT_EQ(preview_.Object.Type, assets::MODEL_FACE + 1);

  Make().SelectClassButton(Make().ClassPosition(5));
  EXPECT_EQ(Make().ChosenClass(), 5);
  EXPECT_EQ(preview_.Class, 5);
  EXPECT_EQ(preview_.Object.Type, assets::MODEL_FACE + 5);
  EXPECT_EQ(preview_.Object.Kind, 0);
  for (size_t p = 0; p < Make().ClassList().size(); ++p)
    EXPECT_EQ(Make().ClassButton(static_cast<int>(p)).checked, Make().ClassList()[p] == 5 ? 1 : 0) << p;
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});

  // The chosen class again: no sound, nothing rebuilt.
  preview_.Object.Type = 0;
  Make().SelectClassButton(Make().ClassPosition(5));
  EXPECT_EQ(preview_.Object.Type, 0);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});

  // A held-back class and a position outside the list change nothing.
  ClassUnlockFlags = {1, 1, 1, 0};
  // The flag is changed behind the window's back, so the buttons have to be refreshed before class
  // 6 counts as held back.
  Make().RefreshClasses();
  // Seven classes are listed, so 6 is the last valid position; 7 is the first one past the end and
  // -1 is what an unlisted class yields.
  for (int position : {Make().ClassPosition(6), -1, 7, 15}) Make().SelectClassButton(position);
  EXPECT_EQ(Make().ChosenClass(), 5);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
}

TEST_F(CharMakeFixture, AClickOnAClassButtonChoosesItAndAHeldBackOneDoesNotClick) {
  Open();
  Click(Make().ClassButton(Make().ClassPosition(2)));
  EXPECT_EQ(Make().ChosenClass(), 2);
  // Holds class 4 back while the window is open; the click on it must leave the earlier choice and
  // its check mark alone.
  SpecialClassCount = 0;
  Make().RefreshClasses();
  Click(Make().ClassButton(Make().ClassPosition(4)));
  EXPECT_EQ(Make().ChosenClass(), 2);
  EXPECT_EQ(Make().ClassButton(Make().ClassPosition(2)).checked, 1);
}

TEST_F(CharMakeFixture, TheChosenClassAndItsCheckSurviveClosingAndReopening) {
  Open();
  Make().SelectClassButton(Make().ClassPosition(3));
  manager.HideWin(&Make());
  // Opening resets the window, yet the chosen class has to outlast that reset.
  Open();
  EXPECT_EQ(Make().ChosenClass(), 3);
  EXPECT_EQ(Make().ClassButton(Make().ClassPosition(3)).checked, 1);
}

TEST_F(CharMakeFixture, TheDescriptionIsWrappedIntoTwoLinesOfTheChosenClass) {
  Open();
  // The text has 98 characters and a line holds at most 74, so it cannot fit on one.
  ASSERT_EQ(Make().DescriptionLineCount(), 2);
  EXPECT_LE(Make().DescriptionLine(0).size(), 74u);
  // A search that may only match at position 0, which makes this a test for the beginning of the
  // line.
  EXPECT_EQ(Make().DescriptionLine(0).rfind("A knight", 0), 0u);
  EXPECT_FALSE(Make().DescriptionLine(1).empty());
  Make().SelectClassButton(Make().ClassPosition(0));
  EXPECT_EQ(Make().DescriptionLine(0), "T1705");
}

// ---- The name and the request ----

struct NameCase {
  std::string name;
  std::u16string typed;
  int popup;
};

class CharMakeNameTest : public CharMakeFixture, public ::testing::WithParamInterface<NameCase> {};

// Three things must agree for every name: the popup's code, the waiting code, which turns to 52
// only when a request went out, and the window, which closes only then.
TEST_P(CharMakeNameTest, SendsOnlyANameOfFourToTenLettersOrDigits) {
  const NameCase& c = GetParam();
  Open();
  TypeName(c.typed);
  Make().SubmitCreate();
  EXPECT_TRUE(manager.MsgWin().IsShown());
  EXPECT_EQ(manager.MsgWin().Code(), c.popup);
  const bool sent = c.popup == kPopupCreationSent;
  EXPECT_EQ(network::g_iWaitingCode, sent ? 52 : 0) << "the creation request waits for its answer";
  EXPECT_EQ(Make().IsShown(), !sent) << "a refused name keeps the window open";
}

// Lengths are counted in UTF-8 bytes. Two ideographs and two letters make 3 + 3 + 2 = 8 and pass,
// while four ideographs make 12 and exceed the limit of 10. The three kana make 9, a valid length,
// so that case really reaches the character check.
INSTANTIATE_TEST_SUITE_P(
    Names, CharMakeNameTest,
    ::testing::Values(NameCase{"EmptyIsTooShort", u"", kPopupNameLength},
                      NameCase{"ThreeBytesAreTooShort", u"Ana", kPopupNameLength},
                      NameCase{"FourBytesAreEnough", u"Anna", kPopupCreationSent},
                      NameCase{"TenBytesAreAccepted", u"Halvard123", kPopupCreationSent},
                      NameCase{"ElevenBytesAreTooLong", u"Halvard1234", kPopupNameLength},
                      NameCase{"ASpaceIsRefused", u"Hal vard", kPopupNameCharacter},
                      NameCase{"PunctuationIsRefused", u"Hal.vard", kPopupNameCharacter},
                      NameCase{"AnUnderscoreIsRefused", u"Hal_vard", kPopupNameCharacter},
                      NameCase{"AccentedLettersPass", u"Jo\u00E3oz\u00E9", kPopupCreationSent},
                      NameCase{"IdeographsPass", u"\u4E2D\u6587ab", kPopupCreationSent},
                      // The limit is in bytes of the language's code page (UTF-8 here).
                      NameCase{"FourIdeographsAreTwelveBytes", u"\u4E2D\u6587\u540D\u5B57", kPopupNameLength},
                      NameCase{"KanaIsRefused", u"\u3042\u3044\u3046", kPopupNameCharacter},
                      // The length comes first: a short name with a bad character is a length popup.
                      NameCase{"LengthIsCheckedBeforeTheCharacters", u"a.b", kPopupNameLength}),
    test::CaseName());

TEST_F(CharMakeFixture, WithoutANameBoxTheNameIsEmptyAndNothingIsSent) {
  Open();
  // Removed after the opening, so the window has to cope with a missing box while it is shown.
  SetCharMakeNameBox(nullptr);
  EXPECT_EQ(Make().GetNameInputText(), "");
  EXPECT_FALSE(Make().IsNameInputFocused());
  Make().SubmitCreate();
  EXPECT_EQ(manager.MsgWin().Code(), kPopupNameLength);
  EXPECT_EQ(network::g_iWaitingCode, 0);
}

TEST_F(CharMakeFixture, OpeningFocusesALimitedBoxAndClosingEmptiesIt) {
  Open();
  EXPECT_TRUE(Make().IsNameInputFocused());
  EXPECT_EQ(nameBox_.GetByteLimit(), kNameMaxBytes);
  EXPECT_EQ(nameBox_.GetState(), ui::kTextBoxStateNormal);
  TypeName(u"Halvard");
  EXPECT_EQ(Make().GetNameInputText(), "Halvard");
  // Closing both empties and hides the box, so a name left over from one attempt does not appear
  // in the next.
  manager.HideWin(&Make());
  EXPECT_EQ(Make().GetNameInputText(), "");
  EXPECT_EQ(nameBox_.GetState(), ui::kTextBoxStateHidden);
}

struct CloseCase {
  std::string name;
  int key;  // 0: the cancel button
  bool sends;
};

class CharMakeCloseTest : public CharMakeFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CharMakeCloseTest, EnterSubmitsEscapeAndCancelClose) {
  const CloseCase& c = GetParam();
  Open();
  sounds.Clear();
  // Set to true beforehand, so the false expected after Escape can only come from the window's own
  // handling.
  manager.SetEscapeParity(true);
  TypeName(u"Halvard");
  if (c.key == 0) Click(Make().CancelButton());
  else PressAndUpdate(c.key);
  EXPECT_FALSE(Make().IsShown());
  EXPECT_EQ(network::g_iWaitingCode, c.sends ? 52 : 0);
  EXPECT_EQ(manager.MsgWin().IsShown(), c.sends);
  if (c.key == 27) {
    EXPECT_FALSE(manager.EscapeParity()) << "Escape closing the window does not count for the menu";
  }
  // The sound is checked for the two keys only; the cancel case goes through a mouse click and
  // makes no statement about it.
  if (c.key != 0) {
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, CharMakeCloseTest,
                         ::testing::Values(CloseCase{"EnterSubmits", 13, true}, CloseCase{"EscapeCloses", 27, false},
                                           CloseCase{"CancelCloses", 0, false}),
                         test::CaseName());

TEST_F(CharMakeFixture, KeysAreLeftToAFrameworkTextFieldThatOwnsTheKeyboard) {
  Open();
  // With the keyboard owned elsewhere, Escape must not reach the window, which would otherwise
  // close as in the test above.
  world::CInput::GetInstance().textInputFocus = 1;
  PressAndUpdate(27);
  EXPECT_TRUE(Make().IsShown());
}

// ---- The preview ----

struct PlacementCase {
  std::string name;
  int chosen;
  float scale;
  float dx, dz;
  std::array<float, 3> angles;
};

class CharMakePlacementTest : public CharMakeFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CharMakePlacementTest, StandsTheClassModelInFrontOfTheNarrowCameraWithoutDrifting) {
  const PlacementCase& c = GetParam();
  Offer({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  Open();
  Make().SelectClassButton(Make().ClassPosition(c.chosen));
  // Taken after the choice, since choosing a class sets the preview up anew and gives it the place
  // that the offsets start from.
  const std::array<float, 3> place{preview_.Object.Position[0], preview_.Object.Position[1],
                                   preview_.Object.Position[2]};
  // Recognisable angles: class 6 has to keep 1, 2, 3, while the other cases must replace them with
  // their own.
  preview_.Object.Angle[0] = 1.0f;
  preview_.Object.Angle[1] = 2.0f;
  preview_.Object.Angle[2] = 3.0f;
  // Three frames expose an offset that adds up: for class 2 the shift must still be 4.8 on the
  // last one, not 14.4.
  for (int frame = 0; frame < 3; ++frame) Make().RenderPreview();
  ASSERT_EQ(pass.frames.size(), 3u);
  const RecordedPreview& last = pass.frames.back();
  EXPECT_EQ(last.modelType, assets::MODEL_FACE + c.chosen);
  EXPECT_FLOAT_EQ(last.scale, c.scale);
  // The offsets apply to the place the preview was set up on, never adding up.
  EXPECT_FLOAT_EQ(last.position[0], place[0] + c.dx);
  EXPECT_FLOAT_EQ(last.position[1], place[1]);
  EXPECT_FLOAT_EQ(last.position[2], place[2] + c.dz);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(last.angles[i], c.angles[i]) << i;
  EXPECT_FLOAT_EQ(last.fieldOfView, 10.0f);
  // The camera looks at the preview's own place from 500 units away.
  EXPECT_NEAR(std::abs(GetSceneCamera().position[1] - place[1]), 500.0f, 12.0f);
  EXPECT_EQ(last.view.x, Make().InnerFrame().X());
  EXPECT_EQ(last.view.y, Make().InnerFrame().Y());
  EXPECT_EQ(last.view.width, kCharMakePreviewWidth);
  EXPECT_EQ(last.view.height, kCharMakePreviewHeight);
}

// Scale, shift and angles differ by class, so each row is checked on its own. Class 14 expects the
// same shift and angles as class 12, but at a scale of 9.0 instead of 0.09.
INSTANTIATE_TEST_SUITE_P(
    Classes, CharMakePlacementTest,
    ::testing::Values(PlacementCase{"ClassZeroTurnsLeft", 0, 5.9f, 0, 0, {0, 0, -40}},
                      PlacementCase{"ClassTwoMovesRightAndTiltsForward", 2, 9.1f, 4.8f, 0, {8, 0, 5}},
                      PlacementCase{"ClassThreeRises", 3, 6.0f, 0, 1.8f, {8, 0, -13}},
                      PlacementCase{"ClassSixKeepsItsAngles", 6, 6.0f, 9.8f, -7.5f, {1, 2, 3}},
                      PlacementCase{"ClassTwelveIsScaledDown", 12, 0.09f, 6.8f, 2.8f, {8, 0, -2}},
                      PlacementCase{"ClassFourteenSharesThirteensPlace", 14, 9.0f, 6.8f, 2.8f, {8, 0, -2}}),
    test::CaseName());

TEST_F(CharMakeFixture, WithThePanelOnThePreviewUsesItsElementUnlessItIsTooSmall) {
  PanelHost host;
  // Registered before Open, because the opening decides whether the window's own controls are
  // shown.
  ui::SetBoxDocumentHost(&host);
  Open();
  EXPECT_FALSE(Make().OkButton().IsShown()) << "the panel draws the controls";
  // Each side must be larger than 8: a box of 9 by 9 is used, while a single side of 8 sends the
  // preview back to the window's own rectangle.
  const struct {
    PreviewViewport element;
    bool used;
  } cases[] = {{{30, 40, 300, 260}, true}, {{30, 40, 8, 200}, false}, {{30, 40, 200, 8}, false}, {{1, 2, 9, 9}, true}};
  for (const auto& c : cases) {
    host.box = c.element;
    pass.frames.clear();
    draw.calls.clear();
    Make().RenderControls();
    ASSERT_EQ(pass.frames.size(), 1u);
    const PreviewViewport& view = pass.frames[0].view;
    const PreviewViewport expected =
        c.used ? c.element
               : PreviewViewport{Make().InnerFrame().X(), Make().InnerFrame().Y(), kCharMakePreviewWidth,
                                 kCharMakePreviewHeight};
    EXPECT_EQ(view.x, expected.x);
    EXPECT_EQ(view.width, expected.width);
    EXPECT_EQ(view.height, expected.height);
    EXPECT_TRUE(draw.calls.empty()) << "nothing classic is drawn under the panel";
  }
}

// ---- Drawing ----

TEST_F(CharMakeFixture, DrawsTheClassBacksByStateAndTheStatisticsOfTheChosenClass) {
  // Set before Open, whose refresh turns the count into disabled buttons.
  SpecialClassCount = 0;  // 3, 4 and 6 held back
  Open();
  Make().SelectClassButton(Make().ClassPosition(0));
  // Drops everything recorded during the opening, so the lists hold a single pass of
  // RenderControls.
  draw.calls.clear();
  text.calls.clear();
  Make().RenderControls();
  // Colours of the backs, in button order: the first pair of each button.
  std::vector<std::array<float, 4>> outer;
  const std::vector<ui::kittest::DrawCall>& calls = draw.calls;
  // Each button's back starts with a colour followed by a rectangle of the full 108 by 26.
  // Matching that exact size leaves out the smaller parts drawn over it. The bound is written as i
  // + 1 so that an empty list does not wrap around.
  for (size_t i = 0; i + 1 < calls.size(); ++i)
    if (calls[i].kind == "setcolor" && calls[i + 1].kind == "rect" && calls[i + 1].w == 108.0f &&
        calls[i + 1].h == 26.0f)
      outer.push_back({calls[i].r, calls[i].g, calls[i].b, calls[i].a});
  ASSERT_EQ(outer.size(), 7u);
  const std::array<float, 4> checked{0.63f, 0.78f, 1.0f, 1.0f};
  const std::array<float, 4> heldBack{0.3f, 0.3f, 0.3f, 0.7f};
  const std::array<float, 4> idle{1.0f, 0.8f, 0.1f, 0.35f};
  // One entry per class from 0 to 6: class 0 is chosen, 3, 4 and 6 are held back by the count of
  // 0, and the rest are idle.
  const std::vector<std::array<float, 4>> expected = {checked, idle, idle, heldBack, heldBack, idle, heldBack};
  EXPECT_EQ(outer, expected);

  std::vector<std::string> written;
  for (const ui::kittest::TextCall& call : text.calls) written.push_back(call.text);
  for (const char* value : {"18", "15", "30", "T1701", "T1704", "T1705"})
    EXPECT_NE(std::find(written.begin(), written.end(), value), written.end()) << value;
  // Class 0 has no fifth statistic, so its label must not be written at all.
  EXPECT_EQ(std::find(written.begin(), written.end(), "Command"), written.end());
  EXPECT_EQ(text.font, ui::kKitFontNormal) << "the font goes back to the normal one";

  SpecialClassCount = 3;
  // Without this refresh class 4 would still be held back and the choice on the next line would be
  // ignored.
  Make().RefreshClasses();
  Make().SelectClassButton(Make().ClassPosition(4));
  text.calls.clear();
  Make().RenderControls();
  bool commandRow = false;
  // The fifth row starts 78 below the top of the statistics box. It has room there only because
  // class 4 raises the box's height from 80 to 96.
  for (const ui::kittest::TextCall& call : text.calls)
    if (call.text == "Command") commandRow = call.y == static_cast<int>(Make().StatsBox().Top() + 78);
  EXPECT_TRUE(commandRow) << "class four shows its fifth statistic";
}

}  // namespace char_make_win_test
}  // namespace qx::scenes
