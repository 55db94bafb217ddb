/*
 * Checks the helpers that raise standard message boxes, make a box through a layout holder, and
 * tell which personal shop window is open. The box tests go through the process-wide manager,
 * which the fixture releases before and after each test. A test that wants boxes first calls
 * Create with the fixture's window manager; leaving that out is itself a tested case. The shop
 * test uses the window system instead, which the fixture destroys at the end.
 */
#include "ui/kit/MessageBoxHelpers.h"

#include <gtest/gtest.h>

#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"

namespace qx::ui {
namespace messagebox_test {

// A layout of the castle kind: counts its SetLayout calls.
class TestLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  // Does not look at its box, so it succeeds even when none was made.
  bool SetLayout() override {
    ++layouts;
    return true;
  }
  static inline int layouts = 0;
};

class MessageBoxHelpersTest : public ::testing::Test {
 protected:
  MessageBoxHelpersTest() { CNewUIMessageBoxMng::GetInstance().Release(); }
  ~MessageBoxHelpersTest() override {
    // Runs before the member windows_ is destroyed, so the manager lets go of the window manager
    // while that still exists.
    CNewUIMessageBoxMng::GetInstance().Release();
    CNewUISystem::Destroy();
  }
  static CNewUIMessageBoxMng& Manager() { return CNewUIMessageBoxMng::GetInstance(); }
  CNewUIObjManager windows_;
};

int ConfirmedCallback(CNewUIMessageBoxBase*, const sprig::xstreambuf*) { return 1; }

// Under AddressSanitizer a box left behind shows as a leak.
TEST_F(MessageBoxHelpersTest, WithoutAManagerNoBoxIsMadeOrLeft) {
  EXPECT_FALSE(CreateCommonMessageBox("text", 0xFFFFFFFFu));
  EXPECT_FALSE(CreateConfirmMessageBox("text", 0xFFFFFFFFu, 5.0f, ConfirmedCallback));
  EXPECT_EQ(Manager().OwnedCount(), 0u);
  std::unique_ptr<TestLayout> holder;
  CNewUICommonMessageBox* box = reinterpret_cast<CNewUICommonMessageBox*>(1);
  TestLayout::layouts = 0;
  // The result follows the layout's answer, not the box: true comes back with a null box, so a
  // caller must test the pointer as well.
  EXPECT_TRUE(CreateMessageBox(holder, &box));
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(Manager().OwnedCount(), 0u);
}

TEST_F(MessageBoxHelpersTest, StandardBoxesAreHandedOverAndInitialised) {
  Manager().Create(&windows_);
  ASSERT_TRUE(CreateCommonMessageBox("hello", 0xFF00FF00u));
  ASSERT_TRUE(CreateConfirmMessageBox("sure?", 0xFFFFFFFFu, 7.5f, ConfirmedCallback));
  ASSERT_TRUE(CreateConfirmMessageBox("plain", 0xFFFFFFFFu, 1.0f, nullptr));
  ASSERT_EQ(Manager().OpenBoxes().size(), 3u);
  // OpenBoxes lists the boxes oldest first as base pointers; the casts rely on both helpers making
  // this box class.
  auto* common = static_cast<CNewUICommonMessageBox*>(Manager().OpenBoxes()[0]);
  auto* confirm = static_cast<CNewUICommonMessageBox*>(Manager().OpenBoxes()[1]);
  auto* plain = static_cast<CNewUICommonMessageBox*>(Manager().OpenBoxes()[2]);
  EXPECT_EQ(common->GetType(), 0);
  ASSERT_EQ(common->Lines().size(), 1u);
  EXPECT_EQ(common->Lines()[0].text, "hello");
  EXPECT_EQ(common->Width(), 230);
  EXPECT_EQ(common->Height(), 117);
  EXPECT_EQ(confirm->GetType(), 1);
  // The 7.5f passed to the helper does not become the depth.
  EXPECT_FLOAT_EQ(confirm->GetDepth(), 3.0f);
  EXPECT_EQ(confirm->FindCallback(kMsgBoxEventOk), &ConfirmedCallback);
  EXPECT_EQ(plain->FindCallback(kMsgBoxEventOk), &MsgBoxCloseCallback) << "the default OK closes";
}

TEST_F(MessageBoxHelpersTest, LayoutHolderMakesOneBox) {
  Manager().Create(&windows_);
  std::unique_ptr<TestLayout> holder;
  CNewUICommonMessageBox* box = nullptr;
  TestLayout::layouts = 0;
  EXPECT_TRUE(CreateMessageBox(holder, &box));
  EXPECT_NE(box, nullptr);
  // The refused call adds neither a box nor a layout run.
  EXPECT_FALSE(CreateMessageBox(holder, &box));
  EXPECT_EQ(Manager().OwnedCount(), 1u);
  EXPECT_EQ(TestLayout::layouts, 1);
}

TEST_F(MessageBoxHelpersTest, OwnShopWinsOverThePurchaseShop) {
  // No window system exists yet, and the helper answers -1 for that just as it does when neither
  // shop is shown.
  EXPECT_EQ(GetOpenPersonalShopWindow(), -1);
  CNewUISystem::Create();
  CNewUISystem& system = *CNewUISystem::GetInstance();
  EXPECT_EQ(GetOpenPersonalShopWindow(), -1);
  system.GetPurchaseShopInventory()->Show(true);
  EXPECT_EQ(GetOpenPersonalShopWindow(), 2);
  system.GetMyShopInventory()->Show(true);
  // The purchase shop is still shown here, so 1 comes from precedence and not from being the only
  // open window.
  EXPECT_EQ(GetOpenPersonalShopWindow(), 1);
}

}  // namespace messagebox_test
}  // namespace qx::ui
