// The text field on a fake clock with an in-memory clipboard: caret blink,
// password masking, scrolling, mouse caret placement, paste through the
// filter, submit and Escape rules, the key repeat, providers, placeholder,
// disabling and the focus flag.
#include "framework/InputText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/VirtualKeys.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/FakeClockSource.h"
#include "world/Input.h"

namespace qx::framework::test {
namespace {

namespace vk = client::platform;

class InputTextTest : public FrameworkFixture {
 protected:
  InputTextTest() {
    client::platform::SetClipboard(&clipboard);
    world::CInput::GetInstance().textFieldFocused = 0;
    field.SetOnSubmit([this](const std::string& value) { submits.push_back(value); });
    field.SetOnChange([this](const std::string& value) { changes.push_back(value); });
  }
  ~InputTextTest() override {
    client::platform::SetClipboard(nullptr);
    world::CInput::GetInstance().textFieldFocused = 0;
  }

  // A click inside the field gives it the focus.
  void FocusField() {
    Mouse({2, 5, true});
    field.Update();
    Mouse({2, 5});
    field.Update();
  }
  void Type(const std::string& typed) {
    for (char c : typed) field.OnChar(static_cast<unsigned char>(c));
  }
  // One key-table frame with these keys held, then the field's key step.
  bool KeysFrame(std::initializer_list<unsigned> held) {
    for (unsigned key : held) HoldKey(key, true);
    KeyFrame();
    return field.OnKeys();
  }
  void ReleaseAll(std::initializer_list<unsigned> keys) {
    for (unsigned key : keys) HoldKey(key, false);
    KeyFrame();
    field.OnKeys();
  }
  // One press and release of the keys.
  void Chord(std::initializer_list<unsigned> keys) {
    KeysFrame(keys);
    ReleaseAll(keys);
  }

