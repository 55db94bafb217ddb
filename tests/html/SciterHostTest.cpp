// The Sciter host over a scripted engine on a real GL context: start-up
// without an engine or with the wrong version (the reason kept and logged
// once, the process going on), the view created under a dedicated context
// that shares the game's, documents opened, remembered and replaced, events
// to the page and its requests back, the thinned-out mouse, keys, and the
// surface drawn into its scaled rectangle of the game frame with the game's
// GL bindings left as they were.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/MainContextHandles.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlGLContext.h"
#include "platform/TextConversion.h"
#include "platform/WindowMessages.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/FakeSciterEngine.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "platform/PlatformServices.h"
#include "tests/support/TempGameFolder.h"

namespace sciter_host_test {

namespace platform = qx::client::platform;
namespace graphics = qx::client::graphics;
using qx::html::CSciterHost;
using qx::html::SciterMessageKind;
using Words = std::vector<int64_t>;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Packs a point as a mouse message's lParam carries it: x in the low 16 bits, y above them. The
// mask keeps a negative x from spilling its sign bits into y. Point(110, 105) gives 105 * 65536 +
// 110 = 6881390.
intptr_t Point(int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); }

// The host's error texts and the engine's recorded names are UTF-16; as UTF-8 they compare with
// plain literals and print readably when a check fails.
std::string Text(const std::u16string& text) { return platform::WideToUtf8(text); }

// ---- Start-up without a usable engine (no GL needed) -----------------------

class SciterHostStartFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // No window stands behind this value. It is merely non-null, which gets Initialize past its
    // check for a null window, so nothing may dereference it.
    platform_window_ = reinterpret_cast<platform::NativeWindowHandle>(0x5157);
  }
  // The host, the library loader and the dialog service outlive a single test, so each is reset
  // here. The log is closed while folder_, which holds its file, still exists.
  void TearDown() override {
    CSciterHost::Instance().Shutdown();
    qx::html::SetSciterLibraryLoader(nullptr);
    platform::SetUserDialogService(nullptr);
    ::ClientLogClose();
  }
  // Counts how often the text occurs in the log so far. The file is read afresh on each call, so
  // the number is a running total for the test and not the lines added since the last call.
  size_t LogCount(const std::string& text) const {
    const std::string log = folder_.ReadText("QxError.log");
    size_t count = 0;
    // The search resumes one character after the last hit, so overlapping occurrences would count
    // separately.
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  qx::test::TempGameFolder folder_;
  platform::NativeWindowHandle platform_window_ = nullptr;
};

TEST_F(SciterHostStartFailures, WithoutAnEngineLibraryTheHostStaysDownAndLogsWhyOnce) {
  CSciterHost& host = CSciterHost::Instance();
  // Cleared here as well as in TearDown, so the test does not depend on which tests ran before it
  // in the same process.
  qx::html::SetSciterLibraryLoader(nullptr);
  EXPECT_FALSE(host.Initialize(platform_window_, kWidth, kHeight));
  EXPECT_FALSE(host.IsInitialized());
  EXPECT_FALSE(host.HasView());
  EXPECT_EQ(Text(host.GetLastErrorText()), "No se pudo cargar sciter.dll x86.");
  EXPECT_EQ(LogCount("[Sciter] No se pudo cargar sciter.dll x86."), 1u);
  // What needs the view does nothing without it.
  host.Heartbeat();
  // The payload is valid JSON and the name is not empty, so the missing view is what makes the
  // call fail.
  EXPECT_FALSE(host.SendMessage("rude:open", "{}"));
  EXPECT_FALSE(host.LoadEmptyPage());
  EXPECT_FALSE(host.HandleWindowMessage(platform_window_, platform::WM_LBUTTONDOWN, 0, Point(1, 1)));
}

