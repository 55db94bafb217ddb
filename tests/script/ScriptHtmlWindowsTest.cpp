// HTML script windows against the scripted page engine: createwinhtml's
// defaults and keys, the page told of opening, configuration and closing,
// only the owning window sending, page requests limited to the window's own
// actions, the drag by the header and by a page request, the window without
// an engine, and windows opened by an outside identity.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/MainContextHandles.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "platform/SdlGLContext.h"
#include "platform/TextConversion.h"
#include "script/SFLuaHtmlWindow.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/FakeSciterEngine.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/KeyStates.h"

namespace qx::script::test {
namespace {

namespace platform = qx::client::platform;
namespace graphics = qx::client::graphics;
using Arg = qx::test::FakeSciterEngine::Argument;

// Used both for the GL window and for the pixel size given to the host.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The host started on a GL window over the scripted engine, two documents
// under Data/Lua/html, and a script window manager whose Lua runs the cases.
class ScriptHtmlWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteText("Data/Lua/html/ranking/index.html", "<html></html>");
    folder_.WriteText("Data/Lua/html/guild/index.html", "<html></html>");
    // The documents were just written, so remembered path lookups are dropped before anything asks
    // for them.
    client::data::ClearPathCache();
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    clock_.tickCount = 1000;
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    // Created here and not as a plain member, so that the documents, the log and the clock are
    // ready before the manager exists.
    manager_ = std::make_unique<ManagerFixture>();
    EXPECT_EQ(RunScript(M(), "imports('package.actions') imports('package.windows')"), "");
  }
  void TearDown() override {
    // The windows and their Lua state go first, while the host is still up for whatever they
    // close.
    manager_.reset();
    html::CSciterHost::Instance().Shutdown();
    html::CSciterHost::Instance().SetRequestHandler({});
    html::SetSciterLibraryLoader(nullptr);
    // gl_ is null in tests that never start the engine, and the saved sizes are filled only after
    // Ready. Without this test TearDown would write the zeros of savedPixels_ over the client's
    // window size.
    if (gl_ && gl_->Ready()) {
      graphics::ReleaseMainDeviceContext(window_);
      graphics::ReleaseMainGLContext(gameContext_);
      client::WindowPixelWidth = savedPixels_[0];
      client::WindowPixelHeight = savedPixels_[1];
      client::UiScaleX = savedScale_[0];
      client::UiScaleY = savedScale_[1];
    }
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    ::ClientLogClose();
    client::data::ClearPathCache();
  }
  // Starts the host over the scripted engine; false (the test skips) without a display.
  bool StartEngine() {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight);
    if (!gl_->Ready()) return false;
    window_ = gl_->Window().NativeHandle();
    // Read after the GL test context is created, which makes the context current.
    gameContext_ = platform::CurrentGLContext();
    graphics::SetMainDeviceContext(window_);
    graphics::SetMainGLContext(gameContext_);
    savedPixels_[0] = client::WindowPixelWidth;
    savedPixels_[1] = client::WindowPixelHeight;
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    savedScale_[0] = client::UiScaleX;
    savedScale_[1] = client::UiScaleY;
    // With a scale of 1 a window coordinate equals a pixel, so the tests can compare positions
    // directly.
    client::UiScaleX = client::UiScaleY = 1.0f;
    // The scripted engine must be in place before Initialize, which is where the host takes its
    // library.
    engine_.InstallAsLibrary();
    EXPECT_TRUE(html::CSciterHost::Instance().Initialize(window_, kWidth, kHeight));
    // Whatever the start itself called is dropped, so each test sees only the calls it causes.
    engine_.calls.clear();
    return true;
  }

  CNewUIScriptWindowManager& M() { return manager_->manager; }
  // Null for an unknown id and also for a script window that is not an HTML one.
  SFLuaHtmlWindow* Html(const std::string& id) { return dynamic_cast<SFLuaHtmlWindow*>(M().FindScriptWindow(id)); }
  // The page calls as "name payload" lines, forgotten after reading.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> lines;
    for (const auto& call : engine_.calls) lines.push_back(call.name + " " + call.payload);
    engine_.calls.clear();
    return lines;
  }
  // The log is closed so that everything written is in the file when it is read, then opened again
  // for the rest of the test.
  std::string Log() {
    ::ClientLogClose();
    std::string text = folder_.ReadText("QxError.log");
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }
  // Only sets the pointer and the button state; nothing moves until a page request or an update
  // reads them.
  void Mouse(int x, int y, uint8_t leftButton) {
    client::PointerX = static_cast<float>(x);
    client::PointerY = static_cast<float>(y);
    ui::GetKeyStateTable()[ui::kKeyLeftButton] = leftButton;
  }

  // A main window in the foreground, so the key table answers.
  qx::test::FakePlatformApp app_{qx::test::AppSlot::kRegister};
  qx::test::TempGameFolder folder_;
  qx::test::FakeClockService clock_;
  qx::test::FakeSciterEngine engine_;
  std::unique_ptr<qx::test::GLTestContext> gl_;
  platform::NativeWindow* window_ = nullptr;
  void* gameContext_ = nullptr;
  unsigned savedPixels_[2] = {};
  float savedScale_[2] = {1.0f, 1.0f};
  std::unique_ptr<ManagerFixture> manager_;
};

