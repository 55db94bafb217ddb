// Which text field holds the keyboard and where the keys go meanwhile: a
// classic text box (its edit control), a script window's field and an HTML
// input each hold it alone, focusing the main window or another field takes
// it from the one that had it, and while one holds it the window manager
// offers the keys to the field's own window only.
#include "ui/TextFieldFocus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ServiceShortcuts.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/ScriptWindowManager.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputEditControl.h"

namespace qx::ui {
namespace text_field_focus_test {

using Log = std::vector<std::string>;
using windowtest::FakeWindow;

// A script window's field: it gives the focus up when told to.
class FakeScriptField final : public IScriptTextField {
 public:
  bool TakeChar(uintptr_t) override { return true; }
  void LoseFocus() override {
    ++lost;
    if (GetScriptWindowManager() != nullptr) GetScriptWindowManager()->SetFocusedField(nullptr);
  }
  int lost = 0;
};

bool g_htmlInputFocused = false;
bool HtmlInputFocused() { return g_htmlInputFocused; }

class TextFieldFocusTest : public windowtest::WindowFixture {
 protected:
  TextFieldFocusTest() {
    CNewUISystem::Create();
    SetHtmlTextFocusQuery(&HtmlInputFocused);
    box.InitOnMainWindow(200, 20, 50, 0);
    box.SetState(kTextBoxStateNormal);
    gate.SetOwnerHandle(nullptr);
    SetScriptCharGate(&gate);
  }
  ~TextFieldFocusTest() override {
    GetScriptWindowManager()->SetFocusedField(nullptr);
    SetScriptCharGate(nullptr);
    SetHtmlTextFocusQuery(nullptr);
    g_htmlInputFocused = false;
    ui::TextInputEditControl::ReleaseFocus();
    CNewUISystem::Destroy();
  }
  void FocusScriptField() { GetScriptWindowManager()->SetFocusedField(&field); }

  CUITextInputBox box;
  FakeScriptField field;
  Log log;
  FakeWindow gate{log, "scripts", 10.2f, 4.0f};
};

TEST_F(TextFieldFocusTest, OneFieldHoldsTheKeyboardAndFocusingAnotherTakesIt) {
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kNone);
  box.GiveFocus(false);
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kClassic);
  client::platform::FocusMainWindow();
  EXPECT_FALSE(box.HaveFocus()) << "the main window takes the keyboard from its edit controls";
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kNone);

  FocusScriptField();
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kScript);
  gate.Show(false);
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kNone) << "the script windows' manager is hidden";
  gate.Show(true);
  box.GiveFocus(false);
  EXPECT_EQ(field.lost, 1) << "the box took the keyboard from the script field";
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kClassic);
  ReleaseClassicTextFocus();
  EXPECT_FALSE(box.HaveFocus());

  g_htmlInputFocused = true;
  EXPECT_EQ(FocusedTextFieldKind(), TextFieldKind::kHtml);
  EXPECT_TRUE(TextFieldHasFocus());
}

TEST_F(TextFieldFocusTest, WhileAFieldHoldsTheKeyboardOnlyItsWindowGetsTheKeys) {
  CNewUIObjManager manager;
  FakeWindow game{log, "game", 10.1f, 5.0f};
  FakeWindow boxOwner{log, "box", 10.3f, 3.0f};
  boxOwner.SetOwnerHandle(box.GetHandle());
  manager.AddUIObj(1, &game);
  manager.AddUIObj(2, &gate);
  manager.AddUIObj(3, &boxOwner);
  struct Case {
    const char* name;
    std::function<void()> focus;
    Log offered;
  } const cases[] = {
      {"the game has the keyboard", [] {}, {"game.key", "scripts.key"}},
      {"a classic box: the window its edit control owns", [&] { box.GiveFocus(false); }, {"box.key"}},
      {"a script field: the script windows' manager", [&] { FocusScriptField(); }, {"scripts.key"}},
      {"an HTML input: it takes its keys itself", [] { g_htmlInputFocused = true; }, {}},
  };
  for (const Case& c : cases) {
    c.focus();
    log.clear();
    EXPECT_TRUE(manager.UpdateKeyEvent()) << c.name;
    EXPECT_EQ(log, c.offered) << c.name;
    client::platform::FocusMainWindow();
    GetScriptWindowManager()->SetFocusedField(nullptr);
    g_htmlInputFocused = false;
  }
  manager.RemoveAll();
}

}  // namespace text_field_focus_test
}  // namespace qx::ui