TEST_F(SciterHostStartFailures, AVersionMismatchShowsItsBoxAndLeavesTheHostDownInsteadOfEndingTheProcess) {
  qx::test::FakeSciterEngine engine;
  // Set before Initialize, since the version is checked while the library loads, ahead of any
  // message to the engine.
  engine.version = {6, 0, 4, 4};
  engine.InstallAsLibrary();
  qx::test::FakeDialogs dialogs;
  // With this service in place the message box is recorded in dialogs.boxes, where its text,
  // caption and number can be checked.
  platform::SetUserDialogService(&dialogs);
  CSciterHost& host = CSciterHost::Instance();
  EXPECT_FALSE(host.Initialize(platform_window_, kWidth, kHeight));
  EXPECT_EQ(Text(host.GetLastErrorText()), "Sciter version mismatch, quiting");
  EXPECT_EQ(LogCount("[Sciter] Sciter version mismatch, quiting"), 1u);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, u"Sciter version mismatch, quiting");
  EXPECT_EQ(dialogs.boxes[0].caption, u"Error");
  EXPECT_TRUE(engine.messages.empty()) << "no view is made with a table of the wrong version";
  // A later start goes over the load again and fails the same way, without
  // a second box.
  EXPECT_FALSE(host.Initialize(platform_window_, kWidth, kHeight));
  // The log count is cumulative: one line from each of the two attempts. The box count below stays
  // at 1, so the reason is logged per attempt while the box is shown once.
  EXPECT_EQ(LogCount("[Sciter] Sciter version mismatch, quiting"), 2u);
  EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(SciterHostStartFailures, WithoutTheGameContextNoViewIsMade) {
  qx::test::FakeSciterEngine engine;
  // The engine keeps its default version and refuses nothing, so both failures below come from the
  // window and the GL context, not from the library.
  engine.InstallAsLibrary();
  CSciterHost& host = CSciterHost::Instance();
  EXPECT_FALSE(host.Initialize(nullptr, kWidth, kHeight));
  EXPECT_EQ(Text(host.GetLastErrorText()), "No se pudo crear Sciter Lite: HWND principal invalido.");
  // A non-null window passes the first check, and the start then stops at the next one: this
  // fixture registers no game context, unlike SciterHostOnGl.
  EXPECT_FALSE(host.Initialize(platform_window_, kWidth, kHeight));
  EXPECT_EQ(Text(host.GetLastErrorText()),
            "No se pudo crear contexto OpenGL de Sciter: contexto del juego no disponible.");
  EXPECT_FALSE(host.HasView());
}

// ---- The host on a GL context ----------------------------------------------

