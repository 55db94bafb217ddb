// The HTML host on a real GL context: started over a fixture game folder
// ([RMLUI] Enable, a font face), with documents registered in memory. A
// model update is read back as the changed text; window messages reach the
// click handler and the data events, and only while they are delivered;
// keys reach the main context only under a focused text field; drawing a
// context and the item element's callback leave the game's GL bindings as
// they found them; a "gltex:" region is cut out of a generated texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "html/PartyWindowDocument.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlHudDocumentHost.h"
#include "html/rml/RmlOffscreenTarget.h"
#include "platform/WindowMessages.h"
#include "tests/graphics/GLTestContext.h"
#include "ui/BoxDocumentHost.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/character/AddPointsPanel.h"
#include "ui/inventory/StackSplitBox.h"
#include "ui/hud/HudDocumentHost.h"
#include "tools/writers/FontFaceNamer.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/SystemFontFace.h"
#include "tests/support/TempGameFolder.h"

namespace rml_host_pixel_test {

namespace platform = qx::client::platform;

// The GL context, the host and the offscreen target are all made with this size, so a mouse point,
// a layout position in the main context and a pixel read back share one coordinate system.
// Expected values further down, such as the flipped scissor row, are computed from it too.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The value serves as an identity here: the same pointer goes to Initialize and to
// HandleWindowMessage, and this code does not dereference it.
qx::client::platform::NativeWindow* const kWindow = reinterpret_cast<qx::client::platform::NativeWindow*>(0x5157);

// Packs a point the way a mouse message carries it in lParam, with y in the high 16 bits and x in
// the low 16. For (20, 40) that is 40 * 65536 + 20 = 2621460. The mask keeps the sign bits of a
// negative x out of the half that holds y.
intptr_t MousePoint(int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); }

// The text under an element (its first text child).
std::string TextOf(const qx::rml::Element* element) {
  // A missing element answers with a marker instead of an empty text, so a failed lookup by id
  // reads differently in a failure message from an element that is there but holds no text.
  if (element == nullptr) return "<none>";
  // The search goes one level deep. Text inside a nested element is not found, which is why the
  // ids the tests look up sit on the very element that wraps the bound text.
  for (int i = 0; i < element->ChildCount(); ++i)
    if (element->Child(i)->IsText()) return element->Child(i)->Text();
  return "";
}

// What the registered handlers heard, in order of arrival. Handlers keep a plain pointer to the
// fixture's instance, so it has to outlive them; TearDown shuts the host down before the fixture's
// members are destroyed.
struct Recorded {
  std::vector<std::string> clicks;
  std::vector<std::pair<std::string, std::vector<qxrml::Data>>> events;
};

// Gives each test its own GL context, game folder and started host. A test usually opens a
// document with Open, feeds it through Message or ClickAt, draws with Frame and then asks the host
// what became of it. Host, callbacks and registered document hosts are reached through free
// functions and outlive a single test object, so whatever a test installs beyond what TearDown
// resets it has to take out itself.
class RmlHostPixels : public ::testing::Test {
 protected:
  // The order matters. The GL context comes first because the host and the target both work on it,
  // and the config and the font file have to lie in the folder before Initialize starts the host
  // over it. When a step fails, gtest skips the test body but still runs TearDown, so Shutdown can
  // meet a host that was not started.
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    qx::test::IniWriter config;
    config.Section("RMLUI").Key("Enable", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    folder_.WriteFile("Data/Font/arial unicode ms.ttf", qx::test::SystemFontFace());
    ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
    ASSERT_TRUE(target_.Create(kWidth, kHeight));
  }
  // Runs while gl_ is still alive, since members are destroyed after TearDown. Some tests have
  // already called Shutdown themselves, so here it may be the second call. The item callback is a
  // process-wide function pointer and is cleared so that the next test does not inherit it.
  void TearDown() override {
    qxrml::Shutdown();
    qxrml::SetItemRenderCallback(nullptr);
  }

  // Opens the RML under a fresh name bound to the model "<name>Data"; the
  // body covers the top left 160 x 120 pixels.
  void Open(const std::string& name, const std::string& body, const qxrml::Data& data,
            const std::vector<std::string>& events = {}) {
    name_ = name;
    // The style sheet gives blocks, buttons and inputs fixed sizes, so tests can work out by hand
    // where to click: a button that comes first in the body covers x 0 to 80 and y 0 to 30, and
    // (10, 10) hits it. The model's name is derived from the document's, so Update is later
    // refreshed under the name UpdateData.
    qxrml::RegisterInlineDocument(name.c_str(),
                                  "<rml><head><style>body { display: block; width: 160px; height: 120px; }"
                                  " div { display: block; } button { display: block; width: 80px; height: 30px; }"
                                  " input { display: block; width: 100px; height: 20px; }</style></head>"
                                  "<body data-model='" + name + "Data'>" + body + "</body></rml>");
    // The handler is called long after Open has returned, so it captures a pointer to the
    // fixture's member and not a reference to anything local to this method.
    Recorded* recorded = &recorded_;
    ASSERT_TRUE(qxrml::OpenDocumentWithModel(name.c_str(), (name + "Data").c_str(), &data, &events,
                                             [recorded](const std::string& event, const std::vector<qxrml::Data>& args) {
                                               recorded->events.emplace_back(event, args);
                                             }));
    // Callers count on this first frame: directly after Open they read bound texts, ask for
    // element positions and click at coordinates.
    Frame();
  }
  // One frame of the main context drawn through the layer use given, over a
  // blue clear, read back.
  std::vector<uint8_t> LayerPicture(qxrml::MainContextLayer use) {
    // The layer use is set for just this one draw and put back to kNone afterwards, so a later
    // Frame draws straight. The pixels have to be read before Unbind, while the target is still
    // the bound framebuffer. The clear colour has three different channels, which makes a wrong
    // blend over it visible.
    qxrml::SetMainContextLayer(use);
    target_.BindAndClear(0.1f, 0.3f, 0.5f, 1.0f);
    qxrml::RenderMainContext();
    std::vector<uint8_t> pixels = target_.ReadPixels();
    target_.Unbind();
    qxrml::SetMainContextLayer(qxrml::MainContextLayer::kNone);
    return pixels;
  }
  // One frame of the main context into the target.
  void Frame() {
    // Draws in whatever layer use was set last. The tests leave it at kNone between their own
    // pictures, which makes this the plain, straight draw.
    target_.BindAndClear(0, 0, 0, 1);
    qxrml::RenderMainContext();
    target_.Unbind();
  }
  bool Message(unsigned message, uintptr_t wParam, intptr_t lParam) {
    return qxrml::HandleWindowMessage(kWindow, message, wParam, lParam);
  }
  // Moves the mouse before pressing, so the press finds the hover already at the point, and
  // releases at the same point to complete the click. The answers of the three messages are
  // dropped; tests about who takes a message call Message directly.
  void ClickAt(int x, int y, bool right = false) {
    Message(platform::WM_MOUSEMOVE, 0, MousePoint(x, y));
    Message(right ? platform::WM_RBUTTONDOWN : platform::WM_LBUTTONDOWN, 0, MousePoint(x, y));
    Message(right ? platform::WM_RBUTTONUP : platform::WM_LBUTTONUP, 0, MousePoint(x, y));
  }

  // Members are destroyed in reverse order of declaration. With the context declared first, the
  // target goes while the context still exists. It is held by pointer because it is made in SetUp,
  // where a missing display can be reported as a test failure.
  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::rml::RmlOffscreenTarget target_;
  std::string name_;
  Recorded recorded_;
};

TEST_F(RmlHostPixels, AnUpdateIsReadBackAsTheChangedText) {
  qxrml::Data data;
  data["Name"] = "first";
  // Append on a fresh field makes it a list and hands back the new entry to fill. The document
  // binds nothing but the list's length, so the expected texts are 1 and then 2, whatever the
  // entries hold.
  data["Rows"].Append() = "a";
  ASSERT_NO_FATAL_FAILURE(Open("Update", "<div id='name'>{{Name}}</div><div id='rows'>{{Rows.size}}</div>", data));
  EXPECT_EQ(TextOf(qxrml::FindElement("Update", "name")), "first");
  EXPECT_EQ(TextOf(qxrml::FindElement("Update", "rows")), "1");
  data["Name"] = "second";
  data["Rows"].Append() = "b";
  // The whole data tree is handed over again under the model's name, not just the changed field.
  // The texts are checked after the next frame, which is when a change is expected to have reached
  // the elements.
  qxrml::UpdateModel("UpdateData", data);
  Frame();
  EXPECT_EQ(TextOf(qxrml::FindElement("Update", "name")), "second");
  EXPECT_EQ(TextOf(qxrml::FindElement("Update", "rows")), "2");
  // A second open of the same model updates it too, and the document is the same.
  data["Name"] = "third";
  // The pointer is kept to tell an update from a rebuild: a second open that replaced the document
  // would still show the new text, but under another Document object.
  const qx::rml::Document* before = qxrml::FindDocument("Update");
  ASSERT_TRUE(qxrml::OpenDocumentWithModel("Update", "UpdateData", &data, nullptr, {}));
  Frame();
  EXPECT_EQ(qxrml::FindDocument("Update"), before);
  EXPECT_EQ(TextOf(qxrml::FindElement("Update", "name")), "third");
  // A model name that no document was opened with has to be ignored quietly. There is nothing to
  // compare afterwards; the check is that the call returns.
  qxrml::UpdateModel("NeverBound", data);  // nothing happens
}

TEST_F(RmlHostPixels, AReleaseOnANestedElementReachesTheClickHandlerWithTheElementsAttribute) {
  // Three nested blocks, all under the point (20, 20): the outer one has the key k7, the middle
  // one has an id and an empty key, the innermost has neither. The handler is to get the middle
  // block's id together with the outer block's key, so the search for a value passes over the
  // empty attribute and goes on to the parents.
  ASSERT_NO_FATAL_FAILURE(Open("Clicks",
                               "<div data-key='k7' style='height: 100px;'><div id='row7' data-key='' style='height: 60px;'>"
                               "<div style='height: 40px;'>x</div></div></div>",
                               qxrml::Data()));
  Recorded* recorded = &recorded_;
  qxrml::SetClickHandler("Clicks", "data-key", [recorded](const std::string& id, const std::string& value, int button) {
    recorded->clicks.push_back(id + "|" + value + "|" + std::to_string(button));
  });
  // One left and one right click at the same place. They should differ in the button number alone,
  // which is the last part of the recorded text.
  ClickAt(20, 20);
  ClickAt(20, 20, true);
  ASSERT_EQ(recorded_.clicks.size(), 2u);
  EXPECT_EQ(recorded_.clicks[0], "row7|k7|0");
  EXPECT_EQ(recorded_.clicks[1], "row7|k7|1") << "right releases reach the handler with button 1";
  float x = -1, y = -1;
  qxrml::GetLastClickPosition(x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 20);
  // The hover query follows another rule than the click handler: it stops at the nearest element
  // carrying the attribute, even an empty one. Over the same point the click gives k7 and this
  // gives an empty text.
  EXPECT_EQ(qxrml::GetHoverAttribute("Clicks", "data-key"), "") << "the nearest data-key is the empty one";
  EXPECT_TRUE(qxrml::IsElementHovered("Clicks", "row7"));

  // The press handler hears the press as it is handled, before its release.
  std::vector<std::string> order;
  // Both new handlers capture a vector local to this test by reference. They have to be removed
  // before the test body ends, because the host itself is not shut down until TearDown, when the
  // vector is already gone.
  qxrml::SetPressHandler("Clicks", "data-key", [&order](const std::string&, const std::string& value, int button) {
    order.push_back("press " + value + "|" + std::to_string(button));
  });
  qxrml::SetClickHandler("Clicks", "data-key", [&order](const std::string&, const std::string& value, int) {
    order.push_back("release " + value);
  });
  // Press and release are sent one by one here instead of through ClickAt, so the list can be
  // looked at between them. A press reported late, along with the release, would fail the first
  // check.
  Message(platform::WM_LBUTTONDOWN, 0, MousePoint(20, 20));
  EXPECT_EQ(order, std::vector<std::string>{"press k7|0"});
  Message(platform::WM_LBUTTONUP, 0, MousePoint(20, 20));
  EXPECT_EQ(order, (std::vector<std::string>{"press k7|0", "release k7"}));
  // Both go with the document's handlers.
  qxrml::RemoveClickHandler("Clicks");
  // A full click after the removal. The list keeps its two entries, so neither the press nor the
  // release handler is still attached.
  ClickAt(20, 20);
  EXPECT_EQ(order.size(), 2u);
}

