/*
 * Feeds hand-built SDL events to TranslateSdlEvent and compares the window messages that come back
 * with an expected list. The small builders make the events, a TranslateCase joins one to the
 * surrounding state and the result it must give, and a single parameterised body runs the cases of
 * all four tables. State that outlives one event, such as an open IME composition, goes in through
 * the context and is checked again after the call. Two plain tests at the end cover the window id
 * lookup and dropped files, which do not fit the table.
 */
#include "platform/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "platform/FileChooser.h"
#include "platform/NativeWindowTypes.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::platform {
namespace {

int translatorWindowTag = 0;
// No window is created for this handle. It goes into the context, and each message of a table case
// must carry it back.
NativeWindowHandle const kWindow = qx::test::TagWindowHandle(translatorWindowTag);

// A WindowMessage without its window, which the test body checks on its own so that the tables
// need not repeat it. The defaulted comparison covers all three members and is what the vector
// comparison uses.
struct Message {
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
  bool operator==(const Message&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints failed comparisons with it. Hex
// makes the packed lParam bits readable; the closing std::dec matters because the base would
// otherwise stick to the stream.
std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << std::hex << "{0x" << m.message << ", 0x" << m.wParam << ", 0x" << m.lParam << "}" << std::dec;
}

// ---- Synthetic SDL events -------------------------------------------------------

SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = 0, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  // Any type other than SDL_KEYDOWN counts as released, so the pressed state cannot disagree with
  // the event type.
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = keycode;
  // Key cases put their modifiers here, in the event, and leave the context's at 0; mouse events
  // have no such field, so their cases use the context.
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // strncpy pads a short text with zeros up to the bound, and the bound leaves out the array's
  // last byte, so the short texts used here end inside the array.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  return event;
}

SDL_Event Editing(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING;
  std::strncpy(event.edit.text, utf8, sizeof(event.edit.text) - 1);
  return event;
}

// The buttons are an SDL mask such as SDL_BUTTON_LMASK. A motion event brings its own button
// state, whereas the button-up and wheel cases take theirs from the context.
SDL_Event Motion(int x, int y, Uint32 buttons) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.state = buttons;
  return event;
}