class SciterHostOnGl : public ::testing::Test {
 protected:
  // The game's context: a 3.3 compatibility one, or the driver's plain one
  // (the client's own while its modern path is off).
  virtual bool VersionedGameContext() const { return true; }
  // Prepares everything the host needs but does not start it, so a test can first make the engine
  // refuse something or have a document remembered. Window and context are registered as the
  // game's own before any Initialize.
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight, VersionedGameContext());
    // GTEST_FAIL returns from SetUp and the test body is skipped, but TearDown still runs; its
    // guard on gl_ covers this case, where nothing below was set.
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    window_ = gl_->Window().NativeHandle();
    gameContext_ = platform::CurrentGLContext();
    graphics::SetMainDeviceContext(window_);
    graphics::SetMainGLContext(gameContext_);
    // Window size and interface scale are globals of the client. They are saved before being
    // overwritten, and TearDown puts them back for the tests that follow.
    savedPixels_[0] = qx::client::WindowPixelWidth;
    savedPixels_[1] = qx::client::WindowPixelHeight;
    savedScale_[0] = qx::client::UiScaleX;
    savedScale_[1] = qx::client::UiScaleY;
    qx::client::WindowPixelWidth = kWidth;
    qx::client::WindowPixelHeight = kHeight;
    // At scale 1 the coordinates given to SetViewRect equal window pixels; tests about scaling set
    // their own factors afterwards.
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The files must exist on disk because OpenDocument refuses a valid path with no file behind
    // it. The path cache is cleared after they are written, so no earlier lookup hides them.
    folder_.WriteText("Data/Lua/html/ui/main.html", "<html></html>");
    folder_.WriteText("Data/Lua/html/ranking/index.html", "<html></html>");
    qx::client::data::ClearPathCache();
    // The heartbeat test expects this tick back from the engine, and the mouse test moves the
    // clock on from here.
    clock_.tickCount = 1000;
    engine_.InstallAsLibrary();
  }
  void TearDown() override {
    if (gl_ == nullptr || !gl_->Ready()) return;
    // The host shuts down first, while the game's context is still registered and the engine is
    // still installed.
    CSciterHost::Instance().Shutdown();
    // A handler may hold references to locals of the test body, which are gone by now, so the host
    // must not keep it.
    CSciterHost::Instance().SetRequestHandler({});
    qx::html::SetSciterLibraryLoader(nullptr);
    // Checked after the shutdown and the removal of the handler, so that values the host holds
    // until then are not counted as left over.
    EXPECT_EQ(engine_.liveValues, 0) << "every value the host made was cleared";
    graphics::ReleaseMainDeviceContext(window_);
    graphics::ReleaseMainGLContext(gameContext_);
    qx::client::WindowPixelWidth = savedPixels_[0];
    qx::client::WindowPixelHeight = savedPixels_[1];
    qx::client::UiScaleX = savedScale_[0];
    qx::client::UiScaleY = savedScale_[1];
    ::ClientLogClose();
    qx::client::data::ClearPathCache();
  }

  // Starts the host with ui/main.html open; the messages so far forgotten.
  void StartWithDocument() {
    // A failing ASSERT in this helper returns from the helper alone. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    CSciterHost& host = CSciterHost::Instance();
    ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight)) << Text(host.GetLastErrorText());
    ASSERT_TRUE(host.OpenDocument("ui/main.html")) << Text(host.GetLastErrorText());
    // Forgets the create, resolution and size messages of the start. The lists of loaded files and
    // pages are not cleared.
    engine_.messages.clear();
  }
  // Keeps the words of mouse messages in the order sent, so one comparison covers order, content
  // and the absence of extra messages.
  std::vector<Words> MouseMessages() const {
    std::vector<Words> words;
    for (const auto& m : engine_.MessagesOf(SciterMessageKind::kMouse)) words.push_back(m.words);
    return words;
  }
  bool Send(unsigned message, uintptr_t wParam, intptr_t lParam) {
    return CSciterHost::Instance().HandleWindowMessage(window_, message, wParam, lParam);
  }

  // Members are destroyed in reverse order of declaration, so the GL context, declared first,
  // outlives the folder, the engine and the clock.
  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::test::FakeSciterEngine engine_;
  qx::test::FakeClockService clock_;
  platform::NativeWindowHandle window_ = nullptr;
  // Read back from the current context in SetUp; tests compare with it to see that the host
  // switched back.
  void* gameContext_ = nullptr;
  unsigned savedPixels_[2] = {};
  float savedScale_[2] = {};
};