// Needs no engine, because the windows are created but never opened. With no id given, the id is
// "html_" plus the document, and the title repeats it.
TEST_F(ScriptHtmlWindowsTest, CreateWinHtmlListsAClosedWindowFromItsDocumentAndKeys) {
  ASSERT_EQ(RunScript(M(), "assert(createwinhtml('ranking/index.html') ~= nil)"), "");
  SFLuaHtmlWindow* window = Html("html_ranking/index.html");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(window->Title(), "html_ranking/index.html");
  EXPECT_EQ(window->GetX(), 100);
  EXPECT_EQ(window->GetY(), 100);
  EXPECT_EQ(window->GetWidth(), 760);
  EXPECT_EQ(window->GetHeight(), 520);
  EXPECT_TRUE(window->Closable());
  EXPECT_TRUE(window->Movable());

  struct Case {
    const char* name;
    std::string arguments;
    int width;
    uint32_t fadeMs;
  };
  // The document may come as the first argument or under url, path or document. Fades are given in
  // seconds and kept in milliseconds: 0.5 becomes 500, and 3 would be 3000 but is cut to 1500. All
  // cases create the id 'k' again, so each one reads the newest window of that name.
  const std::vector<Case> cases = {
      {"width wins over w", "{id = 'k', url = 'ranking/index.html', w = 300, width = 400}", 400, 0},
      {"w alone", "'ranking/index.html', {id = 'k', w = 300}", 300, 0},
      {"fade in seconds", "{id = 'k', path = 'ranking/index.html', fade = 0.5}", 760, 500},
      {"a long fade is kept to 1.5 s", "{id = 'k', document = 'ranking/index.html', fade_time = 3}", 760, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(RunScript(M(), "assert(createwinhtml(" + c.arguments + ") ~= nil)"), "");
    ASSERT_NE(Html("k"), nullptr);
    EXPECT_EQ(Html("k")->GetWidth(), c.width);
    EXPECT_EQ(Html("k")->FadeDuration(), c.fadeMs);
  }
  // Counted before the call, so the check doesn't depend on hot keys that are already registered.
  const size_t hotKeys = M().HotKeyCount();
  ASSERT_EQ(RunScript(M(), "createwinhtml('ranking/index.html', {id = '', hotkey = 'F5'})"), "");
  EXPECT_EQ(M().HotKeyCount(), hotKeys) << "an empty id gets no hot key";
  ASSERT_EQ(RunScript(M(), "assert(createwinhtml({}) == nil)"), "") << "no document, no window";
}

// Follows one page through open, send, toggle and hide. A page opened with a descriptor is known
// by the descriptor's id, one opened without by its document, and the stored configuration hangs
// on that id.
TEST_F(ScriptHtmlWindowsTest, HtmlUiOpensTogglesAndSendsOnlyToTheShownPage) {
  if (!StartEngine()) GTEST_FAIL() << "no OpenGL display available";
  ASSERT_EQ(RunScript(M(), R"(
    assert(imports('package.htmlui'))
    assert(htmlui.send('', {action = 'x'}) == false, 'no page is shown')
    assert(htmlui.open('ranking/index.html', {id = 'p1', data = {tab = 3}}))
  )"),
            "");
  // The descriptor's id names the page, and its configuration is kept under it.
  std::vector<std::string> calls = TakeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], R"(rude:open {"windowId":"p1","document":"ranking/index.html"})");
  // The keys left out are still sent, but in different forms: missing events are an empty object
  // and missing drag zones an empty array.
  EXPECT_EQ(calls[1],
            R"(rude:config {"windowId":"p1","document":"ranking/index.html","data":{"tab":3},"events":{},"dragZones":[]})");
  // An empty id means the page now shown. Any other id must be the shown page's own, so 'other' is
  // refused.
  ASSERT_EQ(RunScript(M(), R"(
    assert(htmlui.send('other', {action = 'x'}) == false)
    assert(htmlui.send('', {action = 'x'}) == true)
  )"),
            "");
  // Target and payload were not given and reach the page as null instead of being left out.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                             R"(rude:message {"windowId":"p1","target":null,"action":"x","payload":null})"}));
  // The page was opened as p1, yet toggling its document closes it: toggle compares documents and
  // not ids.
  ASSERT_EQ(RunScript(M(), "assert(htmlui.toggle('ranking/index.html'))"), "");
  EXPECT_FALSE(M().HtmlUiOpen());
  ASSERT_EQ(RunScript(M(), "assert(htmlui.toggle('ranking/index.html')) assert(htmlui.toggle('guild/index.html'))"),
            "");
  EXPECT_EQ(M().HtmlUiDocument(), "guild/index.html") << "toggling another document opens it";
  EXPECT_EQ(M().HtmlUiWindowId(), "guild/index.html") << "without a descriptor the document names the page";
  // The second opening of the ranking page had no descriptor, so its id is the document and the
  // configuration kept under p1 does not apply to it.
  for (const std::string& call : TakeCalls())
    EXPECT_EQ(call.find("rude:config"), std::string::npos) << "no configuration was stored for it: " << call;
  // The global is cleared first to show that importHTML opens the page without bringing htmlui
  // back; sending then goes through rude.html. The next script finds htmlui still nil until it is
  // imported.
  ASSERT_EQ(RunScript(M(), "htmlui = nil assert(importHTML('ranking/index.html')) assert(rude.html.send('', 1))"), "");
  EXPECT_EQ(M().HtmlUiWindowId(), "ranking/index.html");
  ASSERT_EQ(RunScript(M(), "assert(htmlui == nil) imports('package.htmlui') assert(htmlui.hide())"), "");
  EXPECT_FALSE(M().HtmlUiOpen());
}