// The click count is SDL's running number for quick presses in one place: 1 for a single click, 2
// for a double click, 3 for the next one.
SDL_Event Button(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.type = type;
  event.button.button = button;
  event.button.clicks = clicks;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// The pointer position is relative to the window, while the expected message holds screen
// coordinates. A horizontal turn goes in x, placed last because a single case needs it.
SDL_Event Wheel(int y, int pointerX, int pointerY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, int x = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.x = x;
  event.wheel.y = y;
  event.wheel.direction = direction;
  event.wheel.mouseX = pointerX;
  event.wheel.mouseY = pointerY;
  return event;
}

// For SDL_WINDOWEVENT_SIZE_CHANGED the two data values are the new width and height; the other
// cases leave them at 0.
SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

// For events whose type alone decides the result, or whose remaining fields the test fills in
// itself.
SDL_Event OfType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// ---- Cases -------------------------------------------------------------------

struct TranslateCase {
  // One event, the state around it and the messages it must give, in order. The defaults let a
  // case spell out only what matters to it. Designated initialisers in the tables have to follow
  // the order of these members, so moving one breaks the build.
  std::string name;
  SDL_Event event;
  std::vector<Message> expected;
  Uint16 modifiers = 0;        // context
  Uint32 mouseButtons = 0;     // context
  bool maximized = false;      // context
  bool composingBefore = false;
  // The default is a check too: a case that does not mention it fails if a composition is left
  // open.
  bool composingAfter = false;
};

// The key lParam holds the repeat count in its low 16 bits, the scan code in bits 16 to 23 and
// flags above. Here the count is 1 and the scan code 0x1E.
constexpr intptr_t kKeyA = 0x001E0001;
constexpr intptr_t kEnter = 0x001C0001;
// Scan code 0x0E with bit 30 set, which says the key was already down, as it is for an
// auto-repeat.
constexpr intptr_t kBackspaceHeld = 0x400E0001;

class SdlEventTranslatorTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(SdlEventTranslatorTest, TranslatesToWindowMessages) {
  const TranslateCase& c = GetParam();
  ImeComposition composition;
  // An open composition needs both the flag and some text, the pair that the last check of this
  // test ties together.
  if (c.composingBefore) composition = ImeComposition{true, u"\uAC00"};
  SdlEventContext context;
  context.window = kWindow;
  // An origin away from 0,0, with different x and y, shows whether a position was turned into
  // screen coordinates and whether the axes were swapped: pointer 30,40 must become 130,240.
  context.windowX = 100;
  context.windowY = 200;
  context.modifiers = c.modifiers;
  context.mouseButtons = c.mouseButtons;
  // The restored event brings no size of its own, so its WM_SIZE has to report this one.
  context.clientWidth = 800;
  context.clientHeight = 600;
  context.maximized = c.maximized;
  // The translator changes this object in place, which is how a composition lasts from one event
  // to the next; the checks below read it after the call.
  context.composition = &composition;

  std::vector<WindowMessage> out;
  TranslateSdlEvent(c.event, context, out);
  std::vector<Message> got;
  for (const WindowMessage& m : out) {
    EXPECT_EQ(m.window, kWindow);
    got.push_back({m.message, m.wParam, m.lParam});
  }
  // Comparing whole vectors also catches extra, missing or reordered messages.
  EXPECT_EQ(got, c.expected);
  EXPECT_EQ(composition.active, c.composingAfter);
  // Flag and text must agree: no active composition without text, and no text left behind after
  // the end.
  EXPECT_EQ(composition.active, !composition.text.empty());
}

// Puts the wheel distance in the high word and the button and key flags in the low one. The cast
// to 16 bits comes first so that a negative distance does not spread its sign over the higher
// bits: -240 becomes 0xFF10, and with MK_LBUTTON the result is 0xFF100001.
uintptr_t WheelWParam(int delta, uintptr_t keys = 0) {
  return static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16 | keys;
}

// The flags add up in the lParam: bit 24 marks an extended key, 29 Alt held, 30 previously down,
// 31 released. F4 released with Alt held therefore gives 0xE03E0001. Letters yield no WM_CHAR here
// because their characters arrive as text events; Enter, Backspace, Tab, Escape and Ctrl+C get
// theirs from the key-down, with the same lParam. Ctrl together with Alt counts as AltGr and stays
// an ordinary key.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{"LetterDownIsKeyDownOnly", Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), {{WM_KEYDOWN, 'A', kKeyA}}},
        TranslateCase{"RepeatSetsBit30", Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, 0, 1),
                      {{WM_KEYDOWN, 'A', 0x401E0001}}},
        TranslateCase{"KeyUpSetsBits30And31", Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a), {{WM_KEYUP, 'A', 0xC01E0001}}},
        TranslateCase{"ArrowIsExtended", Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT),
                      {{WM_KEYDOWN, VK_RIGHT, 0x014D0001}}},
        TranslateCase{"AltF4IsSysKeyWithContextBit", Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT),
                      {{WM_SYSKEYDOWN, VK_F4, 0x203E0001}}},
        TranslateCase{"AltHeldKeyUpIsSysKeyUp", Key(SDL_KEYUP, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT),
                      {{WM_SYSKEYUP, VK_F4, 0xE03E0001}}},
        TranslateCase{"F10AloneIsSysKeyWithoutContextBit", Key(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10),
                      {{WM_SYSKEYDOWN, VK_F10, 0x00440001}}},
        TranslateCase{"AltPressIsSysKey", Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT),
                      {{WM_SYSKEYDOWN, VK_MENU, 0x20380001}}},
        TranslateCase{"AltReleaseIsSysKeyUpWithoutContextBit", Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT),
                      {{WM_SYSKEYUP, VK_MENU, 0xC0380001}}},
        TranslateCase{"CtrlAltIsAltGrNotSysKey", Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT),
                      {{WM_KEYDOWN, 'Q', 0x00100001}}},
        TranslateCase{"EnterAlsoGivesChar13", Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN),
                      {{WM_KEYDOWN, VK_RETURN, kEnter}, {WM_CHAR, 13, kEnter}}},
        TranslateCase{"KeypadEnterGivesChar13", Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
                      {{WM_KEYDOWN, VK_RETURN, 0x011C0001}, {WM_CHAR, 13, 0x011C0001}}},
        TranslateCase{"HeldBackspaceRepeatsChar8",
                      Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 1),
                      {{WM_KEYDOWN, VK_BACK, kBackspaceHeld}, {WM_CHAR, 8, kBackspaceHeld}}},
        TranslateCase{"TabGivesChar9", Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB),
                      {{WM_KEYDOWN, VK_TAB, 0x000F0001}, {WM_CHAR, 9, 0x000F0001}}},
        TranslateCase{"EscapeGivesChar27", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
                      {{WM_KEYDOWN, VK_ESCAPE, 0x00010001}, {WM_CHAR, 27, 0x00010001}}},
        TranslateCase{"EnterUpGivesNoChar", Key(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN),
                      {{WM_KEYUP, VK_RETURN, 0xC01C0001}}},
        TranslateCase{"CtrlEnterGivesLineFeed", Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL),
                      {{WM_KEYDOWN, VK_RETURN, kEnter}, {WM_CHAR, 10, kEnter}}},
        TranslateCase{"CtrlCGivesChar3", Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL),
                      {{WM_KEYDOWN, 'C', 0x002E0001}, {WM_CHAR, 3, 0x002E0001}}},
        TranslateCase{"AltEnterGivesSysChar", Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                      {{WM_SYSKEYDOWN, VK_RETURN, 0x201C0001}, {WM_SYSCHAR, 13, 0x201C0001}}},
        TranslateCase{"UnmappedKeyGivesNothing",
                      Key(SDL_KEYDOWN, SDL_SCANCODE_KP_EQUALSAS400, SDLK_KP_EQUALSAS400), {}}),
    qx::test::CaseName());

