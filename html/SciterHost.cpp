/*
 * Drives one windowless engine view from startup to shutdown. Initialize runs Start, which loads
 * the library, builds the view over a dedicated GL context and then loads a first page. Messages
 * to the view pass through SendWindowless; creating, sizing and destroying it also need the
 * dedicated context current. view_ decides whether OpenDocument loads at once or only remembers
 * the path. Events go to the page through SendMessage, and the page's calls come back through
 * HandlePageRequest to the installed handler.
 */
#include "html/SciterHost.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "app/ClientClock.h"
#include "app/DebugConsole.h"
#include "graphics/MainContextHandles.h"
#include "html/SciterContextScope.h"
#include "html/SciterLibrary.h"
#include "html/SciterPages.h"
#include "html/SciterText.h"
#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlGLContext.h"

namespace qx::html {

namespace platform = qx::client::platform;

namespace {

constexpr size_t kSciterLastErrorLength = 511;
constexpr size_t kSciterDebugLineLength = 1023;
constexpr int64_t kSciterDotsPerInch = 96;

// Handed to the engine as a plain function pointer in the create message, so it can carry no
// state.
void* ResolveSciterGlEntryPoint(const char* name) {
  if (name == nullptr) return nullptr;
  return platform::GetGLProcAddress(name);
}

// Words beyond the array's six are dropped, and unused ones stay zero: {800, 600} gives wordCount
// 2.
SciterWindowlessMessage SciterMessage(SciterMessageKind kind, std::initializer_list<int64_t> words) {
  SciterWindowlessMessage message;
  message.kind = kind;
  for (const int64_t word : words) {
    if (message.wordCount == static_cast<int>(message.words.size())) break;
    message.words[static_cast<size_t>(message.wordCount++)] = word;
  }
  return message;
}

// An engine value cleared when it goes out of scope.
class ScopedSciterValue {
 public:
  // The value is initialised before its first use and cleared on each way out of the scope, early
  // returns included. Copying is deleted because two owners would clear the same handle.
  explicit ScopedSciterValue(ISciterEngine& api) : api_(api) { api_.ValueInit(&value_); }
  ~ScopedSciterValue() { api_.ValueClear(&value_); }
  ScopedSciterValue(const ScopedSciterValue&) = delete;
  ScopedSciterValue& operator=(const ScopedSciterValue&) = delete;
  SciterValue* Get() { return &value_; }