TEST_F(SciterHostOnGl, StartUpCreatesTheViewUnderItsOwnContextAndLoadsTheEmptyPage) {
  CSciterHost& host = CSciterHost::Instance();
  ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight)) << Text(host.GetLastErrorText());
  EXPECT_TRUE(host.IsInitialized());
  EXPECT_FALSE(host.IsDocumentOpen());
  EXPECT_EQ(platform::CurrentGLContext(), gameContext_) << "the game's context is current again";
  // The order matters as well as the number: the view is created first, then given its resolution,
  // then its size.
  ASSERT_EQ(engine_.messages.size(), 3u);
  EXPECT_EQ(engine_.messages[0].kind, SciterMessageKind::kCreate);
  EXPECT_EQ(engine_.messages[0].words, Words({1}));
  EXPECT_EQ(engine_.messages[1].kind, SciterMessageKind::kResolution);
  EXPECT_EQ(engine_.messages[1].words, Words({96}));
  EXPECT_EQ(engine_.messages[2].kind, SciterMessageKind::kSize);
  EXPECT_EQ(engine_.messages[2].words, Words({kWidth, kHeight}));
  for (const auto& m : engine_.messages) {
    // Both checks are needed, since a null context would also differ from the game's.
    EXPECT_NE(m.context, nullptr);
    EXPECT_NE(m.context, gameContext_) << "the engine draws only under its dedicated context";
  }
  // No document was remembered before the start, so Initialize loads the empty page, which does
  // not count as an open document.
  ASSERT_EQ(engine_.loadedHtmlBases.size(), 1u);
  EXPECT_EQ(Text(engine_.loadedHtmlBases[0]), "this://app/htmlui-empty/");

  // The heartbeat carries the client tick and switches no context.
  engine_.messages.clear();
  host.Heartbeat();
  ASSERT_EQ(engine_.messages.size(), 1u);
  EXPECT_EQ(engine_.messages[0].words, Words({1000}));
  EXPECT_EQ(engine_.messages[0].context, gameContext_);

  // A resize to the current size sends nothing; ResizeIfReady ignores a zero size.
  engine_.messages.clear();
  // Returning true without a message means that the engine already has this size; it is not a
  // failure.
  EXPECT_TRUE(host.Resize(kWidth, kHeight));
  host.ResizeIfReady(0, 100);
  EXPECT_TRUE(engine_.messages.empty());
}

TEST_F(SciterHostOnGl, ASizeTheEngineRefusedIsOfferedAgain) {
  CSciterHost& host = CSciterHost::Instance();
  ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight));
  engine_.refuseSize = true;
  EXPECT_FALSE(host.Resize(200, 100));
  EXPECT_EQ(Text(host.GetLastErrorText()), "No se pudo redimensionar surface de Sciter Lite.");
  EXPECT_EQ(host.SurfaceWidth(), kWidth) << "the surface keeps the size the engine has";
  engine_.refuseSize = false;
  // Cleared so that the count below covers the retry alone.
  engine_.messages.clear();
  EXPECT_TRUE(host.Resize(200, 100));
  ASSERT_EQ(engine_.messages.size(), 1u) << "the same size is not taken as current after a refusal";
  EXPECT_EQ(engine_.messages[0].words, Words({200, 100}));
}

TEST_F(SciterHostOnGl, AnEngineThatRefusesItsBackendLeavesNoView) {
  engine_.refuseCreate = true;
  CSciterHost& host = CSciterHost::Instance();
  EXPECT_FALSE(host.Initialize(window_, kWidth, kHeight));
  EXPECT_EQ(Text(host.GetLastErrorText()), "No se pudo crear backend OpenGL de Sciter Lite.");
  EXPECT_FALSE(host.HasView());
  // The failing path has to switch back too, or the game would go on drawing under the wrong
  // context.
  EXPECT_EQ(platform::CurrentGLContext(), gameContext_);
}

TEST_F(SciterHostOnGl, DocumentsOpenFromTheDocumentFolderAndAreRememberedBeforeTheView) {
  CSciterHost& host = CSciterHost::Instance();
  // Two different refusals: this path climbs out of the document folder, while missing.html is a
  // valid path without a file. Each has its own error text.
  EXPECT_FALSE(host.OpenDocument("../x.html"));
  EXPECT_EQ(Text(host.GetLastErrorText()),
            "htmlui.open fallo: ruta invalida. Use rutas relativas dentro de Data\\Lua\\html.");
  EXPECT_FALSE(host.OpenDocument("missing.html"));
  EXPECT_EQ(Text(host.GetLastErrorText()), "htmlui.open fallo: el documento no existe en Data\\Lua\\html.");
  // Before the view an existing document is only remembered (the last one wins).
  EXPECT_TRUE(host.OpenDocument("ranking"));
  // The letter case differs from the file on disk. The engine is later handed the name as the disk
  // has it, ui/main.html.
  EXPECT_TRUE(host.OpenDocument("UI/MAIN.html"));
  EXPECT_TRUE(engine_.loadedFiles.empty());
  EXPECT_FALSE(host.IsDocumentOpen());

  ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight));
  // A single load shows that "ranking", remembered first, was replaced and not queued.
  ASSERT_EQ(engine_.loadedFiles.size(), 1u);
  EXPECT_EQ(Text(engine_.loadedFiles[0]), folder_.Path() + "/Data/Lua/html/ui/main.html");
  EXPECT_TRUE(host.IsDocumentOpen());
  EXPECT_EQ(engine_.variables.count("htmluiRequest"), 1u) << "the page's request function is registered";

  // Opening another replaces it; the empty page closes it.
  EXPECT_TRUE(host.OpenDocument("ranking"));
  EXPECT_EQ(Text(engine_.loadedFiles.back()), folder_.Path() + "/Data/Lua/html/ranking/index.html");
  EXPECT_TRUE(host.LoadEmptyPage());
  EXPECT_FALSE(host.IsDocumentOpen());
  EXPECT_EQ(Text(engine_.loadedHtmlBases.back()), "this://app/htmlui-empty/");
}