// Text is sent as UTF-16 units, one WM_CHAR each, so U+1F600 becomes 0xD83D and 0xDE00. A carriage
// return is dropped because the key-down already gave that character, and Enter would otherwise
// type twice. Only the first editing event starts a composition; later ones update it, and an
// empty one ends it. A commit reports the result, closes the composition and only then types the
// character.
INSTANTIATE_TEST_SUITE_P(
    Text, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{"AsciiTextIsOneCharEach", Text("ab"), {{WM_CHAR, 'a', 1}, {WM_CHAR, 'b', 1}}},
        TranslateCase{"Utf8BecomesUtf16Unit", Text("\xC3\xA9"), {{WM_CHAR, 0xE9, 1}}},
        TranslateCase{"AstralCharacterIsTwoSurrogates", Text("\xF0\x9F\x98\x80"),
                      {{WM_CHAR, 0xD83D, 1}, {WM_CHAR, 0xDE00, 1}}},
        TranslateCase{"ControlCharactersInTextAreLeftToKeyDowns", Text("\r"), {}},
        TranslateCase{.name = "CompositionStarts", .event = Editing("\xE3\x84\xB1"),
                      .expected = {{WM_IME_STARTCOMPOSITION, 0, 0}, {WM_IME_COMPOSITION, 0x3131, GCS_COMPSTR}},
                      .composingAfter = true},
        TranslateCase{.name = "CompositionChangesWithoutRestarting", .event = Editing("\xEA\xB0\x81"),
                      .expected = {{WM_IME_COMPOSITION, 0xAC01, GCS_COMPSTR}}, .composingBefore = true, .composingAfter = true},
        TranslateCase{.name = "EmptyEditingEndsComposition", .event = Editing(""), .expected = {{WM_IME_ENDCOMPOSITION, 0, 0}},
                      .composingBefore = true},
        TranslateCase{"EmptyEditingWithoutCompositionIsNothing", Editing(""), {}},
        TranslateCase{.name = "CommitEndsCompositionThenTypes", .event = Text("\xEA\xB0\x80"),
                      .expected = {{WM_IME_COMPOSITION, 0xAC00, GCS_RESULTSTR}, {WM_IME_ENDCOMPOSITION, 0, 0},
                       {WM_CHAR, 0xAC00, 1}},
                      .composingBefore = true}),
    qx::test::CaseName());