// The HUD's host hands a JSON model to a document and reads back the
// attribute a model field set on the hovered element (the skill panel's
// entries carry their skill position so).
TEST_F(RmlHostPixels, TheHudHostReadsTheHoveredEntrysAttributeFromItsModel) {
  // Installs the HUD host behind a process-wide accessor. The test then works through the
  // interface alone, as the HUD would, and takes the host out again at its end.
  qxrml::RegisterHudDocumentHost();
  qx::ui::hud::IHudDocumentHost& host = qx::ui::hud::HudDocumentHost();
  // Every row is 30 pixels high, so y 10 falls on the fixed row, 40 on the first entry, 70 on the
  // second, and 110 on the body's empty rest, which ends at 120. The fixed row's attribute is
  // written in the markup, the entries' attribute is set from the model; the query has to read
  // both alike.
  host.RegisterInlineDocument("HoverList",
                              "<rml><head><style>body { display: block; width: 160px; height: 120px; }"
                              " div { display: block; height: 30px; }</style></head>"
                              "<body data-model='HoverListData'><div skill='close'>x</div>"
                              "<div data-for='s : SkillList' data-attr-skill='s.Index'>{{s.Index}}</div></body></rml>");
  Json::Value model(Json::objectValue);
  // Neither number is the entry's position in the list. A lookup that returned 0 or 1 for the row
  // instead of the model's Index field would be noticed.
  for (const int index : {4, 17}) {
    Json::Value entry(Json::objectValue);
    entry["Index"] = index;
    model["SkillList"].append(entry);
  }
  ASSERT_TRUE(host.OpenDocumentWithModel("HoverList", "HoverListData", model, {}, nullptr));
  Frame();
  const auto hoveredAt = [&](int x, int y) {
    Message(platform::WM_MOUSEMOVE, 0, MousePoint(x, y));
    Frame();
    return host.GetHoverAttribute("HoverList", "skill");
  };
  EXPECT_EQ(hoveredAt(20, 10), "close");
  EXPECT_EQ(hoveredAt(20, 40), "4");
  EXPECT_EQ(hoveredAt(20, 70), "17");
  EXPECT_EQ(hoveredAt(20, 110), "") << "below the entries: the body carries no skill";
  EXPECT_EQ(hoveredAt(300, 40), "") << "off the document";
  qx::ui::hud::SetHudDocumentHost(nullptr);
}

TEST_F(RmlHostPixels, DataEventsReachTheHandlerOnlyFromDeliveredInput) {
  ASSERT_NO_FATAL_FAILURE(
      Open("Events", "<button id='b' data-event-click=\"pick(4.0, 4.5, true, 'x')\">go</button>", qxrml::Data(), {"pick"}));
  // The four arguments come back in the order they are written, each with its own kind. A literal
  // without a fractional part arrives as an integer: 4.0 is kInt, while 4.5 stays kDouble. A
  // handler that expects a double has to be ready for both.
  ClickAt(10, 10);
  ASSERT_EQ(recorded_.events.size(), 1u);
  const std::vector<qxrml::Data>& args = recorded_.events[0].second;
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[0].kind, qxrml::Data::kInt);
  EXPECT_EQ(args[1].kind, qxrml::Data::kDouble);
  EXPECT_EQ(args[2].kind, qxrml::Data::kBool);
  EXPECT_EQ(args[3].kind, qxrml::Data::kString);
  // The same event raised while no input is being delivered is dropped.
  qx::rml::Element* button = qxrml::FindElement("Events", "b");
  ASSERT_NE(button, nullptr);
  // Raises the click directly on the element, past HandleWindowMessage. The element and its
  // binding are the same as before, so the unchanged count shows that the missing delivery is what
  // stops the event.
  qx::rml::DispatchEvent(*button, "click", {});
  EXPECT_EQ(recorded_.events.size(), 1u);
}

TEST_F(RmlHostPixels, KeysReachTheMainContextOnlyWhileATextFieldHasFocus) {
  ASSERT_NO_FATAL_FAILURE(
      Open("Keys", "<input id='text' type='text'/><input id='check' type='checkbox'/><button id='b'>b</button>", qxrml::Data()));
  // The answer of HandleWindowMessage says who gets the message: true means the host took it,
  // false leaves it to the game. Taking keys without a focused text field would cut off the game's
  // keyboard control while a panel is open.
  EXPECT_FALSE(Message(platform::WM_KEYDOWN, 'A', 0)) << "no focus: the game takes the key";
  ASSERT_TRUE(qxrml::FocusElement("Keys", "check", false));
  EXPECT_FALSE(qxrml::IsTextInputFocused());
  EXPECT_FALSE(Message(platform::WM_KEYDOWN, 'A', 0)) << "a check box is not a text field";
  ASSERT_TRUE(qxrml::FocusElement("Keys", "text", false));
  EXPECT_TRUE(qxrml::IsTextInputFocused());
  // The key press is taken but types nothing by itself. Text comes from the character messages, so
  // after this press and the next message the field holds a single a.
  EXPECT_TRUE(Message(platform::WM_KEYDOWN, 'A', 0));
  EXPECT_TRUE(Message(platform::WM_CHAR, 'a', 0));
  // Tab, delete and half of a surrogate pair follow. Each one is taken, so the game does not act
  // on it, yet none may appear in the field's value.
  EXPECT_TRUE(Message(platform::WM_CHAR, 0x09, 0)) << "swallowed, not typed";
  EXPECT_TRUE(Message(platform::WM_CHAR, 0x7F, 0));
  EXPECT_TRUE(Message(platform::WM_CHAR, 0xD800, 0));
  // A code above 0x7F has to be stored as UTF-8. 0xE9 is 11101001 in binary, which splits into 110
  // 00011 and 10 101001, the bytes C3 A9 expected after the a.
  EXPECT_TRUE(Message(platform::WM_CHAR, 0xE9, 0));
  EXPECT_EQ(qxrml::GetFormValue("Keys", "text"), "a\xC3\xA9");
  EXPECT_FALSE(Message(platform::WM_MOUSEMOVE, 0, MousePoint(40, 10))) << "the game sees every mouse move";
}

TEST_F(RmlHostPixels, APressOffThePanelIsNotTakenButAReleaseIsAlwaysDelivered) {
  ASSERT_NO_FATAL_FAILURE(Open("Release", "<button id='b'>b</button>", qxrml::Data()));
  // First the case where the press begins off the panel: the body is 160 x 120, so (300, 200) has
  // nothing of it underneath. Press and release are both left to the game.
  Message(platform::WM_MOUSEMOVE, 0, MousePoint(300, 200));
  EXPECT_FALSE(Message(platform::WM_LBUTTONDOWN, 0, MousePoint(300, 200))) << "nothing of the panel under the mouse";
  EXPECT_FALSE(Message(platform::WM_LBUTTONUP, 0, MousePoint(300, 200)));
  Message(platform::WM_MOUSEMOVE, 0, MousePoint(10, 10));
  EXPECT_TRUE(Message(platform::WM_LBUTTONDOWN, 0, MousePoint(10, 10)));
  // The press made the button the active element. That state has to end with a release, wherever
  // the mouse is by then.
  EXPECT_NE(qxrml::GetHostState().main->ActiveElement(), nullptr);
  Message(platform::WM_MOUSEMOVE, 0, MousePoint(300, 200));
  // The mouse has left the panel before letting go. If the release were withheld because nothing
  // is hovered, the button would stay active and ActiveElement would still answer with it.
  Message(platform::WM_LBUTTONUP, 0, MousePoint(300, 200));
  EXPECT_EQ(qxrml::GetHostState().main->ActiveElement(), nullptr) << "the release off the panel reached the engine";
  Message(platform::WM_MOUSEMOVE, 0, MousePoint(300, 201));
  // The wheel's turn travels in the high word of wParam, and 120 there is one notch up. The move
  // before it keeps the mouse off the panel, so the notch is left to the game.
  EXPECT_FALSE(Message(platform::WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16, 0)) << "the wheel off the panel is the game's";
}

TEST_F(RmlHostPixels, AWindowFeedsTheMouseOfItsOwnContext) {
  // Three rows of 30 pixels: a div with an attribute of its own, a button and a plain div. The
  // calls below reach them at y 10, 40 and 70. No model is bound, as this test is about the mouse
  // alone.
  qxrml::RegisterInlineDocument("PartyWin",
                                "<rml><head><style>body { display: block; width: 200px; height: 100px; }"
                                " div { display: block; height: 30px; } button { display: block; width: 80px; height: 30px; }"
                                "</style></head><body><div id='act' pt-act='1'>act</div><button id='b'>b</button>"
                                "<div id='plain'>plain</div></body></rml>");
  ASSERT_NE(qxrml::OpenDocument("PartyWin", true), nullptr);
  // The slot pairs a context with the flag that records whether its mouse was fed. It is held by
  // reference so that later reads see what ProcessMouse and RenderContext change in it.
  qxrml::ContextSlot& slot = qxrml::ResolveContext("PartyWin");
  ASSERT_NE(slot.context, nullptr);
  EXPECT_NE(slot.context, qxrml::GetHostState().main) << "PartyWin lives in partyw";
  // The window is drawn once before any mouse call, so its rows are laid out and can be hit.
  target_.BindAndClear(0, 0, 0, 1);
  qxrml::RenderContext("PartyWin");
  const std::vector<std::string> attributes{"pt-act"};
  EXPECT_TRUE(qxrml::ProcessMouse(20, 10, false, false, false, false, 0, &attributes, "PartyWin"))
      << "a listed attribute makes the div interactive";
  EXPECT_TRUE(slot.mouseFed);
  // The same point as before, now without the attribute list. The answer turns false, so a plain
  // div counts as interactive through the caller's list and not through its markup.
  EXPECT_FALSE(qxrml::ProcessMouse(20, 10, false, false, false, false, 0, nullptr, "PartyWin"));
  EXPECT_TRUE(qxrml::ProcessMouse(20, 40, false, false, false, false, 0, nullptr, "PartyWin")) << "over the button";
  EXPECT_FALSE(qxrml::ProcessMouse(20, 70, false, false, false, false, 0, nullptr, "PartyWin"));
  EXPECT_FALSE(qxrml::ProcessMouse(300, 200, false, false, false, false, 1, nullptr, "PartyWin"))
      << "a wheel while nothing is hovered is not the panel's";
  // ProcessMouse sets the mark and drawing the context takes it back. A window therefore has to
  // feed its mouse again before each draw for the hover to last.
  qxrml::RenderContext("PartyWin");
  EXPECT_FALSE(slot.mouseFed) << "consumed by the frame's draw";
  // One fed frame followed by one that is not: after the first draw the button is hovered, after
  // the second nothing is. This is how a window that stops feeding the mouse, for instance because
  // it was closed, loses its hover without an explicit leave.
  qxrml::ProcessMouse(20, 40, false, false, false, false, 0, nullptr, "PartyWin");
  qxrml::RenderContext("PartyWin");
  EXPECT_NE(slot.context->HoverElement(), nullptr);
  qxrml::RenderContext("PartyWin");
  EXPECT_EQ(slot.context->HoverElement(), nullptr) << "a frame nobody fed sends a mouse-leave";
  target_.Unbind();

  // Once the host is stopped, both input paths have to answer false, so that the game keeps its
  // input. The second call reports a button down over the former button, which would have been
  // taken before.
  qxrml::Shutdown();
  EXPECT_FALSE(qxrml::HandleWindowMessage(kWindow, platform::WM_LBUTTONDOWN, 0, 0));
  EXPECT_FALSE(qxrml::ProcessMouse(20, 40, true, false, false, false, 0, nullptr, "PartyWin"));
}