TEST_F(SciterHostOnGl, ARememberedDocumentTheEngineCannotLoadGivesWayToTheExperimentalPage) {
  CSciterHost& host = CSciterHost::Instance();
  ASSERT_TRUE(host.OpenDocument("ui/main.html"));
  // Set after OpenDocument, which before the view exists just finds and remembers the file. The
  // refusal therefore strikes inside Initialize, which still succeeds because another page takes
  // the document's place.
  engine_.refuseLoadFile = true;
  ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight));
  ASSERT_EQ(engine_.loadedHtmlBases.size(), 1u);
  EXPECT_EQ(Text(engine_.loadedHtmlBases[0]), "this://app/sciter-experimental/");
  EXPECT_FALSE(host.IsDocumentOpen()) << "the experimental page is neither drawn nor given input";
}

TEST_F(SciterHostOnGl, EventsReachThePageOnlyWithAJsonPayload) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  CSciterHost& host = CSciterHost::Instance();
  // The key has no quotes and the brace is not closed, so the payload is not JSON.
  EXPECT_FALSE(host.SendMessage("rude:open", "{windowId: 3"));
  EXPECT_EQ(Text(host.GetLastErrorText()), "htmlui event fallo: payload JSON invalido.");
  EXPECT_TRUE(engine_.calls.empty()) << "the page is never called with a payload that is not JSON";

  EXPECT_TRUE(host.SendMessage("rude:close", ""));
  EXPECT_TRUE(host.SendMessage("rude:open", R"({"windowId":3,"document":"ui/main.html"})"));
  EXPECT_FALSE(host.SendMessage("", "{}")) << "an event needs a name";
  // Two calls from four attempts: neither the malformed payload nor the event without a name
  // reached the page.
  ASSERT_EQ(engine_.calls.size(), 2u);
  EXPECT_EQ(engine_.calls[0].function, "htmluiReceive");
  EXPECT_EQ(engine_.calls[0].name, "rude:close");
  EXPECT_EQ(engine_.calls[0].payload, "{}") << "an empty payload arrives as an empty object";
  EXPECT_EQ(engine_.calls[1].payload, R"({"windowId":3,"document":"ui/main.html"})");

  engine_.refuseCall = true;
  EXPECT_FALSE(host.SendMessage("rude:message", "{}")) << "a failed call is reported";
}

TEST_F(SciterHostOnGl, PageRequestsReachTheHandler) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  using Arg = qx::test::FakeSciterEngine::Argument;
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "ranking:refresh"}}), 0) << "without a handler the page gets false";

  std::vector<std::pair<std::string, std::string>> seen;
  // The handler accepts one name alone, so the answers 1 and 0 below show that its result travels
  // back to the page.
  CSciterHost::Instance().SetRequestHandler([&seen](const std::string& name, const std::string& payload) {
    seen.emplace_back(name, payload);
    return name == "ranking:refresh";
  });
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "ranking:refresh"}}), 1);
  EXPECT_EQ(engine_.PageRequest({{Arg::kNumber, "7"}, {Arg::kJson, R"({"page":2})"}}), 0);
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "npctalk:close"}, {Arg::kText, "bye"}}), 0);
  // The request made before a handler was set is not kept and delivered later.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(std::string("ranking:refresh"), std::string("{}"))) << "only a name: {}";
  EXPECT_EQ(seen[1], std::make_pair(std::string(""), std::string(R"({"page":2})"))) << "a number is no name";
  EXPECT_EQ(seen[2].second, "\"bye\"") << "the payload goes as JSON text";

  // Replaces the first handler. The exception does not reach the caller of PageRequest, which gets
  // 0 as for a refused request.
  CSciterHost::Instance().SetRequestHandler([](const std::string&, const std::string&) -> bool {
    throw std::runtime_error("script fault");
  });
  EXPECT_EQ(engine_.PageRequest({{Arg::kText, "x"}}), 0) << "a throwing handler answers false";
}

