// What opens last is on top and takes the input: an open box lies above the
// windows of every layer (the script windows' 11.5, the options' 12.0) while
// the box manager keeps its own 10.7, is drawn after them and hears the
// mouse and the keys before them; with the box gone the layers rule again.
#include <gtest/gtest.h>

#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/NewUIManager.h"

namespace qx::ui::msgboxtest {
namespace box_z_order_test {

using Log = std::vector<std::string>;
using windowtest::FakeWindow;

class BoxZOrderTest : public MessageBoxFixture {
 protected:
  BoxZOrderTest() {
    windows.AddUIObj(95, &script);
    windows.AddUIObj(35, &options);
  }
  void SetUp() override {
    MessageBoxFixture::SetUp();
    CreateManager();
  }
  // The box covers (412, 308)..(612, 408) on 1024 x 768; the script window
  // lies under it.
  RecordingBox* OpenBox() {
    RecordingBox* box = Raise("box");
    box->Create(0, 0, 200, 100, 3.0f);
    return box;
  }
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }

  Log log;
  FakeWindow script{log, "script", 11.5f, 11.0f};
  FakeWindow options{log, "options", 12.0f, 12.0f};
};

TEST_F(BoxZOrderTest, AnOpenBoxIsDrawnAfterEveryLayerAndHearsTheInputFirst) {
  RecordingBox* box = OpenBox();
  box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventLeftPress);
  box->AddCallback(RecordAndAnswer<0>, kMsgBoxEventEnter);
  // The raised manager is left out of the windows' pass and drawn on its own after it.
  windows.Render();
  EXPECT_EQ(Take(), (Log{"script.render", "options.render"}));
  EXPECT_EQ(box->renders, 0);
  windows.RenderRaised();
  EXPECT_EQ(box->renders, 1);

  // A press on the box over the script window is the box's: no window under it hears it.
  MoveMouse(450, 350);
  windows.UpdateMouseEvent();
  Take();
  client::LeftButtonPressed = 1;
  client::LeftButtonDown = 1;
  EXPECT_FALSE(windows.UpdateMouseEvent());
  client::LeftButtonPressed = 0;
  client::LeftButtonDown = 0;
  EXPECT_EQ(windows.GetActiveMouseUIObj(), &Manager());
  EXPECT_EQ(Take(), Log{}) << "the windows under the box heard the press";
  PressKeys({13});
  EXPECT_FALSE(windows.UpdateKeyEvent());
  ReleaseKeys({13});
  EXPECT_EQ(Take(), Log{}) << "Enter is the box's before the options' and the scripts' keys";
  Manager().Update();
  EXPECT_EQ(CallbackLog(), (Log{"box:0/0", "box:0/0"})) << "the press and Enter reached the box";
}

TEST_F(BoxZOrderTest, WithTheBoxGoneTheLayersRuleAgain) {
  OpenBox();
  Manager().PopMsgBox();
  EXPECT_EQ(windows.RaisedWindow(), nullptr);
  windows.RenderRaised();
  windows.Render();
  MoveMouse(450, 350);
  windows.UpdateMouseEvent();
  windows.UpdateKeyEvent();
  EXPECT_EQ(Take(), (Log{"script.render", "options.render", "options.mouse", "script.mouse", "options.key",
                         "script.key"}));
}

}  // namespace box_z_order_test
}  // namespace qx::ui::msgboxtest