TEST_F(RmlHostPixels, ContextsAreCreatedInOrderAndFollowTheWindowSize) {
  qxrml::HostState& host = qxrml::GetHostState();
  // An ASSERT, because the loop below uses the same index for the contexts and for the definition
  // table. The order is part of the check: a context in another slot than its definition fails by
  // name.
  ASSERT_EQ(host.contexts.size(), 21u);
  for (size_t i = 0; i < host.contexts.size(); ++i) EXPECT_EQ(host.contexts[i]->Name(), qxrml::kContextDefinitions[i].name);
  // The pointer is taken before the resize and read after it, so a resize has to change the
  // existing contexts in place.
  qx::rml::Context* bonus = qxrml::ResolveContext("SetBonus").context;
  ASSERT_NE(bonus, nullptr);
  // The zero width makes the call void as a whole. Initialize treats bad sizes in another way:
  // further down it raises them to 1.
  qxrml::Resize(0, 500);
  EXPECT_EQ(host.width, kWidth) << "a width of 0 changes nothing";
  qxrml::Resize(1280, 1440);
  EXPECT_EQ(host.main->Width(), 1280);
  EXPECT_EQ(host.main->Height(), 1440);
  EXPECT_FLOAT_EQ(host.main->DpRatio(), 1.5f) << "1440 over the base 800's 960";
  EXPECT_FLOAT_EQ(qxrml::ResolveContext("PartyWin").context->DpRatio(), 1.5f);
  EXPECT_EQ(bonus->Width(), 1280);
  EXPECT_FLOAT_EQ(bonus->DpRatio(), 1.0f) << "setbonus keeps 1.0";
  // The config is rewritten and the host restarted, since the document to open at the start is a
  // matter of Initialize. The document lies in the folder as a file this time and is not
  // registered in memory.
  qx::test::IniWriter config;
  config.Section("RMLUI").Key("Enable", 1).Key("Document", "StartDoc");
  folder_.WriteText("Data/Custom/config.ini", config.Text());
  folder_.WriteText("Data/UI/StartDoc.rml", "<rml><body>start</body></rml>");
  qxrml::Shutdown();
  // Neither 0 nor a negative size stops the start; both become 1. The reference host is still used
  // after the restart, so the state object has to stay the same across Shutdown and Initialize.
  ASSERT_TRUE(qxrml::Initialize(kWindow, 0, -5));
  EXPECT_EQ(host.width, 1);
  EXPECT_EQ(host.height, 1) << "sizes are at least 1";
  EXPECT_TRUE(qxrml::IsDocumentVisible("StartDoc")) << "the start document opens and shows";
}

// The documents drawn into the kept layer and laid over a picture give the
// picture drawn straight; laid over again, the layer shows the documents as
// they were drawn while they stand, a model change or a document hidden
// draws afresh, and once drawn straight the layer is forgotten, so a later
// reuse draws afresh.
TEST_F(RmlHostPixels, TheKeptLayerGivesThePictureDrawnStraightUntilItIsDrawnAfresh) {
  using qxrml::MainContextLayer;
  qxrml::Data data;
  data["Name"] = "first";
  // Two documents lie one over the other. When the upper one is hidden later, the lower one
  // remains, so the picture has to change without becoming empty.
  ASSERT_NO_FATAL_FAILURE(Open("Under", "<div style='background-color: #3050e0; height: 100px;'>under</div>", data));
  ASSERT_NO_FATAL_FAILURE(Open("Layer",
                               "<div style='background-color: rgba(200, 40, 40, 128); color: #e0f0a0; "
                               "font-size: 20px; height: 60px;'>{{Name}}</div>",
                               data));
  const auto picture = [&](MainContextLayer use) { return LayerPicture(use); };
  // Blending into the clear layer rounds once more than blending straight.
  const auto nearly = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Compares channel by channel and lets each differ by one step: 100 against 101 passes, 100
    // against 102 does not. Pictures of different sizes are unequal before any element is read,
    // which keeps the index inside both.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > 1) return false;
    return true;
  };
  const std::vector<uint8_t> straight = picture(MainContextLayer::kNone);
  const std::vector<uint8_t> drawn = picture(MainContextLayer::kDraw);
  EXPECT_TRUE(nearly(drawn, straight)) << "the layer laid over gives the picture drawn straight";
  EXPECT_NE(drawn, std::vector<uint8_t>(drawn.size(), 0)) << "something was drawn";
  // Exact equality holds here, unlike against the straight picture: both come from the same kept
  // layer blended over the same clear colour, so no second rounding enters.
  EXPECT_EQ(picture(MainContextLayer::kReuse), drawn);
  EXPECT_EQ(picture(MainContextLayer::kReuse), drawn) << "standing, the kept picture is laid over again";
  data["Name"] = "second";
  // Just the model is changed; the layer use stays kReuse. The request to reuse therefore has to
  // notice by itself that the kept picture is out of date.
  qxrml::UpdateModel("LayerData", data);
  const std::vector<uint8_t> second = picture(MainContextLayer::kReuse);
  EXPECT_NE(second, drawn) << "the model changed: drawn afresh, the new name shows";
  EXPECT_TRUE(nearly(second, picture(MainContextLayer::kNone)));
  // The straight draw one line above made the layer forgotten, so it is drawn anew here before the
  // next line tests reuse once more.
  EXPECT_EQ(picture(MainContextLayer::kDraw), second);
  EXPECT_EQ(picture(MainContextLayer::kReuse), second) << "standing again";
  qxrml::ShowDocument("Layer", false);
  const std::vector<uint8_t> underAlone = picture(MainContextLayer::kReuse);
  EXPECT_NE(underAlone, second) << "a hidden document leaves the kept picture";
  // This comparison draws straight again, which drops the layer. The picture taken after the
  // document is shown is thus drawn afresh.
  EXPECT_TRUE(nearly(underAlone, picture(MainContextLayer::kNone)));
  qxrml::ShowDocument("Layer", true);
  EXPECT_TRUE(nearly(picture(MainContextLayer::kReuse), second)) << "shown again";
  data["Name"] = "first";
  // The name goes back to the first one, so the picture expected now is the one taken at the very
  // start. A layer left over from the second name would differ from it.
  qxrml::UpdateModel("LayerData", data);
  EXPECT_TRUE(nearly(picture(MainContextLayer::kReuse), straight)) << "drawn straight, the layer was forgotten";
}

// A picture of w x h whose pixels tell their place and the picture's number.
std::vector<uint8_t> UnderlayPixels(int w, int h, int number) {
  // Red runs from 0 to 255 across the width and green down the height, so a shifted, flipped or
  // stretched picture gives other values. In a row of 64, column 32 gets 32 * 255 / 63 = 129.
  // Width and height have to be at least 2, as the ramps divide by one less. Blue tells pictures
  // apart: number 1 gives 60, number 2 gives 120; numbers above 4 would wrap around in the byte.
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = static_cast<uint8_t>(number * 60);
      p[3] = 255;
    }
  return pixels;
}

// The kept layer laid over an underlay (the login video) in one draw gives
// the picture of the underlay drawn first and the documents straight over
// it: drawn afresh and kept, over the underlay's next picture, and covering
// the window or cropped as the video covers it. An underlay offered after
// something else was drawn over the frame is not drawn, and the caller hears
// so; one that leaves part of the window bare is not drawn either.
TEST_F(RmlHostPixels, TheKeptLayerOverAnUnderlayInOneDrawGivesTheUnderlayDrawnFirst) {
  using qxrml::MainContextLayer;
  qxrml::Data data;
  data["Name"] = "over";
  ASSERT_NO_FATAL_FAILURE(Open("Over", "<div style='background-color: rgba(200, 40, 40, 128); color: #e0f0a0; "
                                       "font-size: 20px; height: 60px;'>{{Name}}</div>",
                               data));
  // One way of placing the underlay. The place is given in fractions of the window, with x and y
  // at its top left corner, so a negative x starts left of the window.
  struct Case {
    const char* name;
    int width, height;       // of the underlay's picture
    qxrml::LayerUnderlay at;  // its place in the window (the texture set below)
    int tolerance;           // the two ways of filtering the picture may round apart
  };
  // The second case begins at -0.25 * 320 = -80 and is 480 pixels wide, ending at 400, so 80
  // pixels are cut off on either side. Its 64 x 24 texels are enlarged to 7.5 x 10 pixels each,
  // which makes nearly every pixel a filtered mix and explains the wider tolerance.
  const Case cases[] = {
      {"texel for pixel", kWidth, kHeight, {0, 0.0f, 0.0f, 1.0f, 1.0f}, 1},
      {"cropped on both sides, as a wide video covers the window", 64, 24, {0, -0.25f, 0.0f, 1.5f, 1.0f}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    qx::gl::BindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter asks for mipmaps, and only level 0 is uploaded, so the texture
    // would be incomplete without this. Clamping to the edge keeps the filter from mixing in
    // texels of the opposite border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Replaces the picture inside the same texture object, as a video does with its next frame.
    // The handle stored in the underlay stays valid, and the kept layer has no part in the change.
    const auto upload = [&](int number) {
      qx::gl::BindTexture(GL_TEXTURE_2D, texture);
      const std::vector<uint8_t> pixels = UnderlayPixels(c.width, c.height, number);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, c.width, c.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      qx::gl::BindTexture(GL_TEXTURE_2D, 0);
    };
    // The lambdas below capture this variable by reference. Whatever it holds at the time of a
    // call is what gets drawn or offered, which the swap near the end of the loop makes use of.
    qxrml::LayerUnderlay under = c.at;
    under.texture = texture;
    // The underlay drawn as the video is, then the documents straight.
    const auto reference = [&] {
      // Builds the picture to compare with in two separate draws. Because it renders with kNone,
      // each call also makes the host forget its kept layer, so a reuse that follows a call of
      // this lambda starts from a fresh draw.
      target_.BindAndClear(0, 0, 0, 1);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      // The bottom is given as the window's height and the top as 0, so y grows downwards as in
      // the underlay's own coordinates, and the first row of the uploaded picture ends up at the
      // top.
      glOrtho(0.0, kWidth, kHeight, 0.0, -1.0, 1.0);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glEnable(GL_TEXTURE_2D);
      qx::gl::BindTexture(GL_TEXTURE_2D, texture);
      glColor4f(1, 1, 1, 1);
      const float x0 = under.x * kWidth, y0 = under.y * kHeight;
      const float x1 = (under.x + under.width) * kWidth, y1 = (under.y + under.height) * kHeight;
      glBegin(GL_QUADS);
      glTexCoord2f(0, 0);
      glVertex2f(x0, y0);
      glTexCoord2f(1, 0);
      glVertex2f(x1, y0);
      glTexCoord2f(1, 1);
      glVertex2f(x1, y1);
      glTexCoord2f(0, 1);
      glVertex2f(x0, y1);
      glEnd();
      glDisable(GL_TEXTURE_2D);
      qx::gl::BindTexture(GL_TEXTURE_2D, 0);
      qxrml::SetMainContextLayer(MainContextLayer::kNone);
      qxrml::RenderMainContext();
      std::vector<uint8_t> pixels = target_.ReadPixels();
      target_.Unbind();
      return pixels;
    };
    // The frame under it is left as the last picture left it (here a colour
    // of its own): the underlay covers every pixel, so the login picture
    // needs no clear before it.
    const auto underlaid = [&](MainContextLayer use, bool drawnFirst, bool& drawn) {
      // Magenta at half alpha occurs in neither picture, so a pixel the underlay misses stays
      // visible as a difference. The offer has to come after this clear and directly before the
      // render: any draw in between makes it void.
      target_.BindAndClear(1, 0, 1, 0.5f);
      qxrml::OfferMainContextUnderlay(under);
      // Plays the part of another draw over the frame after the offer was made: a point in
      // immediate mode and an empty draw through the qx::gl wrapper. The underlay would now cover
      // that draw, so the host has to leave it out.
      if (drawnFirst) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glBegin(GL_POINTS);
        glVertex2f(0, 0);
        glEnd();
        qx::gl::DrawArrays(GL_POINTS, 0, 0);
      }
      qxrml::SetMainContextLayer(use);
      qxrml::RenderMainContext();
      qxrml::SetMainContextLayer(MainContextLayer::kNone);
      // Asked once after each render. A caller that hears false has to know that its underlay is
      // not in the frame, since the host does not draw it later.
      drawn = qxrml::TakeMainContextUnderlayDrawn();
      std::vector<uint8_t> pixels = target_.ReadPixels();
      target_.Unbind();
      return pixels;
    };
    const auto near = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > c.tolerance) return false;
      return true;
    };
    upload(1);
    const std::vector<uint8_t> first = reference();
    bool drawn = false;
    // The order of the next pictures is a chain: drawn and kept, reused over the same underlay,
    // reused over the next underlay. Each step changes one thing, so a failure points at the layer
    // or at the underlay, not at both.
    const std::vector<uint8_t> fresh = underlaid(MainContextLayer::kDraw, false, drawn);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(near(fresh, first)) << "drawn afresh over the underlay";
    EXPECT_EQ(underlaid(MainContextLayer::kReuse, false, drawn), fresh) << "the kept picture over the same underlay";
    EXPECT_TRUE(drawn);
    upload(2);
    const std::vector<uint8_t> next = underlaid(MainContextLayer::kReuse, false, drawn);
    EXPECT_TRUE(drawn);
    EXPECT_NE(next, fresh) << "the underlay's next picture shows under the kept layer";
    EXPECT_TRUE(near(next, reference()));
    data["Name"] = std::string("changed ") + c.name;
    qxrml::UpdateModel("OverData", data);
    // The name holds the case's name, so the text is new in both passes of the loop and the model
    // really changes each time.
    const std::vector<uint8_t> changed = underlaid(MainContextLayer::kReuse, false, drawn);
    EXPECT_TRUE(drawn);
    EXPECT_NE(changed, next) << "a model change draws the documents afresh over the underlay";
    EXPECT_TRUE(near(changed, reference()));
    const std::vector<uint8_t> late = underlaid(MainContextLayer::kReuse, true, drawn);
    EXPECT_FALSE(drawn) << "offered before another draw, the underlay would cover it";
    EXPECT_NE(late, changed);
    // Starts at 0.1 * 320 = 32 pixels and reaches the right edge exactly, so a strip of 32 pixels
    // at the left would keep the old frame's colour. The host has to refuse it as a whole instead
    // of drawing the part that fits.
    qxrml::LayerUnderlay bare = under;
    bare.x = 0.1f;
    bare.width = 0.9f;
    // The swap puts the narrow place where the lambda looks for it, and the second swap puts the
    // full one back. The picture itself is not compared here, just the answer.
    std::swap(under, bare);
    underlaid(MainContextLayer::kReuse, false, drawn);
    EXPECT_FALSE(drawn) << "the window's left edge would stay bare";
    std::swap(under, bare);
    glDeleteTextures(1, &texture);
  }
}