// The context's buttons are 0 in the button-down cases, so the pressed button's own flag must be
// added by the translator; on release it must be taken out even though the context still lists it.
// Click counts 1, 2 and 3 give down, double click and down again. One wheel notch is 120, so -2
// gives -240, and a flipped direction turns 1 into -120.
INSTANTIATE_TEST_SUITE_P(
    Mouse, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{.name = "MoveCarriesButtonsAndShift", .event = Motion(10, 20, SDL_BUTTON_LMASK),
                      .expected = {{WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MakeLParam(10, 20)}}, .modifiers = KMOD_LSHIFT},
        TranslateCase{"MoveOutsideIsNegative", Motion(-3, 5, 0), {{WM_MOUSEMOVE, 0, MakeLParam(-3, 5)}}},
        TranslateCase{"LeftDownIncludesItsButton", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 4, 5),
                      {{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(4, 5)}}},
        TranslateCase{"SecondClickIsLeftDoubleClick", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 4, 5),
                      {{WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(4, 5)}}},
        TranslateCase{"ThirdClickStartsOver", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4, 5),
                      {{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(4, 5)}}},
        TranslateCase{"RightDoubleClick", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 1, 1),
                      {{WM_RBUTTONDBLCLK, MK_RBUTTON, MakeLParam(1, 1)}}},
        TranslateCase{"MiddleDoubleClick", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2, 1, 1),
                      {{WM_MBUTTONDBLCLK, MK_MBUTTON, MakeLParam(1, 1)}}},
        TranslateCase{.name = "LeftUpDropsItsButtonKeepsOthers", .event = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 6, 7),
                      .expected = {{WM_LBUTTONUP, MK_RBUTTON | MK_CONTROL, MakeLParam(6, 7)}}, .modifiers = KMOD_RCTRL,
                      .mouseButtons = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK},
        TranslateCase{"ExtraButtonsGiveNothing", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 0, 0), {}},
        TranslateCase{"WheelUpIsPlus120AtScreenPosition", Wheel(1, 30, 40),
                      {{WM_MOUSEWHEEL, WheelWParam(120), MakeLParam(130, 240)}}},
        TranslateCase{.name = "WheelDownTwoNotches", .event = Wheel(-2, 0, 0),
                      .expected = {{WM_MOUSEWHEEL, WheelWParam(-240, MK_LBUTTON), MakeLParam(100, 200)}},
                      .mouseButtons = SDL_BUTTON_LMASK},
        TranslateCase{"FlippedWheelIsInverted", Wheel(1, 0, 0, SDL_MOUSEWHEEL_FLIPPED),
                      {{WM_MOUSEWHEEL, WheelWParam(-120), MakeLParam(100, 200)}}},
        TranslateCase{"HorizontalWheelGivesNothing", Wheel(0, 0, 0, SDL_MOUSEWHEEL_NORMAL, 1), {}}),
    qx::test::CaseName());

