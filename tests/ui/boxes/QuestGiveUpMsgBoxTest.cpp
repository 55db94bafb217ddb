// The quest book's give-up question over the window system: OK gives up the
// quest chosen in the book (0 when none is chosen) and closes, cancel and
// Esc close without a request.
#include "ui/boxes/QuestGiveUpMsgBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/GamePathResolver.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/QuestDataWriter.h"
#include "ui/MessageBoxManager.h"
#include "ui/MyQuestInfoWindow.h"
#include "ui/QuestMng.h"
#include "ui/NewUISystem.h"
#include "ui/kit/UIControl.h"

namespace qx::ui::kittest {
namespace quest_give_up_box_test {

constexpr uint8_t kQuestHead = 0xF6;
constexpr uint8_t kGiveUpSub = 0x0F;

class QuestGiveUpMsgBoxTest : public ShopWindowFixture {
 protected:
  // The order matters. The book's maker is registered before the windows are set up, so that
  // GetWindow finds the book afterwards. The sample files are written and the path cache cleared
  // before the load, so that no path remembered from an earlier test is used.
  void SetUp() override {
    RegisterMyQuestInfoWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    client::SetXorMask3(test::TestXorMask3());
    test::WriteSampleQuestDataFiles(folder_.Path(), "Por");
    client::data::ClearPathCache();
    CQuestMng::Instance().Reset();
    CQuestMng::Instance().LoadQuestData("Data\\Local\\Por\\QuestWords.bmd");
    text::SetGlobalText(kQuestGiveUpText, "Give the quest up?");
    book_ = dynamic_cast<CNewUIMyQuestInfoWindow*>(System().GetWindow(kMyQuestWindowId));
    ASSERT_NE(book_, nullptr);
    book_->SetPos(400, 0);
    // The sample quest is the one entry in the list, which makes it the first line that
    // ChooseFirstQuest clicks.
    CQuestMng::Instance().SetCurrentQuestList({test::kSampleQuestKey});
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    CQuestMng::Instance().Reset();
    // An empty maker takes the registration back, so later tests do not get this window.
    SetWindowMaker(kMyQuestWindowId, {});
    TearDownShopWindows();
  }
  // A click on the book's first line chooses that quest.
  void ChooseFirstQuest() {
    System().Show(kMyQuestWindowId);
    // The 400 is the book's x from SetUp; the other offsets lead into its first line, at 429 and
    // 61. Moving the book means changing this as well.
    MoveMouse(400 + 9 + 20, 55 + 6);
    // A click is a press followed by a release, and the book has to see both, so its mouse handler
    // runs after each half.
    for (bool down : {true, false}) {
      MouseOwnerControlId = 0;
      client::LeftButtonDown = down ? 1 : 0;
      LeftFrame(down);
      book_->UpdateMouseEvent();
    }
    ASSERT_EQ(book_->GetSelectedQuestKey(), test::kSampleQuestKey);
  }
  static void Escape() { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }

  CNewUIMyQuestInfoWindow* book_ = nullptr;
};

// The sub-code comes first, then the key with its low byte first: quest 0x01020304 gives 0F 04 03
// 02 01.
ChatBytes GiveUpOf(uint32_t quest) {
  return {kGiveUpSub, static_cast<uint8_t>(quest), static_cast<uint8_t>(quest >> 8), static_cast<uint8_t>(quest >> 16),
          static_cast<uint8_t>(quest >> 24)};
}

TEST_F(QuestGiveUpMsgBoxTest, OkGivesUpTheChosenQuestAndCancelOrEscOnlyClose) {
  enum class Answer { kOk, kCancel, kEsc };
  struct Case {
    const char* name;
    bool choose;
    Answer answer;
    bool sends;
  };
  const Case cases[] = {
      {"OK with a chosen quest", true, Answer::kOk, true},
      {"OK with none chosen gives up quest 0", false, Answer::kOk, true},
      {"cancel", true, Answer::kCancel, false},
      {"Esc", true, Answer::kEsc, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The book keeps its selection between cases. Without this, the case with none chosen would
    // send the key chosen before it.
    book_->ClearSelection();
    if (c.choose) {
      ASSERT_NO_FATAL_FAILURE(ChooseFirstQuest());
    }
    ASSERT_TRUE(RaiseQuestGiveUpBox());
    auto* box = Top<CNewUICommonMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), kCommonBoxOkCancel);
    ASSERT_FALSE(box->Lines().empty());
    EXPECT_EQ(box->Lines()[0].text, "Give the quest up?");
    // Requests and sounds from choosing the quest and raising the box are dropped, so what is
    // counted below comes from the answer.
    Sent();
    sounds.Clear();
    switch (c.answer) {
      case Answer::kOk: ClickBoxButton(box->OkButton()); break;
      case Answer::kCancel: ClickBoxButton(box->CancelButton()); break;
      case Answer::kEsc: Escape(); break;
    }
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    std::vector<ChatRequest> giveUps;
    // Other requests may be sent as well; those with the quest head are the ones that matter here.
    for (const ChatRequest& r : Sent())
      if (r.head == kQuestHead) giveUps.push_back(r);
    // Cancel and Esc end here: the box is closed and no quest request has gone out. Their sounds
    // are not checked.
    if (!c.sends) {
      EXPECT_TRUE(giveUps.empty());
      continue;
    }
    ASSERT_EQ(giveUps.size(), 1u);
    EXPECT_EQ(giveUps[0].data, GiveUpOf(c.choose ? test::kSampleQuestKey : 0));
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  }
}

}  // namespace quest_give_up_box_test
}  // namespace qx::ui::kittest