// A pointer texture of 32 x 32: opaque texels of colours that tell their
// place, clear ones in a diagonal band, and (when asked) one texel half clear.
GLuint MakePointerTexture(bool halfClearTexel, GLint filter) {
  // The colour values stay within a byte: 31 * 8 = 248 is the highest for red and blue, and green
  // runs from 255 down to 7. The band is clear where row and column differ by less than 4: (10,
  // 13) is clear, (10, 14) is opaque.
  std::vector<uint8_t> texels(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* t = &texels[(static_cast<size_t>(y) * 32 + x) * 4];
      t[0] = static_cast<uint8_t>(x * 8);
      t[1] = static_cast<uint8_t>(255 - y * 8);
      t[2] = static_cast<uint8_t>((x ^ y) * 8);
      t[3] = std::abs(x - y) < 4 ? 0 : 255;
    }
  // Column 20 and row 10 are 10 apart, so this texel was opaque before. Its alpha of 128 / 255 is
  // about 0.5: it passes an alpha test at 0.25 and has to be blended, which a draw without
  // blending would get wrong.
  if (halfClearTexel) texels[(10 * 32 + 20) * 4 + 3] = 128;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  qx::gl::BindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  qx::gl::BindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

// Where two pictures of the window differ: how many channels, by how much at
// most, and the first pixel.
std::string Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Gives a text instead of a bool, so that a failed comparison prints how far and where the
  // pictures part. The callers compare the answer with the words for no difference.
  if (a.size() != b.size()) return "pictures of different sizes";
  size_t count = 0, first = a.size();
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int d = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    if (d == 0) continue;
    if (count++ == 0) first = i;
    most = std::max(most, d);
  }
  if (count == 0) return "the same";
  // Turns the first differing byte back into a place, four bytes to a pixel. Byte 5126 belongs to
  // pixel 1281, which is column 1 of row 4 in a picture 320 wide, and is its channel 2. It holds
  // for pictures of the window's width alone.
  const size_t pixel = first / 4;
  return std::to_string(count) + " channels differ, by " + std::to_string(most) + " at most, first at (" +
         std::to_string(pixel % kWidth) + ", " + std::to_string(pixel / kWidth) + ") channel " +
         std::to_string(first % 4);
}

// What a draw of the game relies on finding as it left it.
struct SeenState {
  // Holds the state as GL reports it; activeUnit is the GL enum of the unit and not its number.
  // The defaulted comparison below covers every member, arrays included, so a field added here and
  // filled in Read is compared without further change.
  GLint program = 0, vertexArray = 0, activeUnit = 0, units[3] = {}, viewport[4] = {};
  bool blend = false, depthTest = false, cullFace = false, scissorTest = false, alphaTest = false;
  bool operator==(const SeenState&) const = default;
  static SeenState Read() {
    SeenState s;
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeUnit);
    // A unit's binding can be read only while that unit is active. The active unit was therefore
    // noted before the loop and is set again after it; otherwise reading the state would already
    // change it.
    for (int i = 0; i < 3; ++i) {
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
      glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.units[i]);
    }
    glActiveTexture(static_cast<GLenum>(s.activeUnit));
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    s.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    s.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    s.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    s.scissorTest = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    s.alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
    return s;
  }
};

// The pointer as the 2D pass draws it: a fan from the top left, alpha
// tested and blended, through glOrtho's projection of the window.
void DrawPointerAsThe2DPass(const qxrml::LayerUnderlay& u) {
  // The picture the combined draw is measured against, made in fixed-function GL. The pointer's
  // place is in window pixels from the top left, its cutout in texture fractions.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, kWidth, kHeight, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  // Texels at or below the reference are thrown away before blending. At 0.25 a clear texel leaves
  // no trace, while the half clear one passes and mixes about half and half with the picture under
  // it.
  glAlphaFunc(GL_GREATER, u.pointerAlphaReference);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  qx::gl::BindTexture(GL_TEXTURE_2D, u.pointerTexture);
  glColor4f(1, 1, 1, 1);
  const float x1 = u.pointerX + u.pointerWidth, y1 = u.pointerY + u.pointerHeight;
  const float s1 = u.pointerU + u.pointerUWidth, t1 = u.pointerV + u.pointerVHeight;
  // The corners go top left, bottom left, bottom right, top right, and each texture corner follows
  // its window corner. The fan splits the rectangle along the diagonal from the top left.
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(u.pointerU, u.pointerV);
  glVertex2f(u.pointerX, u.pointerY);
  glTexCoord2f(u.pointerU, t1);
  glVertex2f(u.pointerX, y1);
  glTexCoord2f(s1, t1);
  glVertex2f(x1, y1);
  glTexCoord2f(s1, u.pointerV);
  glVertex2f(x1, u.pointerY);
  glEnd();
  // Turns off what was turned on above and unbinds the texture, because the caller goes on drawing
  // and later compares blending, alpha test and texture units with the state noted at the start.
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_TEXTURE_2D);
  qx::gl::BindTexture(GL_TEXTURE_2D, 0);
}

// With the pointer drawn with the underlay, the picture is the one the 2D
// pass gives drawing the alpha-tested, blended pointer after it, picture
// after picture in the state the draws keep, wherever the pointer moves, for
// a filtered pointer (blended in its draw), an unfiltered one of opaque and
// clear texels (drawn without the blend) and an unfiltered one with a half
// clear texel. A draw of another path in between finds the game's own state
// put back, and the next picture is right all the same.
TEST_F(RmlHostPixels, ThePointerInTheUnderlaysDrawGivesThePictureOfThe2DPassAcrossAnotherPathsDraw) {
  using qxrml::MainContextLayer;
  qxrml::Data data;
  data["Name"] = "pointer";
  ASSERT_NO_FATAL_FAILURE(Open("Pointed", "<div style='background-color: rgba(40, 200, 40, 160); color: #f0e0a0; "
                                          "font-size: 20px; height: 60px;'>{{Name}}</div>",
                               data));
  GLuint video = 0;
  glGenTextures(1, &video);
  const auto upload = [&](int number) {
    qx::gl::BindTexture(GL_TEXTURE_2D, video);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const std::vector<uint8_t> pixels = UnderlayPixels(kWidth, kHeight, number);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    qx::gl::BindTexture(GL_TEXTURE_2D, 0);
  };
  qxrml::LayerUnderlay under{video, 0.0f, 0.0f, 1.0f, 1.0f};
  // The pointer covers 30 pixels and shows 0.75 * 32 = 24 texels in each direction, so a texel is
  // 1.25 pixels wide and edges fall between pixels. The half clear texel at column 20, row 10 lies
  // inside this cutout.
  under.pointerWidth = under.pointerHeight = 30.0f;  // 24 units at a 1.25 scale
  under.pointerUWidth = under.pointerVHeight = 0.75f;
  under.pointerAlphaReference = 0.25f;
  // The picture drawn without the pointer in it, and the pointer after it.
  const auto reference = [&] {
    // A copy without a pointer texture, so the host draws underlay and documents and leaves the
    // pointer to the separate draw after it. Both ways use kReuse and the same underlay, which
    // leaves the pointer as the one thing that can differ.
    qxrml::LayerUnderlay bare = under;
    bare.pointerTexture = 0;
    target_.BindAndClear(0, 0, 0, 1);
    qxrml::OfferMainContextUnderlay(bare);
    qxrml::SetMainContextLayer(MainContextLayer::kReuse);
    qxrml::RenderMainContext();
    qxrml::SetMainContextLayer(MainContextLayer::kNone);
    EXPECT_TRUE(qxrml::TakeMainContextUnderlayDrawn());
    DrawPointerAsThe2DPass(under);
    std::vector<uint8_t> pixels = target_.ReadPixels();
    target_.Unbind();
    return pixels;
  };
  bool drewPointer = false;
  // The way under test: one offer with the pointer in it and nothing drawn afterwards. The magenta
  // clear shows through wherever the draw fails to cover the frame.
  const auto pointed = [&] {
    target_.BindAndClear(1, 0, 1, 0.5f);
    qxrml::OfferMainContextUnderlay(under);
    qxrml::SetMainContextLayer(MainContextLayer::kReuse);
    qxrml::RenderMainContext();
    qxrml::SetMainContextLayer(MainContextLayer::kNone);
    drewPointer = qxrml::MainContextUnderlayDrewPointer();
    EXPECT_TRUE(qxrml::TakeMainContextUnderlayDrawn());
    std::vector<uint8_t> pixels = target_.ReadPixels();
    target_.Unbind();
    return pixels;
  };
  struct Pointer {
    const char* name;
    bool halfClearTexel;
    GLint filter;
  };
  // The filtered pointer gets in-between alphas along the clear band and needs blending. With
  // nearest filtering each pixel takes one texel whole, so the second pointer has no half clear
  // pixel and the third has just those of its one changed texel.
  const Pointer pointers[] = {
      {"filtered", false, GL_LINEAR},
      {"unfiltered, opaque and clear", false, GL_NEAREST},
      {"unfiltered, a texel half clear", true, GL_NEAREST},
  };
  struct Step {
    const char* name;
    float x, y;      // the pointer's place
    int picture;     // the underlay's picture number
    bool otherDraw;  // another path draws (and puts its state back) before
  };
  // The steps build on each other, since the draw state is kept from one to the next. The place
  // with fractions makes the pointer's edges fall inside pixels, and the last one, at y 200 with a
  // height of 30, still ends inside the window.
  const Step steps[] = {
      {"the first picture keeps its state", 40.0f, 30.0f, 1, false},
      {"the next one is drawn in it", 40.0f, 30.0f, 2, false},
      {"the pointer moved", 101.5f, 77.25f, 2, false},
      {"another path drew in between", 101.5f, 77.25f, 3, true},
      {"kept again after it", 7.0f, 200.0f, 3, false},
  };
  upload(1);
  // Read before the first underlay is drawn, so this is the state every release has to return to.
  const SeenState game = SeenState::Read();
  for (const Pointer& p : pointers) {
    SCOPED_TRACE(p.name);
    const GLuint texture = MakePointerTexture(p.halfClearTexel, p.filter);
    under.pointerTexture = texture;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      under.pointerX = step.x;
      under.pointerY = step.y;
      upload(step.picture);
      if (step.otherDraw) {
        // A path that draws by itself has to release the kept state first; while it is kept, GL
        // does not hold what the game last set. The comparison afterwards shows that the release
        // is complete.
        qxrml::ReleaseMainContextUnderlayState();
        EXPECT_FALSE(qxrml::MainContextUnderlayStateKept());
        EXPECT_EQ(SeenState::Read(), game) << "the other path finds the game's state";
        glEnable(GL_BLEND);
        // Leaves a blend function behind that would add the pointer onto the picture. The next
        // picture has to set its own again and may not assume the one from its last draw.
        glBlendFunc(GL_ONE, GL_ONE);
        target_.BindAndClear(0, 0, 0, 1);
        qx::gl::DrawArrays(GL_POINTS, 0, 0);
        target_.Unbind();
        glDisable(GL_BLEND);
      }
      const std::vector<uint8_t> expected = reference();
      const std::vector<uint8_t> picture = pointed();
      EXPECT_TRUE(drewPointer);
      EXPECT_TRUE(qxrml::MainContextUnderlayStateKept());
      EXPECT_EQ(Differences(picture, expected), "the same");
      // The first picture was drawn after a separate pointer draw, this one directly after another
      // combined draw. Both have to match, as the kept state may not depend on what came in
      // between.
      EXPECT_EQ(Differences(pointed(), expected), "the same") << "drawn again in the kept state";
    }
    // Released while the pointer's texture still exists, then compared and deleted. The next
    // pointer starts from the game's own state again.
    qxrml::ReleaseMainContextUnderlayState();
    EXPECT_EQ(SeenState::Read(), game) << "released, the game's state is back";
    glDeleteTextures(1, &texture);
  }
  glDeleteTextures(1, &video);
}

