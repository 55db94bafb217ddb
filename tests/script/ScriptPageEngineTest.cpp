// The script HTML windows' built-in page engine behind the real host on a
// GL context: a page opened from Data/Lua/html runs its Lua blocks, takes
// the host's events through htmluiReceive, sends its requests through
// htmluiRequest, routes a click to the control under it (whether the
// answer comes back inside the request or not), paints into the host's
// texture, and turns broken pages and scripts into log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/MainContextHandles.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "platform/SdlGLContext.h"
#include "platform/TextConversion.h"
#include "platform/WindowMessages.h"
#include "script/ScriptPageEngine.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"

namespace script_page_engine_test {

namespace platform = qx::client::platform;
namespace graphics = qx::client::graphics;
using qx::html::CSciterHost;
using qx::script::ScriptPageEngine;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Where the tests put the page's surface, in window pixels (the UI scale is 1).
constexpr int kSurfaceX = 40, kSurfaceY = 20, kSurfaceW = 200, kSurfaceH = 120;

intptr_t Point(int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); }

// Two controls and a status line; each click asks the game and shows what
// came back, and the game's messages write the status line.
constexpr const char* kControlsPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<style>
#a { position: absolute; left: 10px; top: 10px; width: 60px; height: 20px; background-color: #204060; }
#b { position: absolute; left: 100px; top: 10px; width: 60px; height: 20px; background-color: #602040; }
#estado { position: absolute; left: 10px; top: 60px; width: 150px; height: 20px; }
</style></head>
<body>
<button id="a" onclick="pedir('a')">A</button>
<div id="b" onclick="pedir('b')"><span id="dentro">B</span></div>
<p id="estado">nada</p>
<script type="text/lua">
function pedir(botao)
  local resposta = htmluiRequest("pagina.pedido", {botao = botao})
  page.set_text("estado", page.text("estado") .. " " .. botao .. "=" .. tostring(resposta))
end
function htmluiReceive(name, payload)
  if name == "rude:message" then page.set_text("estado", payload.texto) end
end
</script>
</body></html>
)html";