 private:
  ISciterEngine& api_;
  SciterValue value_;
};

// An absolute path of a game path inside the game folder; empty when the
// file does not exist.
std::u16string SciterExistingGameFile(const std::string& gamePath) {
  std::string disk;
  if (!qx::client::data::ResolveGamePath(gamePath, disk)) return {};
  // With the error code given, a failed disk query does not throw but ends in an empty result, the
  // same as a missing file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(disk, error)) return {};
  const std::filesystem::path absolute = std::filesystem::absolute(disk, error);
  if (error) return {};
  return SciterWideFromNarrow(absolute.string());
}

}  // namespace

CSciterHost& CSciterHost::Instance() {
  // Built on the first call; its destructor runs Shutdown at program exit.
  static CSciterHost host;
  return host;
}

CSciterHost::~CSciterHost() { Shutdown(); }

bool CSciterHost::Fail(std::u16string_view message) {
  lastError_.assign(message.substr(0, kSciterLastErrorLength));
  return false;
}

bool CSciterHost::Initialize(platform::NativeWindowHandle window, int width, int height) {
  // Once started, a further call changes nothing, even with another window or size.
  if (initialized_) return true;
  if (Start(window, width, height)) return true;
  // CreateView undoes its own early failures, but a refused size or first page leaves the view and
  // context standing, so they are taken down here. That also drops the pending document, whereas a
  // failure before the view exists keeps it for the next Initialize.
  if (view_ != nullptr || glContext_ != nullptr) {
    const std::u16string reason = lastError_;
    Shutdown();
    lastError_ = reason;
  }
  ::ClientLogWrite("[Sciter] %s\r\n", SciterUtf8FromWide(lastError_).c_str());
  return false;
}

bool CSciterHost::Start(platform::NativeWindowHandle window, int width, int height) {
  ownerWindow_ = window;
  if (LoadSciterLibrary() == nullptr) return Fail(u"No se pudo cargar sciter.dll x86.");
  ISciterEngine* api = GetSciterApi();
  if (api == nullptr) return Fail(u"Sciter version mismatch, quiting");
  // There is no view yet: the null view makes the log receiver and the script option global, and
  // both are in place before the view is created.
  api->SciterSetupDebugOutput(nullptr, this, &CSciterHost::WriteDebugOutput);
  api->SciterSetOption(nullptr, kSciterOptionScriptFeatures, 4);
  if (!CreateView(window, width, height)) return false;
  api->SciterSetOption(view_, kSciterOptionDebugMode, 0);
  // view_ is set by now, so OpenDocument loads the path instead of remembering it again. The path
  // is moved out first, so it is tried only once. Should it fail, the external pages and then the
  // built-in one are tried; Start fails only when all three do.
  if (!pendingDocument_.empty()) {
    const std::string pending = std::move(pendingDocument_);
    pendingDocument_.clear();
    if (!OpenDocument(pending) && !LoadExternalPage() &&
        !LoadBuiltInPage(SciterExperimentalPage(), kSciterExperimentalPageBase)) {
      return Fail(u"No se pudo cargar el documento HTML experimental de Sciter.");
    }
  } else {
    if (!LoadBuiltInPage(SciterEmptyPage(), kSciterEmptyPageBase))
      return Fail(u"htmlui.close fallo: Sciter no pudo cargar el documento vacio.");
    // The empty page does not count as an open document: HandleWindowMessage forwards nothing
    // until OpenDocument succeeds.
    documentOpen_ = false;
  }
  // Set last, so window messages arriving during startup are not forwarded to a half-built view.
  initialized_ = true;
  return true;
}

bool CSciterHost::LoadExternalPage() {
  ISciterEngine* api = GetSciterApi();
  // The first page that loads wins. A missing file is passed over silently; one the engine refuses
  // leaves its message in lastError_ and the search goes on. The engine table must be present,
  // which Start has checked.
  for (const char* page : kSciterExternalPages) {
    const std::u16string path = SciterExistingGameFile(page);
    if (path.empty()) continue;
    if (api->SciterLoadFile(view_, path)) return true;
    Fail(u"No se pudo cargar documento externo de Sciter.");
  }
  return false;
}

bool CSciterHost::LoadBuiltInPage(std::string_view html, const char16_t* baseUrl) {
  ISciterEngine* api = GetSciterApi();
  if (api == nullptr || view_ == nullptr) return false;
  return api->SciterLoadHtml(view_, reinterpret_cast<const uint8_t*>(html.data()), html.size(), baseUrl);
}

bool CSciterHost::CreateView(platform::NativeWindowHandle window, int width, int height) {
  if (window == nullptr) return Fail(u"No se pudo crear Sciter Lite: HWND principal invalido.");
  // The window's handle is the view's identity. It must be set before the create message, since
  // SendWindowless refuses a null view; the failures below reset it.
  view_ = window;
  if (glContext_ == nullptr && !CreateDedicatedContext()) {
    view_ = nullptr;
    return false;
  }
  SciterWindowlessMessage create = SciterMessage(SciterMessageKind::kCreate, {1});
  create.resolver = &ResolveSciterGlEntryPoint;
  bool created = false;
  {
    // The engine sets up its drawing backend during the create message, so the dedicated context
    // must be current for it. The block ends before the failure path below, so the former context
    // is back before the dedicated one is deleted.
    const SciterContextScope scope(glDrawable_, glContext_);
    if (!scope.Active()) {
      DestroyDedicatedContext();
      view_ = nullptr;
      return Fail(u"No se pudo activar el contexto OpenGL dedicado para Sciter.");
    }
    created = SendWindowless(create);
  }
  if (!created) {
    DestroyDedicatedContext();
    view_ = nullptr;
    return Fail(u"No se pudo crear backend OpenGL de Sciter Lite.");
  }
  SendInDedicatedContext(SciterMessage(SciterMessageKind::kResolution, {kSciterDotsPerInch}));
  GetSciterApi()->SciterSetCallback(view_, &CSciterHost::HandleNotification, this);
  // A refused size returns false with the view and context still in place; Initialize then shuts
  // them down.
  return Resize(width, height);
}

bool CSciterHost::CreateDedicatedContext() {
  auto drawable = static_cast<platform::NativeWindowHandle>(qx::client::graphics::MainDeviceContext());
  void* game = qx::client::graphics::MainGLContext();
  if (drawable == nullptr || game == nullptr)
    return Fail(u"No se pudo crear contexto OpenGL de Sciter: contexto del juego no disponible.");
  void* context = nullptr;
  {
    // The new context is created while the game's is current; leaving the block makes current
    // again whatever was current before.
    const SciterContextScope gameScope(drawable, game);
    if (!gameScope.Active()) return Fail(u"No se pudo activar el contexto OpenGL del juego antes de crear Sciter.");
    std::string error;
    platform::GLContextRequest request;
    request.versioned = true;
    request.major = 3;
    request.minor = 3;
    request.compatibilityProfile = true;
    context = platform::CreateSharedGLContext(drawable, request, error);
    // The temporary scope ends with the condition, so the game's context is current again before
    // the tested one is deleted.
    if (context != nullptr && !SciterContextScope(drawable, context).Answers()) {
      // Made, but drawing nothing: the plain context takes its place.
      platform::DeleteGLContext(context);
      context = nullptr;
    }
    // Reached both when the versioned context was refused and when it did not answer.
    if (context == nullptr) {
      request.versioned = false;
      context = platform::CreateSharedGLContext(drawable, request, error);
    }
  }
  if (context == nullptr) return Fail(u"No se pudo crear contexto OpenGL dedicado para Sciter.");
  // Stored only on success, so the context and its drawable are either both set or both null.
  glContext_ = context;
  glDrawable_ = drawable;
  return true;
}

void CSciterHost::DestroyDedicatedContext() {
  if (glContext_ == nullptr) return;
  // The context may still be current on this thread; it is released first so that it is not
  // deleted while in use.
  if (platform::CurrentGLContext() == glContext_) platform::ReleaseCurrentGLContext(glDrawable_);
  platform::DeleteGLContext(glContext_);
  glContext_ = nullptr;
  glDrawable_ = nullptr;
}

// Sends in whatever context is current; messages that need the engine's own go through
// SendInDedicatedContext.
bool CSciterHost::SendWindowless(const SciterWindowlessMessage& message) {
  ISciterEngine* api = GetSciterApi();
  if (api == nullptr || view_ == nullptr) return false;
  return api->SciterProcX(view_, message);
}

bool CSciterHost::SendInDedicatedContext(const SciterWindowlessMessage& message) {
  // The former context returns once the message is handled, so the game goes on drawing in its
  // own. When the switch is refused the message is not sent at all.
  const SciterContextScope scope(glDrawable_, glContext_);
  if (!scope.Active()) return false;
  return SendWindowless(message);
}

bool CSciterHost::Resize(int width, int height) {
  // Zero and negative sizes become 1: Resize(0, 600) offers the engine 1 x 600. The corner is
  // reset before the size comparison, so a call with an unchanged size still moves the surface
  // back to 0, 0.
  width = std::max(width, 1);
  height = std::max(height, 1);
  surfaceX_ = 0;
  surfaceY_ = 0;
  if (width == surfaceWidth_ && height == surfaceHeight_) return true;
  bool accepted = false;
  {
    const SciterContextScope scope(glDrawable_, glContext_);
    if (!scope.Active()) return Fail(u"No se pudo activar el contexto OpenGL dedicado para redimensionar Sciter.");
    accepted = SendWindowless(SciterMessage(SciterMessageKind::kSize, {width, height}));
  }
  // The size is kept only once the engine took it, so a refused size is
  // offered again by the next call instead of being taken as current.
  if (!accepted) return Fail(u"No se pudo redimensionar surface de Sciter Lite.");
  surfaceWidth_ = width;
  surfaceHeight_ = height;
  return true;
}

void CSciterHost::ResizeIfReady(int width, int height) {
  // Resize would turn a zero size into a surface one pixel wide or high; here such a size leaves
  // the surface as it is.
  if (view_ == nullptr || width <= 0 || height <= 0) return;
  Resize(width, height);
}

void CSciterHost::Heartbeat() {
  if (view_ == nullptr) return;
  SendWindowless(SciterMessage(SciterMessageKind::kHeartbeat, {qx::client::GetClientTickCount()}));
}

bool CSciterHost::OpenDocument(const std::string& path) {
  std::u16string resolved;
  // Path and file are checked before the view, so a bad path fails at once even when the engine
  // has not started.
  if (!ResolveHtmlPath(path, resolved))
    return Fail(u"htmlui.open fallo: ruta invalida. Use rutas relativas dentro de Data\\Lua\\html.");
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(SciterUtf8FromWide(resolved)), error))
    return Fail(u"htmlui.open fallo: el documento no existe en Data\\Lua\\html.");
  if (view_ == nullptr) {
    // Keeps the path as given, not the resolved one, because Start passes it through OpenDocument
    // again. A later call replaces an earlier path.
    pendingDocument_ = path;
    return true;
  }
  ISciterEngine* api = GetSciterApi();
  if (api == nullptr || !api->SciterLoadFile(view_, resolved))
    return Fail(u"htmlui.open fallo: Sciter no pudo cargar el documento.");
  ScopedSciterValue function(*api);
  // Capturing this is sound because the only host is the static one in Instance, which cannot be
  // copied or moved.
  api->ValueNativeFunctorSet(function.Get(), [this](unsigned argc, const SciterValue* argv, SciterValue* result) {
    HandlePageRequest(argc, argv, result);
  });
  api->SciterSetVariable(view_, "htmluiRequest", function.Get());
  documentOpen_ = true;
  return true;
}