// Two windows share the one page of the host. Whichever opened last owns it, and messages, the
// close call and the empty page afterwards all depend on that ownership.
TEST_F(ScriptHtmlWindowsTest, OpeningAndClosingTellThePageAndOnlyItsOwnerMaySend) {
  if (!StartEngine()) GTEST_FAIL() << "no OpenGL display available";
  ASSERT_EQ(RunScript(M(), "createwinhtml('ranking/index.html', {id = 'html_a', data = {tab = 2},"
                           " events = {'rank.refresh'}, drag_zones = {{x = 4}}})\n"
                           "createwinhtml('guild/index.html', {id = 'html_b'})"),
            "");
  Html("html_a")->Open();
  EXPECT_TRUE(M().IsCurrentHtmlWindow("html_a"));
  ASSERT_EQ(engine_.loadedFiles.size(), 1u);
  // The page hears of its opening before it gets its configuration.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                             R"(rude:open {"windowId":"html_a","document":"ranking/index.html"})",
                             R"(rude:config {"windowId":"html_a","document":"ranking/index.html","data":{"tab":2},)"
                             R"("events":["rank.refresh"],"dragZones":[{"x":4}]})"}));

  // The page is drawn inside the window's rectangle.
  Html("html_a")->SetWindowPosition(120, 90);
  // Render is what hands the window's rectangle to the host. The size stays 760 by 520 although
  // the GL window is only 640 by 480: it is not cut to fit.
  Html("html_a")->Render();
  const html::CSciterHost& host = html::CSciterHost::Instance();
  EXPECT_EQ(host.SurfaceX(), 120);
  EXPECT_EQ(host.SurfaceY(), 90);
  EXPECT_EQ(host.SurfaceWidth(), 760);
  EXPECT_EQ(host.SurfaceHeight(), 520);

  lua_State* L = M().Lua();
  // The message is passed by its stack index and stays on the stack, so one pop serves both sends
  // below.
  lua_pushliteral(L, "ola");
  EXPECT_TRUE(M().SendHtmlMessage("", -1));
  EXPECT_FALSE(M().SendHtmlMessage("html_b", -1)) << "only the owner's messages reach the page";
  lua_pop(L, 1);
  // A table names its own target, action and payload, while the plain string above was sent as the
  // payload of "setData" without a target.
  PushExpression(L, "{target = 'list', action = 'fill', payload = {1, 2}}");
  EXPECT_TRUE(M().SendHtmlMessage("html_a", -1));
  lua_pop(L, 1);
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{
                R"(rude:message {"windowId":"html_a","target":null,"action":"setData","payload":"ola"})",
                R"(rude:message {"windowId":"html_a","target":"list","action":"fill","payload":[1,2]})"}));

  // The second window takes the page; closing the first leaves it open.
  Html("html_b")->Open();
  EXPECT_TRUE(M().IsCurrentHtmlWindow("html_b"));
  // Drops the calls made by the change of owner, so the check after closing html_a sees only what
  // that close did.
  TakeCalls();
  // html_a no longer owns the page, so closing it must not reach the host.
  Html("html_a")->Close();
  EXPECT_TRUE(M().HtmlUiOpen());
  EXPECT_TRUE(TakeCalls().empty());
  // Counted before the close, which loads one more page from text, the empty one.
  const size_t emptyPages = engine_.loadedHtmlBases.size();
  Html("html_b")->Close();
  EXPECT_FALSE(M().HtmlUiOpen());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{R"(rude:close {"windowId":"html_b"})"}));
  EXPECT_EQ(engine_.loadedHtmlBases.size(), emptyPages + 1) << "the empty page follows the close";

  // Re-creating the owner closes its page first.
  Html("html_b")->Open();
  TakeCalls();
  // The new window under the old id starts closed, so the page of the former one must not stay
  // behind without an owner.
  ASSERT_EQ(RunScript(M(), "createwinhtml('guild/index.html', {id = 'html_b'})"), "");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{R"(rude:close {"windowId":"html_b"})"}));
  EXPECT_FALSE(Html("html_b")->IsOpen());
}