class ScriptPageEngineOnHost : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>(kWidth, kHeight, false);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    window_ = gl_->Window().NativeHandle();
    gameContext_ = platform::CurrentGLContext();
    graphics::SetMainDeviceContext(window_);
    graphics::SetMainGLContext(gameContext_);
    saved_ = {qx::client::WindowPixelWidth, qx::client::WindowPixelHeight, qx::client::UiScaleX,
              qx::client::UiScaleY};
    qx::client::WindowPixelWidth = kWidth;
    qx::client::WindowPixelHeight = kHeight;
    qx::client::UiScaleX = qx::client::UiScaleY = 1.0f;
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    qx::client::data::ClearPathCache();
    clock_.tickCount = 1000;
    qx::html::SetSciterLibraryLoader([this](const std::string&) -> qx::html::ISciterEngine* { return &engine_; });
    CSciterHost& host = CSciterHost::Instance();
    ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight)) << Text(host.GetLastErrorText());
    host.SetRequestHandler([this](const std::string& name, const std::string& payload) {
      requests_.emplace_back(name, payload);
      return answer_ ? answer_(name, payload) : true;
    });
  }
  void TearDown() override {
    if (gl_ == nullptr || !gl_->Ready()) return;
    CSciterHost::Instance().Shutdown();
    CSciterHost::Instance().SetRequestHandler({});
    qx::html::SetSciterLibraryLoader(nullptr);
    EXPECT_EQ(engine_.LiveValues(), 0) << "every value made was cleared";
    EXPECT_FALSE(engine_.HasView()) << "the host's shutdown destroyed the view";
    graphics::ReleaseMainDeviceContext(window_);
    graphics::ReleaseMainGLContext(gameContext_);
    qx::client::WindowPixelWidth = static_cast<unsigned>(saved_.pixelWidth);
    qx::client::WindowPixelHeight = static_cast<unsigned>(saved_.pixelHeight);
    qx::client::UiScaleX = saved_.scaleX;
    qx::client::UiScaleY = saved_.scaleY;
    ::ClientLogClose();
    qx::client::data::ClearPathCache();
  }

  static std::string Text(const std::u16string& text) { return platform::WideToUtf8(text); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Writes the page under Data/Lua/html, opens it and lays it out on the
  // test's surface by drawing it once.
  bool Open(const std::string& path, const std::string& text) {
    folder_.WriteText("Data/Lua/html/" + path, text);
    qx::client::data::ClearPathCache();
    CSciterHost& host = CSciterHost::Instance();
    if (!host.OpenDocument(path)) return false;
    host.SetViewRect(kSurfaceX, kSurfaceY, kSurfaceW, kSurfaceH);
    host.Render();
    return true;
  }
  std::string Shown(const char* id) const {
    return engine_.Page() != nullptr ? engine_.Page()->TextOf(id) : std::string("(no page)");
  }
  bool Send(unsigned message, uintptr_t wParam, int x, int y) {
    return CSciterHost::Instance().HandleWindowMessage(window_, message, wParam, Point(x, y));
  }
  // A left click at a point of the surface, the press and release apart.
  void ClickSurface(int x, int y, int releaseX, int releaseY) {
    Send(platform::WM_MOUSEMOVE, 0, kSurfaceX + x, kSurfaceY + y);
    Send(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, kSurfaceX + x, kSurfaceY + y);
    clock_.tickCount += 250;
    Send(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, kSurfaceX + releaseX, kSurfaceY + releaseY);
    Send(platform::WM_LBUTTONUP, 0, kSurfaceX + releaseX, kSurfaceY + releaseY);
    clock_.tickCount += 600;  // no double click with the next one
  }

  struct Saved {
    unsigned pixelWidth, pixelHeight;
    float scaleX, scaleY;
  };
  std::unique_ptr<qx::test::GLTestContext> gl_;
  qx::test::TempGameFolder folder_;
  qx::test::FakeClockService clock_;
  ScriptPageEngine engine_;
  platform::NativeWindow* window_ = nullptr;
  void* gameContext_ = nullptr;
  Saved saved_{};
  std::vector<std::pair<std::string, std::string>> requests_;
  std::function<bool(const std::string&, const std::string&)> answer_;
};

TEST_F(ScriptPageEngineOnHost, APageTakesTheGamesEventsAsLuaValuesAndKeepsItsText) {
  ASSERT_TRUE(Open("painel/index.html", kControlsPage)) << Log();
  EXPECT_TRUE(CSciterHost::Instance().IsDocumentOpen());
  EXPECT_EQ(Shown("estado"), "nada");
  // UTF-8 reaches the page and its elements as it was sent.
  EXPECT_TRUE(CSciterHost::Instance().SendMessage("rude:message", R"({"texto": "Ol\u00e1 A\u00e7\u00e3o"})"));
  EXPECT_EQ(Shown("estado"), "Olá Ação");
  // An event the page does not take runs its function all the same.
  EXPECT_TRUE(CSciterHost::Instance().SendMessage("rude:close", ""));
  EXPECT_EQ(Shown("estado"), "Olá Ação");
  // A page without htmluiReceive: the call fails, quietly.
  ASSERT_TRUE(Open("vazio.html", "<html><body><p id='x'>x</p></body></html>"));
  EXPECT_FALSE(CSciterHost::Instance().SendMessage("rude:message", "{}"));
  // Closing loads the host's empty page: no document is drawn or given input.
  EXPECT_TRUE(CSciterHost::Instance().LoadEmptyPage()) << Log();
  EXPECT_FALSE(CSciterHost::Instance().IsDocumentOpen());
}