TEST_F(SciterHostOnGl, MouseMovesAreThinnedOutAndLeavingTheSurfaceSendsAClampedLeave) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  CSciterHost& host = CSciterHost::Instance();
  // At scale 1 the surface covers x 100 to 299 and y 100 to 199. The last two words of the mouse
  // messages are relative to its corner: (110, 105) arrives as (10, 5).
  host.SetViewRect(100, 100, 200, 100);
  ASSERT_EQ(host.SurfaceX(), 100);
  ASSERT_EQ(host.SurfaceWidth(), 200);
  engine_.messages.clear();

  // Both calls return false and yet both messages are in the expected list, so the result does not
  // tell whether the engine was given the message.
  EXPECT_FALSE(Send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, Point(110, 105)));
  EXPECT_FALSE(Send(platform::WM_LBUTTONUP, 0, Point(110, 105)));
  clock_.tickCount = 2000;
  Send(platform::WM_MOUSEMOVE, 0, Point(120, 110));  // sent
  clock_.tickCount = 2010;
  Send(platform::WM_MOUSEMOVE, 0, Point(121, 110));  // no buttons, 10 ms on: dropped
  Send(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, Point(122, 110));  // a button held: sent
  Send(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, Point(122, 110));  // unchanged: dropped
  clock_.tickCount = 2030;
  Send(platform::WM_MOUSEMOVE, 0, Point(123, 111));  // 20 ms after the last sent move: sent
  Send(platform::WM_MOUSEMOVE, 0, Point(40, 120));   // left of the surface: a leave at x 0
  // Sent in the same tick as the move and the leave before it, so leaves are not thinned out by
  // time. 30 - 100 = -70 is clamped to 0, and 500 - 100 = 400 to 99, the last row.
  Send(platform::WM_MOUSEMOVE, 0, Point(30, 500));   // and again, clamped into the surface
  Send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, Point(30, 120));  // outside: dropped
  const std::vector<Words> expected = {
      {4, 1, 0, 10, 5},  {3, 1, 0, 10, 5},  {2, 0, 0, 20, 10}, {2, 1, 0, 22, 10},
      {2, 0, 0, 23, 11}, {1, 0, 0, 0, 20}, {1, 0, 0, 0, 99},
  };
  EXPECT_EQ(MouseMessages(), expected);

  // Keys and characters; another window's messages and a closed document's
  // are not the view's.
  engine_.messages.clear();
  // Virtual key 13 goes out as engine key code 257, while the character below passes unchanged.
  Send(platform::WM_KEYDOWN, 13, 0);
  Send(platform::WM_CHAR, 'a', 0);
  host.HandleWindowMessage(reinterpret_cast<platform::NativeWindowHandle>(0x77), platform::WM_KEYDOWN, 13, 0);
  ASSERT_EQ(engine_.messages.size(), 2u);
  EXPECT_EQ(engine_.messages[0].words, Words({0, 257, 0}));
  EXPECT_EQ(engine_.messages[1].words, Words({2, 'a', 0}));

  // The wheel comes in screen points: inside the surface it carries the
  // signed delta and the Shift and Control flags of its wParam.
  int originX = 0, originY = 0;
  // Wheel messages carry screen coordinates, unlike the other mouse messages, so the window's
  // origin is added to the points below. The host has to take it off again before testing against
  // the surface.
  gl_->Window().ScreenPosition(originX, originY);
  engine_.messages.clear();
  // The delta sits in the high word of wParam. Going through uint16_t turns -120 into 0xFF88;
  // without that step the sign would fill the bits above the word on a 64-bit build.
  const uintptr_t wheelDown = (static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16) | platform::MK_SHIFT;
  Send(platform::WM_MOUSEWHEEL, wheelDown, Point(originX + 130, originY + 120));
  Send(platform::WM_MOUSEWHEEL, uintptr_t{120} << 16, Point(originX + 10, originY + 10));  // outside
  // A new client size resizes the surface, unless the window was minimized.
  Send(platform::WM_SIZE, platform::SIZE_MINIMIZED, Point(0, 0));
  Send(platform::WM_SIZE, 0, Point(400, 300));
  // One wheel and one size message: the wheel outside the surface and the minimized window add
  // nothing. The wheel's point is 130 - 100 = 30 and 120 - 100 = 20, and the held Shift arrives as
  // 3.
  ASSERT_EQ(engine_.messages.size(), 2u);
  EXPECT_EQ(engine_.messages[0].words, Words({6, -120, 3, 30, 20}));
  EXPECT_EQ(engine_.messages[1].kind, SciterMessageKind::kSize);
  EXPECT_EQ(engine_.messages[1].words, Words({400, 300}));

  // The view stays but its document is closed, and that alone stops the key that was forwarded
  // above.
  ASSERT_TRUE(host.LoadEmptyPage());
  engine_.messages.clear();
  Send(platform::WM_KEYDOWN, 13, 0);
  EXPECT_TRUE(engine_.messages.empty());
}

