// The host of the script HTML windows' engine: it loads the engine library
// once, runs one windowless view that draws with OpenGL into a texture of a
// dedicated context sharing the game's, opens the documents scripts name
// under Data/Lua/html, carries events to the page and its requests back, and
// forwards the main window's input. Without an engine the host stays
// uninitialised and says why in GetLastErrorText.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "html/SciterEngine.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::html {

class CSciterHost {
 public:
  // Receives the page's htmluiRequest calls (name, JSON payload); its result
  // goes back to the page.
  using RequestHandler = std::function<bool(const std::string& name, const std::string& payload)>;

  // The longest game path a document may resolve to, in characters, and the
  // room ResolveHtmlPath gives the whole path by default.
  static constexpr size_t kMaxDocumentGamePath = 260;
  static constexpr size_t kResolvedPathCapacity = 4096;

  static CSciterHost& Instance();
  ~CSciterHost();
  CSciterHost(const CSciterHost&) = delete;
  CSciterHost& operator=(const CSciterHost&) = delete;

  // Starts the engine on the main window at its client size; true at once
  // when started. A failure keeps its reason in GetLastErrorText, writes it
  // to the client log and leaves the host uninitialised.
  bool Initialize(qx::client::platform::NativeWindow* window, int width, int height);
  // Opens the document of a path relative to Data/Lua/html; before the view
  // exists an existing document is only remembered for Initialize.
  bool OpenDocument(const std::string& path);
  // Replaces the document by the empty transparent page.
  bool LoadEmptyPage();
  // Calls the page's htmluiReceive with the event name and the payload
  // parsed as JSON (empty: "{}"); false for a payload that is not JSON.
  bool SendMessage(std::string_view name, std::string_view payload);
  // Installs (or, with an empty function, clears) the request handler.
  void SetRequestHandler(RequestHandler handler);
  bool IsDocumentOpen() const { return documentOpen_; }
  // Places and sizes the surface in 640 x 480 units.
  void SetViewRect(int x, int y, int width, int height);
  // Repaints the surface and draws it over the game (an open document only).
  void Render();
  // Sizes the surface (at least 1 x 1) and puts it at the window's corner;
  // true when the engine took the size.
  bool Resize(int width, int height);
  // Resize, only when the view exists and both sizes are positive.
  void ResizeIfReady(int width, int height);
  // The engine's clock; called every frame.
  void Heartbeat();
  // Forwards a main-window message to the view; always false, so the game
  // handles every message as well.
  bool HandleWindowMessage(qx::client::platform::NativeWindow* window, unsigned message, uintptr_t wParam,
                           intptr_t lParam);
  // Destroys the view, the render target and the dedicated context; the
  // library stays loaded.
  void Shutdown();
  const std::u16string& GetLastErrorText() const { return lastError_; }

  // The disk path of a document path relative to Data/Lua/html: refused for
  // an empty path, a leading separator, a colon, any of * ? " < > |, a NUL,
  // an empty, "." or ".." segment; "\index.html" appended unless the path
  // ends in .html or .htm; refused when the game path reaches 260
  // characters, the whole path does not fit in `capacity`, or the file the
  // case-insensitive lookup finds lies outside Data/Lua/html.
  static bool ResolveHtmlPath(std::string_view path, std::u16string& resolved,
                              size_t capacity = kResolvedPathCapacity);

  // ---- Read-outs of the surface ------------------------------------------
  bool IsInitialized() const { return initialized_; }
  bool HasView() const { return view_ != nullptr; }
  int SurfaceX() const { return surfaceX_; }
  int SurfaceY() const { return surfaceY_; }
  int SurfaceWidth() const { return surfaceWidth_; }
  int SurfaceHeight() const { return surfaceHeight_; }
  unsigned Texture() const { return texture_; }

 private:
  CSciterHost() = default;

  bool Start(qx::client::platform::NativeWindow* window, int width, int height);
  bool CreateView(qx::client::platform::NativeWindow* window, int width, int height);
  bool CreateDedicatedContext();
  bool LoadBuiltInPage(std::string_view html, const char16_t* baseUrl);
  bool LoadExternalPage();
  bool SendWindowless(const SciterWindowlessMessage& message);
  bool SendInDedicatedContext(const SciterWindowlessMessage& message);
  void DestroyDedicatedContext();
  bool Paint();
  bool EnsureRenderTarget();
  void DeleteRenderTarget();
  void Draw();
  void HandleMouse(unsigned message, uintptr_t wParam, intptr_t lParam);
  void SendMouse(int event, int buttons, int modifiers, int x, int y);
  bool HandlePageRequest(unsigned argc, const SciterValue* argv, SciterValue* result);
  // Keeps the message (at most 511 characters) as the last error; false.
  bool Fail(std::u16string_view message);
  static void WriteDebugOutput(void* param, const char16_t* text, size_t length);
  static unsigned HandleNotification(void* notification, void* param);

  qx::client::platform::NativeWindow* ownerWindow_ = nullptr;
  SciterViewHandle view_ = nullptr;
  // The dedicated context and the drawable it is made current on.
  void* glContext_ = nullptr;
  qx::client::platform::NativeWindow* glDrawable_ = nullptr;
  RequestHandler requestHandler_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  int surfaceX_ = 0, surfaceY_ = 0;
  int lastMouseX_ = 0, lastMouseY_ = 0;
  std::string pendingDocument_;
  int lastMouseButtons_ = 0;
  uint32_t lastMoveTick_ = 0;
  bool mouseTracking_ = false;
  bool documentOpen_ = false;
  bool initialized_ = false;
  std::u16string lastError_;
};

}  // namespace qx::html