TEST_F(RmlHostPixels, AFailedLazyStartIsNeverTriedAgain) {
  // The fixture has already started the host, so it is stopped first. What follows is the lazy
  // start, which happens at first need and not by a call of Initialize.
  qxrml::Shutdown();
  qx::test::IniWriter off;
  off.Section("RMLUI").Key("Enable", 0);
  folder_.WriteText("Data/Custom/config.ini", off.Text());
  EXPECT_FALSE(qxrml::EnsureInitialized());
  // The attempt is noted even though it failed. The config is switched on next, and the second
  // call has to go by this note and not by the file.
  EXPECT_TRUE(qxrml::GetHostState().initAttempted);
  qx::test::IniWriter on;
  on.Section("RMLUI").Key("Enable", 1);
  folder_.WriteText("Data/Custom/config.ini", on.Text());
  EXPECT_FALSE(qxrml::EnsureInitialized()) << "the one attempt was used";
  // Opening a document is another way into the lazy start. It has to give up as well instead of
  // reading the config again.
  EXPECT_EQ(qxrml::OpenDocument("Chat", true), nullptr);
  EXPECT_FALSE(qxrml::IsActive());
}

TEST_F(RmlHostPixels, ADocumentMissingFromTheFolderIsReadOnceForTheRun) {
  EXPECT_EQ(qxrml::OpenDocument("AbsentPanel", true), nullptr);
  // The file appears after the first failed open. The second open still answers null, so it is the
  // miss that is remembered, under the document's name. A document file has to be in place before
  // its first open.
  folder_.WriteText("Data/UI/AbsentPanel.rml", "<rml><body>late</body></rml>");
  EXPECT_EQ(qxrml::OpenDocument("AbsentPanel", true), nullptr) << "not read again this run";
  folder_.WriteText("Data/UI/PresentPanel.rml", "<rml><body><div id='x'>here</div></body></rml>");
  qx::rml::Document* present = qxrml::OpenDocument("PresentPanel", true);
  ASSERT_NE(present, nullptr);
  // Opening it again returns the same object, and the false does not hide a document that is
  // already shown.
  EXPECT_EQ(qxrml::OpenDocument("PresentPanel", false), present);
  EXPECT_TRUE(qxrml::IsDocumentVisible("PresentPanel"));
  // Hiding and closing are different things: a hidden document is still open and can be shown
  // again, while closing ends both.
  qxrml::ShowDocument("PresentPanel", false);
  EXPECT_FALSE(qxrml::IsDocumentVisible("PresentPanel"));
  EXPECT_TRUE(qxrml::IsDocumentOpen("PresentPanel"));
  qxrml::CloseDocument("PresentPanel");
  EXPECT_FALSE(qxrml::IsDocumentOpen("PresentPanel"));
}

// The decorator text an element's inline style holds, or "".
std::string InlineDecorator(const qx::rml::Element* element) {
  // Four answers can come back: the marker for no element, an empty text for no decorator, the
  // word set for a decorator whose stored text is empty, and otherwise the text itself. So any
  // non-empty answer for an existing element means the style was touched.
  if (element == nullptr) return "<none>";
  for (const qx::rml::Declaration& d : element->InlineStyle())
    if (d.id == qx::rml::PropertyId::Decorator) return d.value.text.empty() ? "set" : d.value.text;
  return "";
}

TEST_F(RmlHostPixels, ASkillIconResolvesItsSourceAndTouchesItsDecoratorOnlyOnAChange) {
  std::vector<int> asked;
  // Each request is noted as one number, the skill times ten plus one when requirements are
  // ignored. Skill 3 with the flag gives 31, without it 30. The lambda refers to a local vector,
  // so the resolver is cleared at the end of the test.
  qxrml::SetSkillIconResolver([&asked](int skill, bool ignore) {
    asked.push_back(skill * 10 + (ignore ? 1 : 0));
    return std::string("icons.png");
  });
  // One icon for each case: a skill alone, a skill with a source of its own, neither of the two,
  // and a negative skill. Just the first one needs the resolver.
  ASSERT_NO_FATAL_FAILURE(Open("Skills",
                               "<skill-icon id='a' skill='3' ignore-req='1'/><skill-icon id='b' src='own.png' skill='4'/>"
                               "<skill-icon id='c'/><skill-icon id='d' skill='-1'/>",
                               qxrml::Data()));
  ASSERT_FALSE(asked.empty());
  // How often the icon asks is left open, as each update may ask again. What counts is that no
  // other request is among them, such as 40 for the icon with its own source or -10 for the
  // negative skill.
  for (const int call : asked) EXPECT_EQ(call, 31) << "only the element with a skill and no src asks";
  EXPECT_NE(InlineDecorator(qxrml::FindElement("Skills", "a")), "");
  EXPECT_NE(InlineDecorator(qxrml::FindElement("Skills", "b")), "");
  EXPECT_EQ(qxrml::detail::SkillIconSource(*qxrml::FindElement("Skills", "b")), "own.png");
  EXPECT_NE(InlineDecorator(qxrml::FindElement("Skills", "c")), "") << "neither: the decorator none at the first update";
  // The same source at every update: the decorator is not set again.
  qxrml::FindElement("Skills", "a")->RemoveProperty("decorator");
  Frame();
  EXPECT_EQ(InlineDecorator(qxrml::FindElement("Skills", "a")), "");
  qxrml::SetSkillIconResolver({});
}

// The party window's search view with a picked party whose name and level
// ranges are too long for one line: its detail texts end above "Entrar",
// so the button covers none of them.
TEST_F(RmlHostPixels, ThePartySearchDetailEndsAboveItsJoinButton) {
  // Registered under another name than the window's own, so it opens in the main context, which
  // Frame draws. Under the name PartyWin it would go to a context of its own.
  qxrml::RegisterInlineDocument("PartyWinProbe", qxrml::PartyWinRml());
  qxrml::Data data;
  // The 800 x 600 screen: 1.25 pixels a UI unit.
  data["U"] = "1.25px";
  data["L"] = "0px";
  data["T"] = "0px";
  // The window is 190 x 429 units. At 1.25 that is 237.5 and 536.25 pixels, rounded to 238 and
  // 536.
  data["W"] = "238px";
  data["H"] = "536px";
  data["Title"] = "Procurar Party";
  data["Tab"] = 1;
  data["HasSel"] = true;
  data["SelName"] = "Party de Brisaoiiiii • Vale das Brumas do Norte";
  data["SelLv"] = "100-400";
  data["SelRs"] = "0-10";
  data["SelMr"] = "0-5";
  data["SelReq"] = "Só membros da guild • Classes definidas";
  data["SelBtn"] = "Entrar";
  // The lists are empty but present, so the document's bindings find a list of length 0 under each
  // name.
  data["List"].MakeArray();
  data["Members"].MakeArray();
  data["Lines"].MakeArray();
  data["Steps"].MakeArray();
  std::vector<std::string> events;
  ASSERT_TRUE(qxrml::OpenDocumentWithModel("PartyWinProbe", "PartyWinData", &data, &events,
                                           [](const std::string&, const std::vector<qxrml::Data>&) {}));
  Frame();
  float textX = 0, textY = 0, textW = 0, textH = 0, reqX = 0, reqY = 0, reqW = 0, reqH = 0, joinX = 0, joinY = 0;
  ASSERT_TRUE(qxrml::GetElementPosition("PartyWinProbe", "pw_seltext", textX, textY));
  ASSERT_TRUE(qxrml::GetElementSize("PartyWinProbe", "pw_seltext", textW, textH));
  ASSERT_TRUE(qxrml::GetElementPosition("PartyWinProbe", "pw_selreq", reqX, reqY));
  ASSERT_TRUE(qxrml::GetElementSize("PartyWinProbe", "pw_selreq", reqW, reqH));
  ASSERT_TRUE(qxrml::GetElementPosition("PartyWinProbe", "pw_join", joinX, joinY));
  // Guards the comparisons after it: a line that was not laid out would have no height and pass
  // them without showing anything.
  EXPECT_GT(reqH, 0.0f);
  EXPECT_LE(reqY + reqH, joinY) << "the requirements line runs under the button";
  EXPECT_LE(textY + textH, joinY) << "the detail's texts reach the button";
  // 370 units times 1.25 is 462.5 pixels. That lies far below the 240 pixels of the target, which
  // does no harm, as positions come from the layout and no pixel is read here.
  EXPECT_FLOAT_EQ(joinY, 370 * 1.25f) << "Entrar stays where the list's players find it";
  EXPECT_LE(reqX + reqW, textX + textW) << "a line wider than the detail box";
}