TEST_F(SciterHostOnGl, ViewRectsScaleToWindowPixels) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  CSciterHost& host = CSciterHost::Instance();
  qx::client::UiScaleX = 0.5f;
  qx::client::UiScaleY = 0.25f;
  host.SetViewRect(101, 40, 0, 10);
  EXPECT_EQ(host.SurfaceWidth(), kWidth) << "a zero width is ignored";
  // Fractions are dropped, not rounded: x is 101 * 0.5 = 50.5, giving 50, y is 40 * 0.25 = 10, and
  // the height is 7 * 0.25 = 1.75, giving 1.
  host.SetViewRect(101, 40, 2, 7);
  EXPECT_EQ(host.SurfaceX(), 50);
  EXPECT_EQ(host.SurfaceY(), 10);
  EXPECT_EQ(host.SurfaceWidth(), 1) << "a scaled width of 1 gives one pixel";
  EXPECT_EQ(host.SurfaceHeight(), 1) << "1.75 is below 2";
}

// Builds the program that plays the game's own shader. The caller owns it and deletes it.
GLuint MakeGameProgram() {
  const char* vertex = "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
  // Magenta is neither the ground's blue nor the engine's green, so a rectangle drawn with this
  // program still bound would show in the pixel checks.
  const char* fragment = "#version 120\nvoid main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }\n";
  const GLuint program = glCreateProgram();
  for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is attached, so this only marks it; GL frees it once the program is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

TEST_F(SciterHostOnGl, RenderDrawsTheEngineSurfaceIntoItsScaledRectangleAndKeepsTheGamesBindings) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  CSciterHost& host = CSciterHost::Instance();
  engine_.paintColour = {0.0f, 1.0f, 0.0f, 1.0f};
  qx::client::UiScaleX = qx::client::UiScaleY = 0.5f;
  host.SetViewRect(100, 100, 200, 100);  // window pixels (50, 50) to (150, 100)

  // The game's frame: a blue ground, its own program, texture unit 3 active,
  // a texture on unit 0 and a viewport of its own.
  qx::test::UseWindowPixelProjection(kWidth, kHeight);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const GLuint program = MakeGameProgram();
  GLuint gameTexture = 0;
  glGenTextures(1, &gameTexture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gameTexture);
  // Unit 3 is left active while the texture sits on unit 0, so restoring just the active unit's
  // texture, or just the unit number, would be noticed.
  glActiveTexture(GL_TEXTURE3);
  glUseProgram(program);
  glViewport(0, 0, kWidth, kHeight);

  host.Render();

  // The framebuffer starts at -1 because 0, the window's own framebuffer, is the expected answer
  // and must come from GL.
  GLint boundProgram = 0, framebuffer = -1, unit = 0, viewport[4] = {};
  glGetIntegerv(GL_CURRENT_PROGRAM, &boundProgram);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  // Read before the test itself switches units below.
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(boundProgram, static_cast<GLint>(program));
  EXPECT_EQ(framebuffer, 0);
  EXPECT_EQ(unit, GL_TEXTURE3);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  // The texture binding query answers for the active unit, so unit 0 must be selected first.
  glActiveTexture(GL_TEXTURE0);
  GLint unitZero = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitZero);
  EXPECT_EQ(unitZero, static_cast<GLint>(gameTexture));
  glUseProgram(0);
  EXPECT_EQ(platform::CurrentGLContext(), gameContext_);
  const auto paints = engine_.MessagesOf(SciterMessageKind::kPaint);
  ASSERT_EQ(paints.size(), 1u);
  // The last two words are the surface's size in window pixels after scaling: 200 * 0.5 = 100 and
  // 100 * 0.5 = 50.
  EXPECT_EQ(paints[0].words, Words({0, 1, 0, 0, 100, 50}));

  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  // Rows are read without padding, which the index arithmetic in pixel relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // x, y from the window's top left.
  auto pixel = [&](int x, int y) {
    // GL stores the bottom row first, so y is flipped: with a height of 240, y = 51 is row 188,
    // and x = 51 starts at byte (188 * 320 + 51) * 4 = 240844.
    const size_t at = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::vector<int>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  const std::vector<int> green = {0, 255, 0};
  const std::vector<int> blue = {0, 0, 255};
  // The green points lie just inside the rectangle's corners and at its centre, the blue ones
  // about two pixels beyond each edge. That catches a wrong offset, scale or vertical flip without
  // depending on the exact edge pixel.
  EXPECT_EQ(pixel(51, 51), green);
  EXPECT_EQ(pixel(148, 98), green);
  EXPECT_EQ(pixel(100, 75), green);
  EXPECT_EQ(pixel(48, 75), blue);
  EXPECT_EQ(pixel(152, 75), blue);
  EXPECT_EQ(pixel(100, 48), blue);
  EXPECT_EQ(pixel(100, 102), blue);

  glDeleteTextures(1, &gameTexture);
  glDeleteProgram(program);
}