bool CSciterHost::LoadEmptyPage() {
  if (view_ == nullptr) return false;
  if (!LoadBuiltInPage(SciterEmptyPage(), kSciterEmptyPageBase))
    return Fail(u"htmlui.close fallo: Sciter no pudo cargar el documento vacio.");
  // Reached only after the load succeeded; on a failure the flag keeps its former state.
  documentOpen_ = false;
  return true;
}

bool CSciterHost::SendMessage(std::string_view name, std::string_view payload) {
  ISciterEngine* api = GetSciterApi();
  if (view_ == nullptr || api == nullptr || name.empty()) return false;
  if (payload.empty()) payload = "{}";
  ScopedSciterValue eventName(*api);
  ScopedSciterValue eventPayload(*api);
  ScopedSciterValue result(*api);
  api->ValueStringDataSet(eventName.Get(), SciterWideFromNarrow(name));
  const std::u16string payloadText = SciterWideFromNarrow(payload);
  // The result counts unparsed characters, so valid JSON followed by stray text is refused too.
  // The scoped values are cleared on this return as well.
  if (api->ValueFromString(eventPayload.Get(), payloadText, kSciterConvertJson) != 0)
    return Fail(u"htmlui event fallo: payload JSON invalido.");
  // These are plain copies of the handles; ownership stays with the scoped values, which are
  // cleared after the call.
  const SciterValue arguments[2] = {*eventName.Get(), *eventPayload.Get()};
  return api->SciterCall(view_, "htmluiReceive", 2, arguments, result.Get());
}