// The party window's create view at the 800 x 600 and 1024 x 768 screens:
// every class the list shows stands whole above "Criar party", clear of it,
// inside the list's box; a class the box has no room for waits under its
// scroll, which the wheel moves. At 800 x 600 the last three classes ran
// under the button, at 1024 x 768 the last touched it.
TEST_F(RmlHostPixels, ThePartyCreateClassListEndsAboveItsCreateButtonAtBothScreens) {
  // Here the window's own name is needed, because the wheel is fed through the context that
  // belongs to it.
  qxrml::RegisterInlineDocument("PartyWin", qxrml::PartyWinRml());
  const char* const names[] = {"Mago", "Cavaleiro", "Elfa", "Gladiador", "Lorde", "Invocadora", "Lutador"};
  // A UI unit is the window's height over 600 pixels.
  const struct {
    const char* screen;
    float unit;
  } screens[] = {{"800 x 600", 1.0f}, {"1024 x 768", 1.28f}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.screen);
    qxrml::Data data;
    char unit[32];
    // Written with four decimals, 1.28 becomes 1.2800px. The document takes its unit as a length
    // with its suffix, not as a bare number.
    std::snprintf(unit, sizeof unit, "%.4fpx", screen.unit);
    data["U"] = unit;
    data["L"] = "0px";
    // Raised so that the list's box lies inside the 320 x 240 context the
    // wheel reaches.
    data["T"] = "-200px";
    // Sizes are rounded to whole pixels by adding a half before the cut: at 1.28 the width is
    // 243.2 and becomes 243, the height is 549.12 and becomes 549.
    data["W"] = std::to_string(static_cast<int>(190 * screen.unit + 0.5f)) + "px";
    data["H"] = std::to_string(static_cast<int>(429 * screen.unit + 0.5f)) + "px";
    data["Title"] = "Criar Party";
    data["Tab"] = 2;
    data["PwText"] = "";
    data["Caret"] = false;
    data["OnlyClass"] = false;
    for (const char* key : {"List", "Members", "Lines"}) data[key].MakeArray();
    qxrml::Data& steps = data["Steps"];
    steps.MakeArray();
    const char* const captions[] = {"Nível", "Reset", "MR"};
    const char* const values[][2] = {{"0", "400"}, {"0", "10"}, {"0", "5"}};
    for (int r = 0; r < 3; ++r) {
      qxrml::Data& step = steps.Append();
      step["Name"] = captions[r];
      step["V0"] = values[r][0];
      step["V1"] = values[r][1];
      step["E0"] = false;
      step["E1"] = false;
    }
    qxrml::Data& classes = data["Classes"];
    classes.MakeArray();
    for (int c = 0; c < 7; ++c) {
      qxrml::Data& entry = classes.Append();
      entry["Name"] = names[c];
      entry["On"] = false;
      entry["Dis"] = true;
      // Each row gets an id made from its position, pw_cls0 to pw_cls6, and the checks below look
      // the rows up by the same rule.
      entry["Id"] = "pw_cls" + std::to_string(c);
      entry["Act"] = "cls:" + std::to_string(c);
    }
    std::vector<std::string> events;
    ASSERT_TRUE(qxrml::OpenDocumentWithModel("PartyWin", "PartyWinData", &data, &events,
                                             [](const std::string&, const std::vector<qxrml::Data>&) {}));
    qxrml::RenderContext("PartyWin");
    float createX = 0, createY = 0;
    ASSERT_TRUE(qxrml::GetElementPosition("PartyWin", "pw_create", createX, createY));
    // The button lies 364 units below the window's top, and the window is raised by 200 pixels.
    // That puts it at 164 pixels for the first screen and at 465.92 - 200 = 265.92 for the second.
    EXPECT_FLOAT_EQ(createY, (52 + 312) * screen.unit - 200) << "Criar party stays where its players find it";
    float boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    ASSERT_TRUE(qxrml::GetElementPosition("PartyWin", "pw_classes", boxX, boxY));
    ASSERT_TRUE(qxrml::GetElementSize("PartyWin", "pw_classes", boxW, boxH));
    // Two UI units of the page's colour between the list and the button.
    const float gap = 2 * screen.unit;
    EXPECT_LE(boxY + boxH + gap, createY) << "the class list's box runs under the button or touches it";
    int shown = 0;
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE(names[c]);
      float x = 0, y = 0, w = 0, h = 0;
      const std::string id = "pw_cls" + std::to_string(c);
      ASSERT_TRUE(qxrml::GetElementPosition("PartyWin", id.c_str(), x, y));
      ASSERT_TRUE(qxrml::GetElementSize("PartyWin", id.c_str(), w, h));
      EXPECT_GT(h, 0.0f);
      // Skips just the rows that begin at or below the box's bottom. A row that begins inside and
      // ends outside goes on to the checks and fails there, so a half visible class does not pass
      // as scrolled away.
      if (y >= boxY + boxH) continue;  // under the scroll
      ++shown;
      EXPECT_GE(y, boxY) << "a class above its box";
      EXPECT_LE(y + h, boxY + boxH) << "a class cut at the box's bottom";
      EXPECT_LE(y + h + gap, createY) << "a class under the button or touching it";
      EXPECT_LE(x + w, boxX + boxW) << "a class past the box's right edge";
    }
    // Without this a box that shows nothing would pass, since every row would be skipped in the
    // loop.
    EXPECT_GE(shown, 6) << "the box shows too few classes to pick from";
    // The wheel over the box scrolls it to its end, which shows the last
    // class: boxes are laid out unscrolled, so the scroll is read from it.
    EXPECT_FALSE(qxrml::IsElementScrolledToBottom("PartyWin", "pw_classes"));
    const int overX = static_cast<int>(boxX) + 10, overY = static_cast<int>(boxY) + 10;
    // The first call puts the mouse over the box and the second turns the wheel one notch down at
    // the same place. The scroll is read after the draw that follows them.
    qxrml::ProcessMouse(overX, overY, false, false, false, false, 0, nullptr, "PartyWin");
    qxrml::ProcessMouse(overX, overY, false, false, false, false, -1, nullptr, "PartyWin");
    qxrml::RenderContext("PartyWin");
    EXPECT_TRUE(qxrml::IsElementScrolledToBottom("PartyWin", "pw_classes")) << "the wheel leaves Lutador under the box";
    // Closed within the loop, so the next screen opens the document anew with its own unit and
    // sizes and without the scroll just made.
    qxrml::CloseDocument("PartyWin");
  }
}

// The party window's captions in the faces the game folder ships, at the
// 800 x 600 and 1024 x 768 screens: each stands inside its button with
// three UI units of the button's face between it and the border at both ends. At 800 x 600 "Membros" filled
// its tab and "Atualizar lista" and "Ir até o líder" their buttons edge to
// edge, the smallest font the engine allows being wider than their em.
TEST_F(RmlHostPixels, ThePartyWindowCaptionsStandInsideTheirButtonsAtBothScreens) {
  // The fixture started the host with another font. The faces have to lie in the folder before the
  // host starts, so it is stopped, the files are written and it is started again.
  qxrml::Shutdown();
  ASSERT_TRUE(qx::test::WriteInterfaceFaces(folder_.Path()));
  ASSERT_TRUE(qxrml::Initialize(kWindow, kWidth, kHeight));
  qxrml::RegisterInlineDocument("PartyWin", qxrml::PartyWinRml());
  const struct {
    const char* screen;
    float unit;
  } screens[] = {{"800 x 600", 1.0f}, {"1024 x 768", 1.28f}};
  // Pairs each button with the tab on which it is looked up. The tab buttons are measured on tab
  // 0, the two list buttons on tab 1.
  const struct {
    int tab;
    const char* button;
  } buttons[] = {{0, "pw_tab0"}, {0, "pw_tab1"}, {0, "pw_tab2"}, {1, "pw_refresh"}, {1, "pw_followall"}};
  for (const auto& screen : screens) {
    for (const auto& button : buttons) {
      SCOPED_TRACE(std::string(screen.screen) + " " + button.button);
      qxrml::Data data;
      char unit[32];
      std::snprintf(unit, sizeof unit, "%.4fpx", screen.unit);
      data["U"] = unit;
      data["L"] = "0px";
      data["T"] = "0px";
      data["W"] = std::to_string(static_cast<int>(190 * screen.unit + 0.5f)) + "px";
      data["H"] = std::to_string(static_cast<int>(429 * screen.unit + 0.5f)) + "px";
      data["Title"] = "Party";
      data["Tab"] = button.tab;
      data["FollowOn"] = true;
      for (const char* key : {"List", "Members", "Lines", "Steps", "Classes"}) data[key].MakeArray();
      std::vector<std::string> events;
      ASSERT_TRUE(qxrml::OpenDocumentWithModel("PartyWin", "PartyWinData", &data, &events,
                                               [](const std::string&, const std::vector<qxrml::Data>&) {}));
      qxrml::RenderContext("PartyWin");
      float bx = 0, by = 0, bw = 0, bh = 0, tx = 0, ty = 0, tw = 0, th = 0;
      // The caption is an element of its own inside the button, found by the button's id with _t
      // added. Its box is the width of the text, which the button's box would not tell.
      const std::string caption = std::string(button.button) + "_t";
      ASSERT_TRUE(qxrml::GetElementPosition("PartyWin", button.button, bx, by));
      ASSERT_TRUE(qxrml::GetElementSize("PartyWin", button.button, bw, bh));
      ASSERT_TRUE(qxrml::GetElementPosition("PartyWin", caption.c_str(), tx, ty));
      ASSERT_TRUE(qxrml::GetElementSize("PartyWin", caption.c_str(), tw, th));
      // A caption of no width would satisfy both checks below, so the test stops here if the text
      // was not laid out.
      ASSERT_GT(tw, 0.0f) << "the caption was not laid out";
      // The button's one-unit border and three units of its face.
      const float margin = 4 * screen.unit;
      // The margin is 4 pixels at the first screen and 5.12 at the second. It is checked at both
      // ends, as a text that is too wide for its button may stick out on either side.
      EXPECT_GE(tx, bx + margin) << "the caption touches the button's left end (caption " << tw << " wide in "
                                 << bw << ")";
      EXPECT_LE(tx + tw, bx + bw - margin) << "the caption touches the button's right end (caption " << tw
                                           << " wide in " << bw << ")";
      qxrml::CloseDocument("PartyWin");
    }
  }
}

// Global because the box host takes a plain function as its handler, which cannot capture
// anything. Entries stay from test to test, so each test that reads the list clears it first.
std::vector<std::string> g_boxEvents;
// Writes an event as its name and its first argument as a number, such as Press:3. An event
// without arguments gets -1 in that place; further arguments are left out.
void RecordBoxEvent(const std::string& event, const std::vector<qx::ui::BoxDocumentValue>& args) {
  g_boxEvents.push_back(event + ":" + std::to_string(args.empty() ? -1 : qx::ui::BoxDocumentValueAsInt(args[0])));
}

TEST_F(RmlHostPixels, TheMessageBoxModelIsBuiltIntoATreeAndItsEventsComeBack) {
  g_boxEvents.clear();
  qxrml::RegisterBoxDocumentHost();
  qxrml::RegisterInlineDocument("BoxProbe",
                                "<rml><head><style>body { display: block; width: 200px; height: 100px; }"
                                " div { display: block; } button { display: block; width: 80px; height: 30px; }</style>"
                                "</head><body data-model='box_probe'><div id='title'>{{Title}}</div>"
                                "<div id='ok'><button data-for='b : Buttons' data-event-click='Press(b.Index)'>{{b.Text}}</button></div>"
                                "</body></rml>");
  qx::ui::MessageBoxDocumentModel model;
  model.title = "Aviso";
  // The index is 3 although the button is the first in the list. The event has to bring back the
  // model's field, and a row position would give 0 instead.
  model.buttons.push_back({3, "OK", "button-solstice-1", false});
  ASSERT_TRUE(qx::ui::BoxDocumentHost().OpenDocumentWithModel("BoxProbe", "box_probe", model, {"Press"}, &RecordBoxEvent));
  Frame();
  EXPECT_EQ(TextOf(qxrml::FindElement("BoxProbe", "title")), "Aviso");
  int x = 0, y = 0, w = 0, h = 0;
  // Asks for the box around the button list, not for the button, whose id is not set. The button
  // starts at the box's left edge, so 10 pixels in and half way down is a hit.
  ASSERT_TRUE(qx::ui::BoxDocumentHost().GetElementBox("BoxProbe", "ok", x, y, w, h));
  ClickAt(x + 10, y + h / 2);
  ASSERT_EQ(g_boxEvents.size(), 1u);
  EXPECT_EQ(g_boxEvents[0], "Press:3");
  qx::ui::SetBoxDocumentHost(nullptr);
}

