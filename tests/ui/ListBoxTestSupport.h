// The kit fixture for the list tests: it also puts back the shared mouse,
// wheel, focus and capture globals the lists read and change.
#pragma once

#include "app/InputState.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ListBoxDrawing.h"
#include "ui/kit/UIControl.h"

namespace qx::ui::kittest {

class ListFixture : public KitFixture {
 protected:
  ListFixture() { ResetShared(); }
  ~ListFixture() override {
    ResetShared();
    ResetListScrollBarHooks();
    GetListBoxTextures() = ListBoxTextures{};
  }
  // The left button held (or not) for the next updates.
  static void Press(bool down) { client::LeftButtonDown = down ? 1 : 0; }

 private:
  static void ResetShared() {
    client::LeftButtonDown = 0;
    client::LeftButtonDoubleClick = 0;
    client::WheelSteps = 0;
    FocusedControlId = 0;
    CapturedControlId = 0;
    MouseOverInterface = 0;
    SocialModalWindowId = 0;
  }
};

}  // namespace qx::ui::kittest