// Shutdown leaves the handler in place, so it still serves after a new Initialize.
void CSciterHost::SetRequestHandler(RequestHandler handler) { requestHandler_ = std::move(handler); }

bool CSciterHost::HandlePageRequest(unsigned argc, const SciterValue* argv, SciterValue* result) {
  ISciterEngine* api = GetSciterApi();
  if (api == nullptr) return false;
  std::string name;
  std::u16string text;
  // A missing or non-string first argument leaves the name empty, and the handler is still called
  // with it.
  if (argc >= 1 && api->ValueStringData(&argv[0], text)) name = SciterUtf8FromWide(text);
  std::string payload;
  if (argc >= 2) {
    // ValueToString replaces a value in place, so the conversion works on a copy and leaves the
    // page's argument untouched.
    ScopedSciterValue json(*api);
    api->ValueCopy(json.Get(), &argv[1]);
    api->ValueToString(json.Get(), kSciterConvertJson);
    text.clear();
    if (api->ValueStringData(json.Get(), text)) payload = SciterUtf8FromWide(text);
  }
  if (payload.empty()) payload = "{}";
  bool answer = false;
  if (requestHandler_) {
    // The page's call comes through the engine: nothing may unwind into it.
    try {
      answer = requestHandler_(name, payload);
    } catch (...) {
      ::ClientLogWrite("[Sciter] htmluiRequest %s failed\r\n", name.c_str());
      answer = false;
    }
  }
  // Without a handler, or after one that threw, the page receives false.
  if (result != nullptr) api->ValueIntDataSet(result, answer ? 1 : 0, kSciterValueBool);
  return answer;
}