// The add-points panel's own document, opened through the box host over a
// flat model: its figures show, its field is read and written, a chip
// raises its amount and the field keeps its value across a model update.
TEST_F(RmlHostPixels, TheAddPointsPanelDocumentShowsItsModelAndRaisesItsChips) {
  g_boxEvents.clear();
  qxrml::RegisterBoxDocumentHost();
  qx::ui::IBoxDocumentHost& host = qx::ui::BoxDocumentHost();
  host.RegisterInlineDocument(qx::ui::character::kAddPointsDocument, qx::ui::character::AddPointsDocumentRml());
  // A flat list of names and values, kept in order. Texts are wrapped in std::string so that the
  // value holds a string; a bare literal could be taken for a bool.
  const qx::ui::BoxDocumentFields fields = {{"Title", std::string("Add Energy")}, {"AvailLabel", std::string("Free points")},
                                            {"FreeText", std::string("1.234")},  {"FreeZero", false},
                                            {"Empty", true},                      {"MaxText", std::string("Max")},
                                            {"OkText", std::string("Confirm")},   {"CancelText", std::string("Cancel")}};
  ASSERT_TRUE(host.OpenFieldsDocument(qx::ui::character::kAddPointsDocument, qx::ui::character::kAddPointsModel, fields,
                                      {"Quick", "Ok", "Cancel", "Key"}, &RecordBoxEvent));
  host.ShowDocument(qx::ui::character::kAddPointsDocument, true);
  host.SetElementClass(qx::ui::character::kAddPointsDocument, "addpt_root", "open", true);
  Frame();
  EXPECT_EQ(TextOf(qxrml::FindElement("AddPointsStat", ".addpt-title")), "Add Energy");
  EXPECT_EQ(TextOf(qxrml::FindElement("AddPointsStat", ".addpt-free")), "1.234");
  host.SetFormValue("AddPointsStat", "addpt_val", "15");
  EXPECT_EQ(host.GetFormValue("AddPointsStat", "addpt_val"), "15");
  qx::ui::BoxDocumentFields zero = fields;
  // Reaches FreeText by its position in the list above, so a field inserted before it would make
  // this line change another one.
  zero[2].second = std::string("0");
  host.UpdateFieldsModel(qx::ui::character::kAddPointsModel, zero);
  Frame();
  EXPECT_EQ(TextOf(qxrml::FindElement("AddPointsStat", ".addpt-free")), "0");
  // The typed value survives an update that hands over the whole model, because the field's
  // content is not among the model's fields. A player's input would otherwise be lost whenever a
  // figure changes.
  EXPECT_EQ(host.GetFormValue("AddPointsStat", "addpt_val"), "15");
  float x = 0, y = 0, w = 0, h = 0;
  // Selects by class instead of by id and clicks the middle of the chip, which keeps the test
  // independent of where the panel puts it.
  ASSERT_TRUE(qxrml::GetElementPosition("AddPointsStat", ".addpt-chip.max", x, y));
  ASSERT_TRUE(qxrml::GetElementSize("AddPointsStat", ".addpt-chip.max", w, h));
  ClickAt(static_cast<int>(x + w / 2), static_cast<int>(y + h / 2));
  // The max chip sends -1 as its amount, a value no count can have, so the receiver can tell it
  // from a number of points. Comparing the whole list also shows that one click raised one event.
  EXPECT_EQ(g_boxEvents, std::vector<std::string>{"Quick:-1"});
  host.CloseDocument("AddPointsStat");
  EXPECT_EQ(qxrml::FindDocument("AddPointsStat"), nullptr);
  qx::ui::SetBoxDocumentHost(nullptr);
}

// The split box's own document over its flat model: the title and the pile
// show and its count field is read and written.
TEST_F(RmlHostPixels, TheStackSplitDocumentShowsItsModelAndItsCountField) {
  qxrml::RegisterBoxDocumentHost();
  qx::ui::IBoxDocumentHost& host = qx::ui::BoxDocumentHost();
  host.RegisterInlineDocument("StackSplit", qx::ui::StackSplitDocumentRml());
  const qx::ui::BoxDocumentFields fields = {{"Title", std::string("Split")},     {"Item", 7181},
                                            {"Level", 0},                        {"Exc", 0},
                                            {"Have", std::string("100")},        {"Text", std::string("How many?")},
                                            {"Hint", std::string("In stack")},   {"MinusOff", true},
                                            {"PlusOff", false},                  {"HalfText", std::string("Half")},
                                            {"MaxText", std::string("Max")},     {"OkText", std::string("OK")},
                                            {"CancelText", std::string("Cancel")}};
  ASSERT_TRUE(host.OpenFieldsDocument("StackSplit", "stack_split", fields,
                                      {"Step", "Release", "Quick", "Ok", "Cancel", "Key", "Wheel"}, &RecordBoxEvent));
  host.ShowDocument("StackSplit", true);
  Frame();
  EXPECT_EQ(TextOf(qxrml::FindElement("StackSplit", ".message-box-title")), "Split");
  EXPECT_EQ(TextOf(qxrml::FindElement("StackSplit", ".split-badge")), "100");
  // The field already reads 1 before anything is written to it, though none of the fields given
  // above holds that value.
  EXPECT_EQ(host.GetFormValue("StackSplit", "split_count"), "1");
  host.SetFormValue("StackSplit", "split_count", "42");
  EXPECT_EQ(host.GetFormValue("StackSplit", "split_count"), "42");
  host.CloseDocument("StackSplit");
  EXPECT_EQ(qxrml::FindDocument("StackSplit"), nullptr);
  qx::ui::SetBoxDocumentHost(nullptr);
}

// ---- GL state ----------------------------------------------------------------------------

struct GlBindings {
  // Covers the array buffer and both framebuffers, which SeenState leaves out, and looks at
  // texture unit 0 alone. It is meant for single draws between two readings.
  GLint program = 0, vertexArray = 0, arrayBuffer = 0, activeUnit = 0, unitZeroTexture = 0;
  GLint drawFramebuffer = 0, readFramebuffer = 0;
  bool operator==(const GlBindings&) const = default;
};

GlBindings ReadBindings() {
  GlBindings b;
  glGetIntegerv(GL_CURRENT_PROGRAM, &b.program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &b.vertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &b.arrayBuffer);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &b.activeUnit);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &b.drawFramebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &b.readFramebuffer);
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  // Unit 0 has to be active for its binding to be read. The unit found before is set again, so
  // that two readings in a row give the same result.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &b.unitZeroTexture);
  glActiveTexture(static_cast<GLenum>(unit));
  return b;
}

// A game state of its own: a linked program, a vertex array, a buffer, a
// texture on unit 0 and unit 3 active.
struct GameGlState {
  GameGlState() {
    const char* vs = "#version 330\nvoid main() { gl_Position = vec4(0.0); }";
    const char* fs = "#version 330\nout vec4 c; void main() { c = vec4(1.0); }";
    program = glCreateProgram();
    // Compiles one shader of each type. Deleting a shader right after attaching it just marks it;
    // GL frees it together with the program.
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
      const GLuint shader = glCreateShader(type);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenTextures(1, &texture);
    glUseProgram(program);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unit 3 is left active while the texture sits on unit 0. Code that simply went back to unit 0
    // instead of the former unit would be found out.
    glActiveTexture(GL_TEXTURE3);
  }
  // Unbinds before deleting, since a program in use would stay alive until it is replaced.
  // Capabilities such as blending are not touched here; a test that turns them on turns them off
  // itself.
  ~GameGlState() {
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
    glBindVertexArray(0);
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteTextures(1, &texture);
  }
  GLuint program = 0, vao = 0, vbo = 0, texture = 0;
};

struct ItemCall {
  // One call of the item callback: a copy of the request and the GL state found on entry, with the
  // scissor box as GL gives it, from the bottom left.
  qxrml::ItemRenderRequest request;
  GlBindings inside;
  bool scissor = false;
  GLint box[4] = {};
};
std::vector<ItemCall> g_itemCalls;

// Records the request and the state it got, then changes what a model draw would.
void RecordingItemDraw(const qxrml::ItemRenderRequest* request) {
  ItemCall call;
  // The request and the state are copied before anything is changed, as the pointer is given for
  // the time of the call. Everything after the push disturbs the state on purpose: program, vertex
  // array, buffer, textures on two units, active unit, framebuffer and depth test.
  call.request = *request;
  call.inside = ReadBindings();
  call.scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glGetIntegerv(GL_SCISSOR_BOX, call.box);
  g_itemCalls.push_back(call);
  glUseProgram(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glActiveTexture(GL_TEXTURE5);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_DEPTH_TEST);
}

TEST_F(RmlHostPixels, DrawingAContextAndAnItemCallbackLeaveTheGameGlBindingsAsTheyWere) {
  g_itemCalls.clear();
  qxrml::SetItemRenderCallback(&RecordingItemDraw);
  // The empty block pushes the item down by 20 pixels. With a left margin of 10 and a padding of
  // 2, its content starts at (12, 22), while the 40 x 30 of the style is the content's own size.
  ASSERT_NO_FATAL_FAILURE(Open("Items",
                               "<div style='height: 20px;'/><item type='5' level='x' exc='3' scale='2.5'"
                               " style='display: block; margin-left: 10px; width: 40px; height: 30px; padding: 2px;'/>",
                               qxrml::Data()));
  // Open has already drawn a frame and called the callback, so the list is emptied again to hold
  // just the call of the draw below.
  g_itemCalls.clear();
  target_.BindAndClear(0, 0, 0, 1);
  const GameGlState game;
  const GlBindings before = ReadBindings();
  // A marker in the cache of the last bound texture. If it were still there after the draw, the
  // game's next bind of that texture would be skipped although another one is bound by now.
  qx::client::graphics::GetGLStateCache().lastBoundTexture = 17;
  qxrml::DrawContext(*qxrml::GetHostState().main);
  // Read before Unbind, because the target's framebuffer is part of what has to be restored: the
  // callback bound framebuffer 0 in the meantime.
  const GlBindings after = ReadBindings();
  target_.Unbind();
  EXPECT_TRUE(after == before) << "program " << after.program << " vs " << before.program << ", vao " << after.vertexArray
                               << ", buffer " << after.arrayBuffer << ", unit " << after.activeUnit << ", texture "
                               << after.unitZeroTexture << ", framebuffer " << after.drawFramebuffer;
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE) << "the callback's depth test was popped";
  EXPECT_NE(qx::client::graphics::GetGLStateCache().lastBoundTexture, 17) << "the game's next bind is not skipped";

  ASSERT_EQ(g_itemCalls.size(), 1u);
  const ItemCall& call = g_itemCalls[0];
  // The engine has its own program bound while it draws. Before it calls the callback it has to
  // put the game's back, and these three checks look at the state on entry, not after the draw.
  EXPECT_EQ(call.inside.program, static_cast<GLint>(game.program)) << "the callback draws with the game's program";
  EXPECT_EQ(call.inside.vertexArray, static_cast<GLint>(game.vao));
  EXPECT_EQ(call.inside.arrayBuffer, static_cast<GLint>(game.vbo));
  EXPECT_EQ(call.request.x, 12) << "content box: margin 10 and padding 2";
  EXPECT_EQ(call.request.y, 22);
  EXPECT_EQ(call.request.width, 40);
  EXPECT_EQ(call.request.height, 30);
  EXPECT_EQ(call.request.type, 5);
  EXPECT_EQ(call.request.level, 0) << "a level that is not a number reads 0";
  EXPECT_EQ(call.request.exc, 3);
  EXPECT_FLOAT_EQ(call.request.scale, 2.5f);
  EXPECT_FALSE(call.scissor) << "nothing clips the item";
}