TEST_F(ScriptHtmlWindowsTest, APageRunsOnlyTheActionsItsWindowNamed) {
  if (!StartEngine()) GTEST_FAIL() << "no OpenGL display available";
  // The events are given with keys here, and it is the value 'rank.refresh' that the page must
  // name, not the key. The chat command is listed as well, but a listing is not enough for it: it
  // is refused below.
  ASSERT_EQ(RunScript(M(), "seen = {}\n"
                           "actions.register('rank.refresh', function(p) seen[#seen + 1] = p end)\n"
                           "actions.register('rank.secret', function(p) seen[#seen + 1] = 'secret' end)\n"
                           "createwinhtml('ranking/index.html', {id = 'html_a',"
                           " events = {refresh = 'rank.refresh', chat = 'client.send_chat_command'}})"),
            "");
  Html("html_a")->Open();
  // A request answers 1 when the action ran, 0 when it was refused and -1 when the page has no
  // request function at all.
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "rank.refresh"}, {Arg::kJson, "[1,2]"}}), 1);
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "rank.refresh"}, {Arg::kText, "abc"}}), 1);
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "rank.secret"}}), 0) << "not among the window's events";
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "client.send_chat_command"}, {Arg::kText, "/kill"}}), 0);
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "no.such.action"}}), 0);
  lua_State* L = M().Lua();
  // Gathers the result in one string: two entries, so the secret action never ran; the JSON
  // argument arrived as a table whose second item is 2, and the text arrived unchanged as abc.
  PushExpression(L, "#seen .. ' ' .. type(seen[1]) .. ' ' .. seen[1][2] .. ' ' .. seen[2]");
  EXPECT_STREQ(lua_tostring(L, -1), "2 table 2 abc");
  lua_pop(L, 1);
  const std::string log = Log();
  EXPECT_NE(log.find("[htmlui] page request refused: rank.secret is not an action of window html_a"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("[htmlui] page request refused: client.send_chat_command"), std::string::npos) << log;

  Html("html_a")->Close();
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "rank.refresh"}}), -1) << "the empty page has no request function";
  // The manager refuses by itself too, without relying on the empty page having no way to ask.
  EXPECT_FALSE(M().HandleHtmlRequest("rank.refresh", "{}")) << "no page, no action";
}

