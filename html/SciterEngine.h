// The script HTML engine as the Sciter host uses it: the engine library's
// function table as an interface of ours (version, options, windowless view
// messages, documents from files and from text, calls into the page, page
// variables and the values they carry). The client's own engine is
// script/ScriptPageEngine; a test drives a scripted one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qx::html {

// The view's identity: the main window's handle.
using SciterViewHandle = void*;

// An engine value. The engine owns what it holds; the host fills, reads and
// clears it only through the engine's value functions.
struct SciterValue {
  void* handle = nullptr;
};

// ValueToString / ValueFromString: a JSON literal.
inline constexpr unsigned kSciterConvertJson = 1;
// ValueIntDataSet: a bool.
inline constexpr unsigned kSciterValueBool = 2;
// SciterSetOption: the script runtime's features (global), debug mode (per view).
inline constexpr unsigned kSciterOptionScriptFeatures = 8;
inline constexpr unsigned kSciterOptionDebugMode = 10;

// The kinds of windowless messages, by their first word.
enum class SciterMessageKind : unsigned {
  kCreate = 0,
  kDestroy = 1,
  kSize = 2,
  kPaint = 3,
  kResolution = 4,
  kHeartbeat = 5,
  kMouse = 6,
  kKey = 7,
  kFocus = 8,
};

// The mouse message's events and buttons.
inline constexpr int kSciterMouseLeave = 1;
inline constexpr int kSciterMouseMove = 2;
inline constexpr int kSciterMouseUp = 3;
inline constexpr int kSciterMouseDown = 4;
inline constexpr int kSciterMouseDoubleClick = 5;
inline constexpr int kSciterMouseWheel = 6;
inline constexpr int kSciterButtonLeft = 1;
inline constexpr int kSciterButtonRight = 2;
inline constexpr int kSciterButtonMiddle = 4;
// The key message's events.
inline constexpr int kSciterKeyDown = 0;
inline constexpr int kSciterKeyUp = 1;
inline constexpr int kSciterKeyChar = 2;

// Resolves OpenGL entry points for the engine's drawing backend.
using SciterGlResolver = void* (*)(const char* name);

// One windowless message: its kind and the host's values after it, in order.
struct SciterWindowlessMessage {
  SciterMessageKind kind = SciterMessageKind::kHeartbeat;
  std::array<int64_t, 6> words{};
  int wordCount = 0;
  // The create message's entry-point resolver.
  SciterGlResolver resolver = nullptr;
};

// Receives one line of the engine's log (UTF-16, not terminated).
using SciterDebugOutput = void (*)(void* param, const char16_t* text, size_t length);
// Receives the engine's notifications; the result goes back to the engine.
using SciterNotificationHandler = unsigned (*)(void* notification, void* param);
// A function of ours that the page calls: its arguments and the value it gives back.
using SciterNativeFunction = std::function<void(unsigned argc, const SciterValue* argv, SciterValue* result)>;

class ISciterEngine {
 public:
  virtual ~ISciterEngine() = default;

  // Word 0 to 3 of the engine's version.
  virtual unsigned SciterVersion(unsigned word) = 0;
  // Installs the receiver of the engine's log lines (a null view: every view).
  virtual void SciterSetupDebugOutput(SciterViewHandle view, void* param, SciterDebugOutput output) = 0;
  // Sets an option globally (null view) or for the view; false when refused.
  virtual bool SciterSetOption(SciterViewHandle view, unsigned option, uintptr_t value) = 0;
  // Hands the view a windowless message; false when the engine refuses it.
  virtual bool SciterProcX(SciterViewHandle view, const SciterWindowlessMessage& message) = 0;
  // Installs the view's notification handler.
  virtual void SciterSetCallback(SciterViewHandle view, SciterNotificationHandler handler, void* param) = 0;
  // Loads the document of an absolute path into the view.
  virtual bool SciterLoadFile(SciterViewHandle view, const std::u16string& path) = 0;
  // Loads a document from UTF-8 text with the base URL its links resolve against.
  virtual bool SciterLoadHtml(SciterViewHandle view, const uint8_t* html, size_t length,
                              const std::u16string& baseUrl) = 0;
  // Calls the page's global function; false when the call failed.
  virtual bool SciterCall(SciterViewHandle view, const char* functionName, unsigned argc, const SciterValue* argv,
                          SciterValue* result) = 0;
  // Sets the page's global variable.
  virtual bool SciterSetVariable(SciterViewHandle view, const char* path, const SciterValue* value) = 0;

  // ---- Values ----------------------------------------------------------------
  // Makes the value undefined (the start of every value).
  virtual void ValueInit(SciterValue* value) = 0;
  // Releases what the value holds and makes it undefined.
  virtual void ValueClear(SciterValue* value) = 0;
  // Makes the destination a copy of the source.
  virtual void ValueCopy(SciterValue* destination, const SciterValue* source) = 0;
  // The value's text; false when it holds no string.
  virtual bool ValueStringData(const SciterValue* value, std::u16string& text) = 0;
  virtual void ValueStringDataSet(SciterValue* value, std::u16string_view text) = 0;
  virtual void ValueIntDataSet(SciterValue* value, int data, unsigned type) = 0;
  // Replaces the value by its text in the conversion.
  virtual void ValueToString(SciterValue* value, unsigned conversion) = 0;
  // Parses the text in the conversion into the value; the number of
  // characters left unparsed (0 when the whole text was read).
  virtual size_t ValueFromString(SciterValue* value, std::u16string_view text, unsigned conversion) = 0;
  // Makes the value a function the page can call.
  virtual void ValueNativeFunctorSet(SciterValue* value, SciterNativeFunction function) = 0;
};

}  // namespace qx::html