// Under the driver's plain game context a versioned dedicated context can
// be made current and still draw nothing; the host takes a plain one then.
class SciterHostOnAPlainGameContext : public SciterHostOnGl {
 protected:
  // SetUp makes this virtual call, so the override takes effect; from the base class's constructor
  // it would not.
  bool VersionedGameContext() const override { return false; }
};

TEST_F(SciterHostOnAPlainGameContext, TheEnginesPaintStillReachesTheGamesFrame) {
  ASSERT_NO_FATAL_FAILURE(StartWithDocument());
  CSciterHost& host = CSciterHost::Instance();
  engine_.paintColour = {0.0f, 1.0f, 0.0f, 1.0f};
  // The scale is 1 here, so the rectangle covers x 100 to 159 and y 100 to 139, and (130, 120),
  // read below, is its middle.
  host.SetViewRect(100, 100, 60, 40);
  qx::test::UseWindowPixelProjection(kWidth, kHeight);
  // The ground is blue, so green at the sampled point has to come from the engine's paint.
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  host.Render();
  // The pixel is read next, and the read goes to whichever context is current, so it must be the
  // game's again.
  EXPECT_EQ(platform::CurrentGLContext(), gameContext_);
  uint8_t rgba[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(130, kHeight - 1 - 120, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2]}), (std::vector<int>{0, 255, 0}));
}

}  // namespace sciter_host_test