TEST_F(ScriptHtmlWindowsTest, APageRequestAndTheHeaderDragTheMovableWindowWhileTheButtonIsHeld) {
  if (!StartEngine()) GTEST_FAIL() << "no OpenGL display available";
  ASSERT_EQ(RunScript(M(), "createwinhtml('ranking/index.html', {id = 'html_a', x = 100, y = 100, w = 300,"
                           " h = 200})\n"
                           "createwinhtml('guild/index.html', {id = 'fixed', movable = false})"),
            "");
  SFLuaHtmlWindow* window = Html("html_a");
  window->ShowNow();
  Mouse(150, 150, ui::kKeyNone);
  // The window lists no events, yet this request is accepted: moving is handled apart from the
  // named actions. The pointer at (150, 150) becomes the start of the drag.
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "HtmlWindow.BeginMove"}, {Arg::kJson, "{}"}}), 1);
  EXPECT_TRUE(M().HtmlDragActive());
  // The pointer went 20 right and 10 down with the button held, so the window goes from (100, 100)
  // to (120, 110).
  Mouse(170, 160, ui::kKeyRepeat);
  EXPECT_FALSE(M().UpdateMouseEvent()) << "the drag takes the mouse";
  EXPECT_EQ(window->GetX(), 120);
  EXPECT_EQ(window->GetY(), 110);
  // The pointer is 20 further right, but the button is up, so this movement is not applied.
  Mouse(190, 160, ui::kKeyRelease);
  M().UpdateMouseEvent();
  EXPECT_FALSE(M().HtmlDragActive());
  EXPECT_EQ(window->GetX(), 120) << "the release ends the drag where it was";
  EXPECT_FALSE(M().HandleHtmlMoveRequest("HtmlWindow.BeginMove", R"({"windowId":"fixed"})"))
      << "a window that is not movable or not shown starts no drag";
  // Ending a move is accepted even though no drag is running any more.
  EXPECT_TRUE(M().HandleHtmlRequest("RUDE.Window.EndMove", ""));

  // The header strip: the close area at its right end starts no drag.
  struct Case {
    const char* name;
    int fromRight, fromTop;
    bool drags;
  };
  // The distances are measured from the right and top edges: 40 from the right still falls in the
  // close area and 50 doesn't, and 47 from the top is already below the strip.
  const std::vector<Case> cases = {
      {"the close area", 40, 10, false},
      {"left of the close area", 50, 10, true},
      {"below the header strip", 50, 47, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the drag that the case before may have left running, which would make Dragging true
    // whatever the pointer hits.
    window->EndDrag();
    // Worked out from the window's present position, since the drag above has moved it from where
    // it was created.
    Mouse(window->GetX() + window->GetWidth() - c.fromRight, window->GetY() + c.fromTop, ui::kKeyPress);
    EXPECT_TRUE(window->Update()) << "a cursor inside the window is taken";
    EXPECT_EQ(window->Dragging(), c.drags);
  }
}

// The engine is never started here. The window must open all the same, without calling the engine
// or counting as a shown page.
TEST_F(ScriptHtmlWindowsTest, WithoutAnEngineTheWindowOpensAsAnEmptyFrameAndSaysSoOnce) {
  ASSERT_EQ(RunScript(M(), "createwinhtml('ranking/index.html', {id = 'html_a', render_slots = {{x = 10, y = 20}}})"),
            "");
  SFLuaHtmlWindow* window = Html("html_a");
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->FindNamedControl("slot_1"), nullptr) << "the render slots stand over the empty body";
  window->Open();
  EXPECT_TRUE(window->IsOpen());
  EXPECT_FALSE(M().HtmlUiOpen());
  EXPECT_TRUE(engine_.calls.empty());
  const std::string log = Log();
  const std::string line = "[htmlui] ranking/index.html opens without its page";
  // Must stop the test on a miss: npos + 1 wraps to 0, so the search below would start over from
  // the beginning and prove nothing.
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // Searches from one character past the first match, so any second copy of the line would be
  // found.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
}

TEST_F(ScriptHtmlWindowsTest, AnOutsideIdentityOpensAWindowOrAScriptByItsPlainName) {
  // The file returns its own window description, so the window is found by the id 'guild' and not
  // by the file name.
  folder_.WriteText("Data/Lua/Windows/guild.lua", "return {kind = 'window', id = 'guild'}");
  ASSERT_NE(M().CreateScriptWindow("ranking", 0, 0, 100, 100, "", true, true), nullptr);
  struct Case {
    const char* identity;
    bool shown;
    const char* window;
  };
  // An identity may carry a leading # or the .lua ending, but no folder. Both refused paths lead
  // to the script written above, so it is the path that is refused and not a missing file, and
  // either kind of slash counts.
  const std::vector<Case> cases = {
      {"#ranking", true, "ranking"},
      {"guild.lua", true, "guild"},
      {"..\\Data\\Lua\\Windows\\guild.lua", false, nullptr},
      {"Data/Lua/Windows/guild", false, nullptr},
      {"", false, nullptr},
      {"absent", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identity);
    EXPECT_EQ(M().ShowWindowByIdentity(c.identity), c.shown);
    // The refused identities have a null window and are judged by the answer alone.
    if (c.window != nullptr) {
      ASSERT_NE(M().FindScriptWindow(c.window), nullptr);
      EXPECT_TRUE(M().FindScriptWindow(c.window)->IsOpen());
    }
  }
}

}  // namespace
}  // namespace qx::script::test