void CSciterHost::WriteDebugOutput(void*, const char16_t* text, size_t length) {
  if (text == nullptr || length == 0) return;
  // A line of 2000 UTF-16 units is shown as its first 1023.
  const std::string line = SciterUtf8FromWide(std::u16string_view(text, std::min(length, kSciterDebugLineLength)));
  DebugConsoleWrite(GetDebugConsole(), 4, "[Sciter] %s\n", line.c_str());
}

unsigned CSciterHost::HandleNotification(void*, void*) { return 0; }

void CSciterHost::Shutdown() {
  // The order matters: the view goes while its context still exists, then the framebuffer and
  // texture, which live in that context, and the context last. A second call finds nothing left to
  // destroy.
  if (view_ != nullptr) {
    if (glContext_ != nullptr) {
      SendInDedicatedContext(SciterMessage(SciterMessageKind::kDestroy, {}));
    } else {
      SendWindowless(SciterMessage(SciterMessageKind::kDestroy, {}));
    }
    view_ = nullptr;
  }
  if (glContext_ != nullptr && (framebuffer_ != 0 || texture_ != 0)) {
    const SciterContextScope scope(glDrawable_, glContext_);
    if (scope.Active()) DeleteRenderTarget();
  }
  framebuffer_ = 0;
  texture_ = 0;
  DestroyDedicatedContext();
  // Were the old size kept, the next Initialize at the same size would return early from Resize
  // and the new view would never be told its size.
  surfaceWidth_ = surfaceHeight_ = 0;
  textureWidth_ = textureHeight_ = 0;
  surfaceX_ = surfaceY_ = 0;
  lastMouseX_ = lastMouseY_ = 0;
  lastMouseButtons_ = 0;
  lastMoveTick_ = 0;
  mouseTracking_ = false;
  pendingDocument_.clear();
  documentOpen_ = false;
  initialized_ = false;
  ownerWindow_ = nullptr;
}

}  // namespace qx::html