// Laid over again, the kept picture changes only the state of its own pass
// and puts that back: the game's bindings, viewport, blending, tests and
// active unit stand as they were, and the picture is the one drawn.
TEST_F(RmlHostPixels, LayingTheKeptPictureOverPutsBackTheStateItChanged) {
  using qxrml::MainContextLayer;
  ASSERT_NO_FATAL_FAILURE(Open("Kept", "<div style='background-color: rgba(20, 200, 40, 160); height: 50px;'>kept</div>",
                               qxrml::Data()));
  // The part of the state that GlBindings does not read: the switches, the four blend factors and
  // the viewport.
  struct Caps {
    bool blend, depth, cull, scissor, alpha;
    GLint blendFactors[4], viewport[4];
    bool operator==(const Caps& o) const {
      return blend == o.blend && depth == o.depth && cull == o.cull && scissor == o.scissor && alpha == o.alpha &&
             std::equal(blendFactors, blendFactors + 4, o.blendFactors) && std::equal(viewport, viewport + 4, o.viewport);
    }
  };
  const auto readCaps = [] {
    Caps c{glIsEnabled(GL_BLEND) == GL_TRUE, glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, glIsEnabled(GL_CULL_FACE) == GL_TRUE,
           glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, glIsEnabled(GL_ALPHA_TEST) == GL_TRUE, {}, {}};
    const GLenum factors[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
    for (int i = 0; i < 4; ++i) glGetIntegerv(factors[i], &c.blendFactors[i]);
    glGetIntegerv(GL_VIEWPORT, c.viewport);
    return c;
  };
  const auto picture = [&](MainContextLayer use) { return LayerPicture(use); };
  // Draws the layer and keeps it. Changing the layer use alone does not drop it, so the render
  // further down can lay it over again.
  const std::vector<uint8_t> drawn = picture(MainContextLayer::kDraw);

  qxrml::SetMainContextLayer(MainContextLayer::kReuse);
  // The same clear colour as in LayerPicture, without which the two pictures could not be compared
  // for equality.
  target_.BindAndClear(0.1f, 0.3f, 0.5f, 1.0f);
  std::vector<uint8_t> laid;
  {
    const GameGlState game;
    glEnable(GL_BLEND);
    // Four different factors, so that each has to be saved and restored for itself. Putting back
    // one pair for colour and alpha alike would fail.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE_MINUS_DST_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_ALPHA_TEST);
    // The document's alpha of 160 / 255 is about 0.63, so this test would throw its pixels away if
    // it stayed on during the layer's draw. The picture compared at the end shows that it does
    // not.
    glAlphaFunc(GL_GREATER, 0.9f);
    // A scissor box and viewport the layer must neither keep out nor move.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kWidth, kHeight);
    glViewport(0, 0, kWidth, kHeight);
    const GlBindings before = ReadBindings();
    const Caps capsBefore = readCaps();
    qx::client::graphics::GetGLStateCache().lastBoundTexture = 17;
    qxrml::RenderMainContext();
    const GlBindings after = ReadBindings();
    EXPECT_TRUE(after == before) << "program " << after.program << " vs " << before.program << ", vao "
                                 << after.vertexArray << ", buffer " << after.arrayBuffer << ", unit " << after.activeUnit
                                 << ", texture " << after.unitZeroTexture;
    EXPECT_TRUE(readCaps() == capsBefore) << "blending, tests and viewport as they were";
    EXPECT_NE(qx::client::graphics::GetGLStateCache().lastBoundTexture, 17) << "the game's next bind is not skipped";
    // Turned off by hand, since the destructor of GameGlState does not do it, and before the
    // pixels are read and the block ends.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    laid = target_.ReadPixels();
  }
  target_.Unbind();
  qxrml::SetMainContextLayer(MainContextLayer::kNone);
  EXPECT_EQ(laid, drawn) << "the kept picture laid over under the game's state is the picture drawn";
}

TEST_F(RmlHostPixels, ItemClipAndOpacityRules) {
  g_itemCalls.clear();
  qxrml::SetItemRenderCallback(&RecordingItemDraw);
  // An element without a document, with its box written by hand. Opacity and clip are passed in
  // directly, so each rule can be tried without a layout.
  qx::rml::Element item("item");
  item.MutableBox().width = 40;
  item.MutableBox().height = 40;
  struct Case {
    const char* name;
    const char* type;
    float opacity;
    float width;
    qx::rml::ScissorRect clip;
    bool drawn;
  };
  // A clip is given as x, y, width, height and whether it applies. The opacity is the finished
  // product of the nested values: 0.5 * 0.6 = 0.30 is under the limit of 0.35, 0.8 * 0.5 = 0.40 is
  // over it.
  const Case cases[] = {
      {"0.5 x 0.6 is below 35 %", "1", 0.30f, 40, {}, false},
      {"0.8 x 0.5 draws", "1", 0.40f, 40, {}, true},
      {"1.5 pixels wide", "1", 1, 1.5f, {}, false},
      {"no type", nullptr, 1, 40, {}, false},
      {"negative type", "-2", 1, 40, {}, false},
      {"a clip of zero width", "1", 1, 40, {10, 10, 0, 20, true}, false},
      {"a clip that shows it", "1", 1, 40, {10, 10, 30, 20, true}, true},
      {"an inverted clip is ignored", "1", 1, 40, {10, 10, -5, 20, true}, true},
  };
  // DrawItemElement draws only during a context draw. The flag is set by hand to stand in for one
  // and is cleared after the loop, which the last check relies on.
  qxrml::GetHostState().drawing = true;
  for (const Case& c : cases) {
    if (c.type != nullptr) item.SetAttribute("type", c.type);
    else item.RemoveAttribute("type");
    item.MutableBox().width = c.width;
    qx::rml::CustomElementRender render;
    render.opacity = c.opacity;
    render.clip = c.clip;
    const size_t calls = g_itemCalls.size();
    qxrml::DrawItemElement(&item, render);
    EXPECT_EQ(g_itemCalls.size() > calls, c.drawn) << c.name;
  }
  qxrml::GetHostState().drawing = false;
  ASSERT_FALSE(g_itemCalls.empty());
  // Three cases draw, so the list holds the plain one at 0, the one with a clip at 1 and the one
  // with an inverted clip at 2. Moving a case in the table shifts these indexes.
  const ItemCall& clipped = g_itemCalls[1];
  EXPECT_TRUE(clipped.scissor);
  // The clip starts 10 from the top and is 20 high. Counted from the bottom of a 240 pixel window
  // its lower edge is at 240 - 10 - 20 = 210.
  EXPECT_EQ(clipped.box[1], kHeight - 10 - 20) << "the scissor in GL's bottom-left origin";
  EXPECT_FALSE(g_itemCalls[2].scissor);
  const size_t calls = g_itemCalls.size();
  qxrml::DrawItemElement(&item, {});
  EXPECT_EQ(g_itemCalls.size(), calls) << "outside a context draw nothing is drawn";
}

TEST_F(RmlHostPixels, AGlTexRegionOfAGeneratedTextureLoadsAtItsSizeWithTheExpectedFirstPixel) {
  // Each texel names its own place, with the column in red and the row in green. Width 256 is the
  // most a byte can number, so one look at a pixel tells where it was cut from.
  std::vector<uint8_t> pixels(256 * 128 * 4);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * 256 + x) * 4];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 7;
      p[3] = 255;
    }
  GLuint texture = 0, other = 0;
  glGenTextures(1, &texture);
  glGenTextures(1, &other);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Another texture is left bound and the pack alignment set to an unusual 8, so that the loader
  // has something to restore that differs from the defaults.
  glBindTexture(GL_TEXTURE_2D, other);
  GLint pack = 0;
  glPixelStorei(GL_PACK_ALIGNMENT, 8);

  int width = 0, height = 0;
  // The numbers after the texture's name are left, top, width and height in fractions. On 256 x
  // 128 texels 0.5 gives column 128 and row 64, and 0.25 gives a size of 64 x 32.
  const std::string source = "Data/UI/gltex:" + std::to_string(texture) + ":0.500000:0.500000:0.250000:0.250000";
  qx::rml::RmlImage image;
  ASSERT_EQ(qxrml::RenderInterface::LoadTexture(source, {}, image), 1) << "a document path in front is ignored";
  width = image.width;
  height = image.height;
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, static_cast<GLint>(other)) << "the 2D binding is restored";
  glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
  EXPECT_EQ(pack, 8) << "the pack alignment is restored";

  std::vector<uint8_t> region(static_cast<size_t>(width) * height * 4);
  glBindTexture(GL_TEXTURE_2D, image.texture);
  // Rows are read back without padding, to fit a buffer of exactly width * height * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, region.data());
  EXPECT_EQ(region[0], 128) << "column 128";
  EXPECT_EQ(region[1], 64) << "row 64";
  EXPECT_EQ(region[2], 7);
  EXPECT_EQ(region[3], 255);

  // A region of no width yields the texture name 0 and no empty texture.
  EXPECT_EQ(qxrml::RenderInterface::LoadGlTextureRegion(width, height, "gltex:" + std::to_string(texture) + ":0:0:0:0.5"),
            0u);
  // The loaded region is a texture of its own, separate from its source, and is deleted here by
  // the test along with the two others.
  glDeleteTextures(1, &image.texture);
  glDeleteTextures(1, &texture);
  glDeleteTextures(1, &other);
}

// The helper's badge is a HUD panel at a fixed place: drawn outside any
// window, it is noted among the HUD's fixed parts (with its area in UI
// units), whether the frame draws the documents, draws them into the kept
// picture or lays the kept picture over again; a document beside it that is
// no such panel is only an area the overlays keep clear of, and the badge,
// once hidden, is none.
TEST_F(RmlHostPixels, TheBadgeCountsAmongTheHudsFixedPartsInEveryWayTheFrameIsDrawn) {
  qxrml::RegisterInlineDocument("AutoStatus",
                                "<rml><head><style>body { display: block; width: 100%; height: 100%; }"
                                " #b { display: block; position: absolute; left: 40px; top: 30px; width: 60px; height: 20px;"
                                " background-color: #7a1e14; }</style></head><body><div id='b'/></body></rml>");
  qxrml::RegisterInlineDocument("Beside",
                                "<rml><head><style>body { display: block; width: 100%; height: 100%; }"
                                " #p { display: block; position: absolute; left: 200px; top: 150px; width: 50px; height: 40px;"
                                " background-color: #14407a; }</style></head><body><div id='p'/></body></rml>");
  ASSERT_NE(qxrml::OpenDocument("AutoStatus", true), nullptr);
  ASSERT_NE(qxrml::OpenDocument("Beside", true), nullptr);
  // The order counts. The third picture follows one that kept the layer, and the fourth follows it
  // with nothing changed, so it comes purely from the kept picture. Areas noted only while
  // documents are drawn would be missing there.
  const struct {
    const char* how;
    qxrml::MainContextLayer use;
  } frames[] = {
      {"drawn", qxrml::MainContextLayer::kNone},
      {"drawn into the kept picture", qxrml::MainContextLayer::kDraw},
      {"kept and drawn into the picture", qxrml::MainContextLayer::kReuse},
      {"the kept picture laid over again", qxrml::MainContextLayer::kReuse},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.how);
    // Drops what earlier frames noted, so each way of drawing has to note the areas by itself and
    // cannot pass on those of the frame before.
    qx::ui::ForgetNotedInterfaceAreas();
    LayerPicture(frame.use);
    qx::ui::BeginWorldOverlays();
    const std::vector<qx::ui::FixedHudPanelArea> fixed = qx::ui::FixedHudPanelsShown();
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_NE(fixed[0].name.find("AutoStatus"), std::string::npos) << fixed[0].name;
    // The area holds edges and not a size: left 40, top 30, right 40 + 60 = 100, bottom 30 + 20 =
    // 50. One unit of leeway covers rounding.
    EXPECT_NEAR(fixed[0].area[0], 40, 1);
    EXPECT_NEAR(fixed[0].area[1], 30, 1);
    EXPECT_NEAR(fixed[0].area[2], 100, 1);
    EXPECT_NEAR(fixed[0].area[3], 50, 1);
    // Begin and end come from separate calls, so the function has to hand out the same container
    // each time. The result is checked against the end before it is read.
    const auto beside = std::find_if(qx::ui::WorldOverlayObstacles().begin(), qx::ui::WorldOverlayObstacles().end(),
                                     [](const qx::ui::InterfaceArea& a) { return a.name.find("Beside") != std::string::npos; });
    ASSERT_NE(beside, qx::ui::WorldOverlayObstacles().end()) << "the other document is no area of the interface";
    EXPECT_FALSE(beside->fixedHudPanel);
  }
  qxrml::ShowDocument("AutoStatus", false);
  // The notes are dropped after hiding and before the new frame. Otherwise the badge's area from
  // the last picture could still be listed.
  qx::ui::ForgetNotedInterfaceAreas();
  Frame();
  qx::ui::BeginWorldOverlays();
  EXPECT_TRUE(qx::ui::FixedHudPanelsShown().empty()) << "the hidden badge";
  // Leaves empty lists behind, as the noted areas live outside the fixture and would be seen by
  // the next test.
  qx::ui::ForgetNotedInterfaceAreas();
  qx::ui::BeginWorldOverlays();
}

}  // namespace rml_host_pixel_test

