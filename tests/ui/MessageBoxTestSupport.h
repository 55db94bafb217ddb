// A recording box and recording callbacks for the message-box tests, and a
// fixture that gives the manager a window manager and takes every box away
// after the test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/XStreamBuf.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui::msgboxtest {

// Calls of the recording callbacks, as "<box name>:<event id>".
inline std::vector<std::string>& CallbackLog() {
  static std::vector<std::string> log;
  return log;
}

// A box that only counts its update and draw calls.
class RecordingBox : public CNewUIMessageBoxBase {
 public:
  explicit RecordingBox(std::string boxName = "box") : name(std::move(boxName)) {}
  bool Update() override {
    ++updates;
    return updateResult;
  }
  bool Render() override {
    ++renders;
    return true;
  }
  // SetPos sees the size the box had when it was called.
  void SetPos(int x, int y) override {
    sizeSeenBySetPos = Width();
    CNewUIMessageBoxBase::SetPos(x, y);
  }
  std::string name;
  int updates = 0;
  int renders = 0;
  bool updateResult = true;
  int sizeSeenBySetPos = -1;
};

inline std::string NameOf(CNewUIMessageBoxBase* box) {
  auto* recording = dynamic_cast<RecordingBox*>(box);
  return recording != nullptr ? recording->name : "?";
}

// Records and answers with a fixed result; R is the result, P an event it
// posts to the same box first (0 = none).
template <int R, uint32_t P = 0>
int RecordAndAnswer(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  std::string entry = NameOf(box) + ":" + std::to_string(R) + "/" + std::to_string(P);
  if (payload != nullptr && payload->GetSize() > 0)
    entry += "+" + std::string(reinterpret_cast<const char*>(payload->GetBuffer()), payload->GetSize());
  CallbackLog().push_back(entry);
  if (P != 0) CNewUIMessageBoxMng::GetInstance().PostMsg(box, P);
  return R;
}

class MessageBoxFixture : public kittest::KitFixture {
 protected:
  MessageBoxFixture() {
    // The classic look unless a test picks another.
    GetKitNeighbourHooks().hudLook = [] { return 0; };
    Manager().Release();
    CallbackLog().clear();
  }
  ~MessageBoxFixture() override {
    Manager().Release();
    CallbackLog().clear();
  }
  static CNewUIMessageBoxMng& Manager() { return CNewUIMessageBoxMng::GetInstance(); }
  // The manager created over the fixture's window manager.
  void CreateManager() { ASSERT_TRUE(Manager().Create(&windows)); }
  // A recording box handed to the manager.
  RecordingBox* Raise(const std::string& name) {
    TContainer<RecordingBox> container;
    RecordingBox* box = Manager().AddMsgBox(container);
    if (box != nullptr) box->name = name;
    return box;
  }
  // Presses the keys for one frame (Enter counts only with its character),
  // once the open box was drawn: the player answers what the player sees.
  static void PressKeys(std::initializer_list<unsigned> keys) {
    Manager().Render();
    for (unsigned vk : keys) {
      client::GetInputState().SetKey(vk, true);
      if (vk == 13) client::EnterCharArrived = true;
    }
    UpdateKeyStates();
  }
  static void ReleaseKeys(std::initializer_list<unsigned> keys) {
    for (unsigned vk : keys) client::GetInputState().SetKey(vk, false);
    UpdateKeyStates();
  }
  // One frame of the manager's passes in the window manager's order.
  void ManagerFrame() {
    Manager().UpdateMouseEvent();
    Manager().UpdateKeyEvent();
    Manager().Update();
  }

  CNewUIObjManager windows;
};

}  // namespace qx::ui::msgboxtest