TEST_F(ScriptPageEngineOnHost, AClickRunsTheHandlerOfTheControlUnderItOnce) {
  struct Case {
    const char* name;
    int pressX, pressY, releaseX, releaseY;
    std::vector<std::string> payloads;  // the requests the game gets
    const char* shown;                  // the status line after the click
  };
  const Case cases[] = {
      {"a button", 40, 20, 40, 20, {R"({"botao":"a"})"}, "nada a=true"},
      {"a text inside a control finds the control's handler", 130, 20, 131, 21, {R"({"botao":"b"})"}, "nada b=true"},
      {"the page's empty ground runs nothing", 180, 100, 180, 100, {}, "nada"},
      {"pressed on one control, released on the other: no click", 40, 20, 130, 20, {}, "nada"},
      {"outside the surface: the page hears nothing", -20, 20, -20, 20, {}, "nada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("painel/index.html", kControlsPage)) << Log();
    requests_.clear();
    ClickSurface(c.pressX, c.pressY, c.releaseX, c.releaseY);
    std::vector<std::string> payloads;
    for (const auto& [name, payload] : requests_) {
      EXPECT_EQ(name, "pagina.pedido");
      payloads.push_back(payload);
    }
    EXPECT_EQ(payloads, c.payloads);
    EXPECT_EQ(Shown("estado"), c.shown);
  }
}

TEST_F(ScriptPageEngineOnHost, TheGamesAnswerInsideTheRequestChangesThePageAndMayCloseIt) {
  ASSERT_TRUE(Open("painel/index.html", kControlsPage)) << Log();
  // The window script answers while the page's handler still runs.
  answer_ = [](const std::string&, const std::string&) {
    return CSciterHost::Instance().SendMessage("rude:message", R"({"texto": "atendido"})");
  };
  ClickSurface(40, 20, 40, 20);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(Shown("estado"), "atendido a=true") << Log();
  // The answer closes the page from inside its own handler: the page goes
  // once the handler has returned, and nothing is left open.
  answer_ = [](const std::string&, const std::string&) { return CSciterHost::Instance().LoadEmptyPage(); };
  ClickSurface(40, 20, 40, 20);
  EXPECT_EQ(requests_.size(), 2u);
  EXPECT_FALSE(CSciterHost::Instance().IsDocumentOpen());
  CSciterHost::Instance().Render();
  EXPECT_EQ(Shown("estado"), "") << "the empty page shows";
}

TEST_F(ScriptPageEngineOnHost, TheForwardedKeysAndWheelReachThePage) {
  const char* page = R"html(<html><head><style>
#campo { position: absolute; left: 10px; top: 10px; width: 120px; height: 20px; }
#lista { position: absolute; left: 10px; top: 50px; width: 120px; height: 40px; overflow: auto; }
#alto { width: 100px; height: 400px; }
</style></head><body><input id="campo" type="text"/>
<div id="lista"><div id="alto"></div></div>
<script type="text/lua">
function htmluiReceive() htmluiRequest("valor", {v = page.attr("campo", "value")}) end
</script></body></html>)html";
  ASSERT_TRUE(Open("campo.html", page)) << Log();
  // Typed into the field a click focused, Backspace taking a letter back.
  ClickSurface(30, 20, 30, 20);
  for (const char c : std::string("ok")) Send(platform::WM_CHAR, static_cast<uintptr_t>(c), 0, 0);
  Send(platform::WM_KEYDOWN, 0x08, 0, 0);
  Send(platform::WM_KEYUP, 0x08, 0, 0);
  Send(platform::WM_CHAR, 'i', 0, 0);
  requests_.clear();
  EXPECT_TRUE(CSciterHost::Instance().SendMessage("rude:message", "{}"));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].second, R"({"v":"oi"})");
  // A notch of the wheel towards the player over the list scrolls it down.
  int originX = 0, originY = 0;
  gl_->Window().ScreenPosition(originX, originY);
  const uintptr_t towards = static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16;
  Send(platform::WM_MOUSEWHEEL, towards, originX + kSurfaceX + 40, originY + kSurfaceY + 70);
  CSciterHost::Instance().Render();
  EXPECT_GT(engine_.Page()->Document()->Body().FindById("lista")->Box().scrollY, 0.0f);
}