// A size change takes its numbers from the event but its kind, restored or maximized, from the
// context. Both focus cases expect WM_ACTIVATE before the focus message. Closing the window and
// quitting end in the same SC_CLOSE command, so one handler can serve both.
INSTANTIATE_TEST_SUITE_P(
    Window, SdlEventTranslatorTest,
    ::testing::Values(
        TranslateCase{"ShownIsShowWindow1", Window(SDL_WINDOWEVENT_SHOWN), {{WM_SHOWWINDOW, 1, 0}}},
        TranslateCase{"HiddenIsShowWindow0", Window(SDL_WINDOWEVENT_HIDDEN), {{WM_SHOWWINDOW, 0, 0}}},
        TranslateCase{"SizeChangedIsRestoredSize", Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768),
                      {{WM_SIZE, SIZE_RESTORED, MakeLParam(1024, 768)}}},
        TranslateCase{.name = "SizeChangedWhileMaximized", .event = Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 1000),
                      .expected = {{WM_SIZE, SIZE_MAXIMIZED, MakeLParam(1280, 1000)}}, .maximized = true},
        TranslateCase{"MinimizedIsSizeMinimized", Window(SDL_WINDOWEVENT_MINIMIZED), {{WM_SIZE, SIZE_MINIMIZED, 0}}},
        TranslateCase{"RestoredReportsTheClientSize", Window(SDL_WINDOWEVENT_RESTORED),
                      {{WM_SIZE, SIZE_RESTORED, MakeLParam(800, 600)}}},
        TranslateCase{"FocusGainedActivatesThenSetsFocus", Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                      {{WM_ACTIVATE, WA_ACTIVE, 0}, {WM_SETFOCUS, 0, 0}}},
        TranslateCase{"FocusLostDeactivatesThenKillsFocus", Window(SDL_WINDOWEVENT_FOCUS_LOST),
                      {{WM_ACTIVATE, WA_INACTIVE, 0}, {WM_KILLFOCUS, 0, 0}}},
        TranslateCase{"ExposedIsPaint", Window(SDL_WINDOWEVENT_EXPOSED), {{WM_PAINT, 0, 0}}},
        TranslateCase{"CloseIsSysCommandClose", Window(SDL_WINDOWEVENT_CLOSE), {{WM_SYSCOMMAND, SC_CLOSE, 0}}},
        TranslateCase{"QuitIsHandledLikeClose", OfType(SDL_QUIT), {{WM_SYSCOMMAND, SC_CLOSE, 0}}},
        TranslateCase{"OtherEventsGiveNothing", OfType(SDL_JOYAXISMOTION), {}}),
    qx::test::CaseName());

TEST(SdlEventWindowIdTest, NamesTheWindowOfWindowBoundEventsOnly) {
  SDL_Event key = Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
  key.key.windowID = 7;
  EXPECT_EQ(SdlEventWindowId(key), 7u);
  SDL_Event window = Window(SDL_WINDOWEVENT_CLOSE);
  window.window.windowID = 3;
  EXPECT_EQ(SdlEventWindowId(window), 3u);
  // A quit belongs to no window, and 0 is not an id SDL gives to one.
  EXPECT_EQ(SdlEventWindowId(OfType(SDL_QUIT)), 0u);
}

// A dropped file: its path waits for the window procedure (taken once), the
// message says it came; a drop without a path gives nothing.
TEST(SdlEventTranslatorDropTest, ADroppedFileKeepsItsPathAndPostsDropFiles) {
  SdlEventContext context;
  context.window = kWindow;
  std::vector<WindowMessage> out;
  // A writable array, since the event field is a plain char pointer. It lives on the stack, so the
  // translator must not free it.
  char path[] = "/pictures/emblem.png";
  SDL_Event drop = OfType(SDL_DROPFILE);
  drop.drop.file = path;
  drop.drop.windowID = 4;
  EXPECT_EQ(SdlEventWindowId(drop), 4u);
  TranslateSdlEvent(drop, context, out);
  // Stops the test here if nothing came out, because the next line reads the first element.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].message, WM_DROPFILES);
  EXPECT_EQ(TakeDroppedFile(), "/pictures/emblem.png");
  EXPECT_EQ(TakeDroppedFile(), "") << "taken once";
  // Emptied so that the last check speaks for the second call alone.
  out.clear();
  drop.drop.file = nullptr;
  TranslateSdlEvent(drop, context, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace qx::client::platform