  qx::test::FakeClockSource clock{10000.0};
  client::platform::MemoryClipboard clipboard;
  SFInputText field;
  std::vector<std::string> submits;
  std::vector<std::string> changes;
};

TEST_F(InputTextTest, FocusSetsTheFlagAndTheScriptFocusLosingItClearsThem) {
  FocusField();
  EXPECT_TRUE(field.IsFocused());
  EXPECT_EQ(world::CInput::GetInstance().textFieldFocused, 1);
  Mouse({300, 300, true});
  field.Update();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(world::CInput::GetInstance().textFieldFocused, 0);
  // Losing the focus commits by default.
  EXPECT_EQ(submits, std::vector<std::string>{""});
}

TEST_F(InputTextTest, DestroyingTheFocusedFieldClearsTheFlagWithoutSubmitting) {
  auto other = std::make_unique<SFInputText>();
  int submitted = 0;
  other->SetOnSubmit([&](const std::string&) { ++submitted; });
  Mouse({2, 5, true});
  other->Update();
  ASSERT_EQ(world::CInput::GetInstance().textFieldFocused, 1);
  other.reset();
  EXPECT_EQ(world::CInput::GetInstance().textFieldFocused, 0);
  EXPECT_EQ(SFInteractiveControl::GetFocusedControl(), nullptr);
  EXPECT_EQ(submitted, 0);
}

TEST_F(InputTextTest, TheCaretBlinksEveryHalfSecondAndTypingRestartsIt) {
  FocusField();
  EXPECT_TRUE(field.CaretVisibleNow());
  clock.Advance(500);
  EXPECT_FALSE(field.CaretVisibleNow());
  clock.Advance(500);
  EXPECT_TRUE(field.CaretVisibleNow());
  clock.Advance(600);
  EXPECT_FALSE(field.CaretVisibleNow());
  Type("a");
  EXPECT_TRUE(field.CaretVisibleNow());
}

TEST_F(InputTextTest, PasswordModeMasksAndKeepsItsTextOffTheClipboard) {
  field.SetPassword(true);
  FocusField();
  Type("abc");
  EXPECT_EQ(field.ShownText(), "***");
  clipboard.WriteText(u"before");
  Chord({vk::VK_CONTROL, vk::VK_A});
  Chord({vk::VK_CONTROL, vk::VK_C});
  Chord({vk::VK_CONTROL, vk::VK_X});
  EXPECT_EQ(clipboard.Text(), u"before");
  EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(InputTextTest, CutAndCopyGoThroughTheClipboard) {
  FocusField();
  Type("hello");
  Chord({vk::VK_CONTROL, vk::VK_A});
  Chord({vk::VK_CONTROL, vk::VK_C});
  EXPECT_EQ(clipboard.Text(), u"hello");
  Chord({vk::VK_CONTROL, vk::VK_X});
  EXPECT_EQ(field.GetText(), "");
  // A clipboard that cannot be opened loses nothing: a cut keeps the text
  // it could not store, and a paste changes nothing.
  Type("kept");
  Chord({vk::VK_CONTROL, vk::VK_A});
  clipboard.SetReadable(false);
  Chord({vk::VK_CONTROL, vk::VK_X});
  EXPECT_EQ(field.GetText(), "kept");
  Chord({vk::VK_CONTROL, vk::VK_V});
  EXPECT_EQ(field.GetText(), "kept");
}

TEST_F(InputTextTest, PasteGoesThroughTheFilter) {
  field.SetInputMode(kEditFilterInteger);
  FocusField();
  clipboard.WriteText(u"12a3");
  changes.clear();
  Chord({vk::VK_CONTROL, vk::VK_V});
  EXPECT_EQ(field.GetText(), "123");
  EXPECT_EQ(changes, std::vector<std::string>{"123"});
}

TEST_F(InputTextTest, TypingPastTheWidthScrollsAndHomeScrollsBack) {
  FocusField();
  Type("abcdefghijkl");  // 12 x 8 = 96 units in a 72-unit text box
  EXPECT_EQ(field.ScrollOffset(), 96 - 72 + 1);
  Chord({static_cast<unsigned>(kEditKeyHome)});
  EXPECT_EQ(field.Editor().GetCaret(), 0);
  EXPECT_EQ(field.ScrollOffset(), 0);
}

TEST_F(InputTextTest, ClicksPlaceTheCaretAtTheNearestGap) {
  FocusField();
  Type("abcd");
  struct ClickCase {
    int mouseX;
    int caret;
  };
  // The text starts at the padding (4); every byte is 8 wide.
  for (const ClickCase c : {ClickCase{4 + 11, 1}, ClickCase{4 + 13, 2}, ClickCase{0, 0}, ClickCase{70, 4}}) {
    Mouse({c.mouseX, 5, true});
    field.Update();
    Mouse({c.mouseX, 5});
    field.Update();
    EXPECT_EQ(field.Editor().GetCaret(), c.caret) << c.mouseX;
  }
  Mouse({4 + 8, 5, false, false, false, 0, true});
  field.Update();
  EXPECT_EQ(field.Editor().SelectedText(), "abcd");
}

TEST_F(InputTextTest, EnterSubmitsOncePerPressWhicheverWayItArrives) {
  FocusField();
  Type("go");
  submits.clear();
  // The character and the key state of the same press.
  HoldKey(vk::VK_RETURN, true);
  field.OnChar('\r');
  KeysFrame({});
  // Held over several frames, with the character's auto-repeat.
  for (int frame = 0; frame < 5; ++frame) {
    clock.Advance(200);
    field.OnChar('\r');
    KeysFrame({});
  }
  EXPECT_EQ(submits, std::vector<std::string>{"go"});
  ReleaseAll({vk::VK_RETURN});
  // A second press submits again, as a key state alone.
  KeysFrame({vk::VK_RETURN});
  EXPECT_EQ(submits.size(), 2u);
  ReleaseAll({vk::VK_RETURN});
  // Characters that come without a key state are presses of their own.
  field.OnChar('\r');
  field.OnChar('\r');
  EXPECT_EQ(submits.size(), 4u);
}

TEST_F(InputTextTest, EveryPressSubmitsWhenOnlyCharactersReachTheField) {
  // The script windows hand characters over; nobody runs the key step.
  FocusField();
  submits.clear();
  for (int press = 0; press < 3; ++press) {
    HoldKey(vk::VK_RETURN, true);
    field.OnChar('\r');
    field.OnChar('\r');  // the same press: one submit
    KeyFrame();
    clock.Advance(600);
    field.OnChar('\r');  // its auto-repeat while held
    HoldKey(vk::VK_RETURN, false);
    KeyFrame();
  }
  EXPECT_EQ(submits.size(), 3u);
}

TEST_F(InputTextTest, AHeldKeyActsOnItsPressThenOnATimedRepeat) {
  FocusField();
  Type("abcdefghij");
  changes.clear();
  KeysFrame({vk::VK_BACK});  // the press
  for (int frame = 0; frame < 10; ++frame) {
    clock.Advance(16);  // 160 ms of frames: inside the delay
    KeysFrame({});
  }
  EXPECT_EQ(field.GetText(), "abcdefghi");
  clock.Advance(500 - 160);
  KeysFrame({});  // the delay is over: the first repeat
  EXPECT_EQ(field.GetText(), "abcdefgh");
  clock.Advance(16);
  KeysFrame({});
  EXPECT_EQ(field.GetText(), "abcdefgh");
  clock.Advance(17);
  KeysFrame({});  // one interval later
  EXPECT_EQ(field.GetText(), "abcdefg");
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(InputTextTest, EscapeLeavesTheFieldAndCommits) {
  FocusField();
  Type("name");
  submits.clear();
  EXPECT_TRUE(KeysFrame({vk::VK_ESCAPE}));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(submits, std::vector<std::string>{"name"});
  // Without the focus the keys go elsewhere.
  EXPECT_FALSE(field.OnKeys());
  EXPECT_FALSE(field.OnChar('x'));
}

TEST_F(InputTextTest, TheTextProviderWaitsWhileTheFieldHasTheFocus) {
  field.SetTextProvider([] { return std::string("server"); });
  field.Render();
  EXPECT_EQ(field.GetText(), "server");
  FocusField();
  Chord({static_cast<unsigned>(kEditKeyEnd)});
  Type("!");
  field.Render();
  EXPECT_EQ(field.GetText(), "server!");
  Mouse({300, 300, true});
  field.Update();
  // The frame that took the focus away ran its bindings while focused; the
  // next one takes the provider's text.
  field.Render();
  EXPECT_EQ(field.GetText(), "server");
}

TEST_F(InputTextTest, APlaceholderShowsWithoutACaretAndSetsTheHitWidth) {
  field.SetPlaceholder("Search");
  field.Style().showBackground = false;
  field.Style().showBorder = false;
  FocusField();
  text.calls.clear();
  draw.calls.clear();
  field.Render();
  ASSERT_EQ(text.calls.size(), 1u);
  EXPECT_EQ(text.calls[0].text, "Search");
  EXPECT_EQ(text.calls[0].textColor, 0xB08A8A8Au);  // alpha and grey stay in the renderer's order
  EXPECT_TRUE(draw.OfKind("rect").empty());           // no caret
  // 6 x 8 + 2 x 4 = 56 units wide, of the 80 of the control.
  EXPECT_TRUE(field.HitTest(55, 5));
  EXPECT_FALSE(field.HitTest(56, 5));
}

TEST_F(InputTextTest, ADisabledFieldGivesUpTheFocusAndShowsItsDisabledDecorations) {
  const float source[4] = {0, 0, 16, 16};
  const float slices[4] = {0, 0, 0, 0};
  field.AddDecoration(39521, source, slices, true, false, false, false);
  field.AddDecoration(39522, source, slices, false, false, false, true);
  field.AddDecoration(30000, source, slices, true, true, true, true);
  FocusField();
  field.SetEnabled(false);
  Mouse({2, 5});
  EXPECT_FALSE(field.Update());
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(field.GetState(), kStateDisabled);
  draw.calls.clear();
  field.Render();
  const auto quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, 39522);
}

TEST_F(InputTextTest, TheScriptWindowsHandTheirCharactersThroughTheFocusSlot) {
  FocusField();
  ui::IScriptTextField& slot = field;
  EXPECT_TRUE(slot.TakeChar('z'));
  EXPECT_EQ(field.GetText(), "z");
  EXPECT_FALSE(slot.TakeChar(7));
  EXPECT_FALSE(slot.TakeChar(uintptr_t{1} << 32 | 13));  // not a carriage return
  EXPECT_TRUE(submits.empty());
}

}  // namespace
}  // namespace qx::framework::test