TEST_F(ScriptPageEngineOnHost, BrokenPagesAndScriptsAreLoggedAndTheClientGoesOn) {
  struct Case {
    const char* name;
    const char* page;
    bool opens;
    const char* logged;
  };
  const Case cases[] = {
      {"markup that is not closed keeps what could be read; the line is the page's",
       "<html>\n<body>\n<script type='text/lua'>\nx = 1\n</script>\n<div><p id='x'>x</body>", true,
       "[Sciter] quebrada.html: page: markup error at line 6: Start-end tags mismatch"},
      {"a page with no body is refused", "<html><head><title>t</title></head></html>", false,
       "[Sciter] quebrada.html: page: no body could be read"},
      {"a script that does not compile", "<html><body><script type='text/lua'>function (</script></body></html>",
       true, "[Sciter] quebrada.html: page script error: quebrada.html script 1:1:"},
      {"a script of another language is named and left out",
       "<html><body><script>document.title = 1;</script></body></html>", true,
       "is not Lua (type \"\") and does not run"},
      {"a handler that fails", "<html><body><script type='text/lua'>function htmluiReceive() error('boom') end"
       "</script></body></html>", true, "[Sciter] quebrada.html: htmluiReceive error: quebrada.html script 1:1: boom"},
      {"a handler that never ends is stopped",
       "<html><body><script type='text/lua'>function htmluiReceive() while true do end end</script></body></html>",
       true, "[SFLuaWindow] Stopped a script that ran past 50000000 instructions"},
      {"a handler that spends its time in the string library is stopped by name",
       "<html><body><script type='text/lua'>function htmluiReceive() local big = string.rep('x', 1 << 24) "
       "for i = 1, 3000 do local s = big:upper() end end</script></body></html>",
       true, "htmluiReceive error: quebrada.html script 1:1: script stopped: string.upper ran past 50000000 instructions"},
      {"a click handler that fails",
       "<html><body><div id='d' style='width:50px;height:50px' onclick='nil_call()'></div></body></html>", true,
       "[Sciter] quebrada.html: onclick handler error: quebrada.html onclick of #d:1: attempt to call"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto started = std::chrono::steady_clock::now();
    const bool opened = Open("quebrada.html", c.page);
    EXPECT_EQ(opened, c.opens) << Log();
    if (!opened) {
      EXPECT_EQ(Text(CSciterHost::Instance().GetLastErrorText()),
                "htmlui.open fallo: Sciter no pudo cargar el documento.");
    }
    CSciterHost::Instance().SendMessage("rude:message", "{}");
    ClickSurface(5, 5, 5, 5);
    EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  }
  // A page and a game that answer each other without end: the calls stop
  // at a bounded depth with a log line.
  const char* echo = "<html><body><script type='text/lua'>"
                     "function htmluiReceive() htmluiRequest('eco', {}) end</script></body></html>";
  ASSERT_TRUE(Open("eco.html", echo));
  answer_ = [](const std::string&, const std::string&) {
    return CSciterHost::Instance().SendMessage("rude:message", "{}");
  };
  requests_.clear();
  CSciterHost::Instance().SendMessage("rude:message", "{}");
  EXPECT_EQ(requests_.size(), 24u);
  EXPECT_NE(Log().find("[Sciter] eco.html: htmluiReceive refused: the page and the game call each other 24 deep"),
            std::string::npos)
      << Log();
  answer_ = nullptr;
  // The engine still opens and runs a good page afterwards.
  ASSERT_TRUE(Open("painel/index.html", kControlsPage));
  ClickSurface(40, 20, 40, 20);
  EXPECT_EQ(Shown("estado"), "nada a=true");
}

TEST_F(ScriptPageEngineOnHost, TheHostsBuiltInPagesReadWithoutComplaintAndTheExperimentalOneAnswersItsButton) {
  CSciterHost& host = CSciterHost::Instance();
  // A start-up document that is gone by the time the view exists: the host
  // falls back on its experimental page.
  host.Shutdown();
  folder_.WriteText("Data/Lua/html/inicio.html", "<html><body></body></html>");
  qx::client::data::ClearPathCache();
  ASSERT_TRUE(host.OpenDocument("inicio.html"));
  std::filesystem::remove(folder_.PathOf("Data/Lua/html/inicio.html"));
  qx::client::data::ClearPathCache();
  ASSERT_TRUE(host.Initialize(window_, kWidth, kHeight)) << Text(host.GetLastErrorText());
  EXPECT_FALSE(host.IsDocumentOpen());
  ASSERT_NE(engine_.Page(), nullptr);
  EXPECT_EQ(Shown("status"), "Esperando interaccion...");
  // The host gives the page no input; the engine's own mouse presses its button.
  engine_.Page()->Context().Update();
  const qx::rml::LayoutBox& button = engine_.Page()->Document()->Body().FindById("hello-button")->Box();
  qx::html::SciterWindowlessMessage mouse;
  mouse.kind = qx::html::SciterMessageKind::kMouse;
  mouse.wordCount = 5;
  for (const int event : {qx::html::kSciterMouseDown, qx::html::kSciterMouseUp}) {
    mouse.words = {event, qx::html::kSciterButtonLeft, 0, static_cast<int64_t>(button.x + button.width / 2),
                   static_cast<int64_t>(button.y + button.height / 2)};
    EXPECT_TRUE(engine_.SciterProcX(window_, mouse));
  }
  EXPECT_EQ(Shown("status"), "Click recibido desde Sciter.JS");
  // The empty page that closes a document reads as cleanly.
  EXPECT_TRUE(host.LoadEmptyPage());
  EXPECT_EQ(Log().find("page: "), std::string::npos) << "the built-in pages give no warnings\n" << Log();
}

TEST_F(ScriptPageEngineOnHost, ThePageIsPaintedIntoTheHostsTextureAndDrawnAtTheWindowsPlace) {
  const char* page = R"html(<html><head><style>
#bloco { position: absolute; left: 5%; top: 25%; width: 50px; height: 30px; background-color: #ff0000; }
</style></head><body><div id="bloco"></div></body></html>)html";
  ASSERT_TRUE(Open("bloco.html", page)) << Log();
  qx::test::UseWindowPixelProjection(kWidth, kHeight);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  CSciterHost::Instance().Render();
  EXPECT_EQ(platform::CurrentGLContext(), gameContext_);
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // x, y from the window's top left.
  auto pixel = [&](int x, int y) {
    const size_t at = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    return std::vector<int>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  const std::vector<int> red = {255, 0, 0}, blue = {0, 0, 255};
  // The block, placed in shares of the surface (10, 30 of 200 x 120), the
  // surface's top left moved to the window's place; the page's transparent
  // ground shows the game under it.
  EXPECT_EQ(pixel(kSurfaceX + 11, kSurfaceY + 31), red);
  EXPECT_EQ(pixel(kSurfaceX + 58, kSurfaceY + 58), red);
  EXPECT_EQ(pixel(kSurfaceX + 35, kSurfaceY + 45), red);
  EXPECT_EQ(pixel(kSurfaceX + 8, kSurfaceY + 45), blue);
  EXPECT_EQ(pixel(kSurfaceX + 62, kSurfaceY + 45), blue);
  EXPECT_EQ(pixel(kSurfaceX + 35, kSurfaceY + 28), blue);
  EXPECT_EQ(pixel(kSurfaceX + 35, kSurfaceY + 62), blue);
  EXPECT_EQ(pixel(kSurfaceX + 150, kSurfaceY + 100), blue);
}

}  // namespace script_page_engine_test
