/*
 * Serves the host's view messages, page loads, calls and values with one current
 * ScriptPageDocument. The create message has to come first: loads, calls and variables are refused
 * unless they name the view it stored. Host values are Value objects behind a handle; PushValue
 * and TakeValue carry them into Lua and back, with tables travelling as JSON text. A page's
 * handler can make the host load another page, so depth_ counts the entry points still running,
 * and replaced pages wait in retired_ until it is zero again.
 */
#include "script/ScriptPageEngine.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "app/ClientClock.h"
#include "graphics/GL.h"
#include "html/RmlFonts.h"
#include "html/RmlHost.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlPainter.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "script/ScriptJsonText.h"

namespace qx::script {

namespace tc = qx::client::platform;

namespace {

// The version words the host checks.
constexpr unsigned kEngineVersion[4] = {6, 0, 4, 5};
// The largest page file read.
constexpr size_t kMaxPageBytes = size_t{8} << 20;
// How deep calls into the page may nest (the page asks the game, whose
// answer calls the page, which asks again…) before the next one is refused.
constexpr int kMaxNestedPageCalls = 24;

// The windowless key codes of the host back to the RML engine's keys.
struct PageKey {
  int code;
  int key;
};
// Holds the codes that need a pair each; PageKeyOf computes the ones that form runs.
constexpr PageKey kPageKeys[] = {
    {32, rml::kKeySpace},   {256, rml::kKeyEscape}, {257, rml::kKeyReturn}, {258, rml::kKeyTab},
    {259, rml::kKeyBack},   {261, rml::kKeyDelete}, {262, rml::kKeyRight},  {263, rml::kKeyLeft},
    {264, rml::kKeyDown},   {265, rml::kKeyUp},     {266, rml::kKeyPrior},  {267, rml::kKeyNext},
    {268, rml::kKeyHome},   {269, rml::kKeyEnd},
};

// Tries the table, then the runs, which rely on the RML key constants being consecutive: 293
// becomes kKeyF1 + 3. Key drops an event whose code ends up unknown.
int PageKeyOf(int code) {
  for (const PageKey& k : kPageKeys)
    if (k.code == code) return k.key;
  if (code >= '0' && code <= '9') return rml::kKey0 + (code - '0');
  if (code >= 'A' && code <= 'Z') return rml::kKeyA + (code - 'A');
  if (code >= 320 && code <= 329) return rml::kKeyNumpad0 + (code - 320);
  if (code >= 290 && code <= 313) return rml::kKeyF1 + (code - 290);
  return rml::kKeyUnknown;
}

// Either bit of a mask is enough to set its modifier: 0x41 gives shift (0x41 & 0x3 is 1) and ctrl
// (0x41 & 0xC0 is 0x40).
int PageModifiers(int64_t word) {
  int modifiers = 0;
  if ((word & 0x3) != 0) modifiers |= rml::kModShift;
  if ((word & 0xC0) != 0) modifiers |= rml::kModCtrl;
  if ((word & 0x300) != 0) modifiers |= rml::kModAlt;
  return modifiers;
}

// Bit 2 is tested before bit 4, so 6 gives button 1. A word with neither bit, zero included, gives
// button 0.
int PageButton(int64_t buttons) {
  if ((buttons & 2) != 0) return 1;
  if ((buttons & 4) != 0) return 2;
  return 0;
}

// The cast is unchecked, so a handle must be null or come from ValueInit. A null value and a null
// handle both give null, which leaves callers one test.
ScriptPageEngine::Value* At(const html::SciterValue* value) {
  return value != nullptr ? static_cast<ScriptPageEngine::Value*>(value->handle) : nullptr;
}

bool ParseJson(std::string_view text, Json::Value& out) {
  try {
    Json::CharReaderBuilder builder;
    // The text must be one JSON value and nothing more: "{} x" fails instead of yielding the empty
    // object.
    builder["failIfExtra"] = true;
    builder["allowComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
  } catch (const std::exception&) {
    // jsoncpp throws on some input, such as nesting beyond its stack limit; callers see that as an
    // ordinary parse failure.
    return false;
  }
}

// A JSON value as the page's Lua sees it: strings stay UTF-8, as the page's markup is.
void PushJson(lua_State* L, const Json::Value& value, int depth) {
  // Three slots cover a table, a key and the value being built at this level. Every path through
  // the function pushes exactly one value, nil included; the -2 and -3 indices below depend on
  // that.
  if (depth > kJsonToLuaDepth || !lua_checkstack(L, 3)) {
    lua_pushnil(L);
    return;
  }
  switch (value.type()) {
    case Json::booleanValue:
      lua_pushboolean(L, value.asBool() ? 1 : 0);
      return;
    case Json::intValue:
      lua_pushinteger(L, static_cast<lua_Integer>(value.asInt64()));
      return;
    case Json::uintValue:
      lua_pushinteger(L, static_cast<lua_Integer>(value.asUInt64()));
      return;
    case Json::realValue:
      lua_pushnumber(L, value.asDouble());
      return;
    case Json::stringValue: {
      const std::string text = value.asString();
      lua_pushlstring(L, text.data(), text.size());
      return;
    }
    case Json::arrayValue:
      lua_createtable(L, static_cast<int>(value.size()), 0);
      for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        PushJson(L, value[i], depth + 1);
        // JSON element 0 lands at Lua index 1. A null element leaves a hole: after [1,null,3],
        // t[2] is nil.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
      }
      return;
    case Json::objectValue:
      lua_createtable(L, 0, static_cast<int>(value.size()));
      for (const std::string& key : value.getMemberNames()) {
        lua_pushlstring(L, key.data(), key.size());
        PushJson(L, value[key], depth + 1);
        // Storing nil stores nothing, so a member that is null in the JSON is simply absent from
        // the Lua table.
        lua_rawset(L, -3);
      }
      return;
    default:
      lua_pushnil(L);
  }
}

// Pushes exactly one value whatever the kind, as SciterCall counts on. Functions, undefined values
// and JSON text that does not parse arrive as nil.
void PushValue(lua_State* L, const ScriptPageEngine::Value* value) {
  if (value == nullptr) {
    lua_pushnil(L);
    return;
  }
  switch (value->kind) {
    case ScriptPageEngine::Value::kBool:
      lua_pushboolean(L, value->number != 0);
      return;
    case ScriptPageEngine::Value::kInt:
      lua_pushinteger(L, value->number);
      return;
    case ScriptPageEngine::Value::kString:
      lua_pushlstring(L, value->text.data(), value->text.size());
      return;
    case ScriptPageEngine::Value::kJson: {
      Json::Value json;
      if (ParseJson(value->text, json))
        PushJson(L, json, 0);
      else
        lua_pushnil(L);
      return;
    }
    default:
      lua_pushnil(L);
  }
}

// A Lua value of the page as an engine value: strings as strings, the rest as JSON.
void TakeValue(lua_State* L, int index, ScriptPageEngine::Value& out) {
  // Sets only the kind and the field that kind uses, so out should be a fresh value, as CallGlobal
  // provides. Testing the exact type keeps the string "12" a string, while a number takes the JSON
  // branch and never becomes kInt.
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      out.kind = ScriptPageEngine::Value::kUndefined;
      return;
    case LUA_TBOOLEAN:
      out.kind = ScriptPageEngine::Value::kBool;
      out.number = lua_toboolean(L, index);
      return;
    case LUA_TSTRING: {
      size_t length = 0;
      const char* text = lua_tolstring(L, index, &length);
      out.kind = ScriptPageEngine::Value::kString;
      out.text.assign(text, length);
      return;
    }
    default:
      out.kind = ScriptPageEngine::Value::kJson;
      out.text = LuaToJsonText(L, index);
  }
}

std::string JsonQuoted(std::string_view text) {
  std::string out;
  WriteJsonString(out, text);
  return out;
}

bool ReadPageFile(const std::filesystem::path& path, std::string& out) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked before any byte is read, so an oversized file is never pulled into memory.
  // A file of exactly 8 MiB still passes, and an empty one gives empty text.
  if (error || size > kMaxPageBytes) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

// The page's name in log lines: its file, with its folder for an index page.
std::string PageName(const std::filesystem::path& path) {
  // For ui/shop/index.html the log shows shop/index.html, as the bare file name would be the same
  // for each index page; ui/shop.html shows as shop.html.
  if (path.filename() != "index.html") return path.filename().string();
  return (path.parent_path().filename() / path.filename()).generic_string();
}

// The page's path for its links: inside the game folder, the game path, so
// its sheets and pictures load as every game file does.
std::string PageLinkPath(const std::filesystem::path& path) {
  std::error_code error;
  // With /g as the current folder, /g/ui/a.html becomes ui/a.html. /x/a.html would become
  // ../x/a.html, and the leading ".." makes the function keep the path it was given.
  const std::filesystem::path relative = std::filesystem::relative(path, std::filesystem::current_path(error), error);
  if (error || relative.empty() || *relative.begin() == "..") return path.generic_string();
  return relative.generic_string();
}

}  // namespace

ScriptPageEngine::ScriptPageEngine() = default;

ScriptPageEngine::~ScriptPageEngine() = default;

ScriptPageEngine& ScriptPageEngine::Instance() {
  // Never destroyed: the host, a static too, may still talk to it at exit,
  // and no GL context is current then to free its drawing objects in.
  static ScriptPageEngine* const engine = new ScriptPageEngine();
  return *engine;
}

// Word 0 gives 6 and word 2 gives 4; a word past the table gives 0 instead of reading beyond it.
unsigned ScriptPageEngine::SciterVersion(unsigned word) { return word < 4 ? kEngineVersion[word] : 0; }

void ScriptPageEngine::SciterSetupDebugOutput(html::SciterViewHandle, void*, html::SciterDebugOutput) {
  // The engine writes its own lines to the client log.
}

bool ScriptPageEngine::SciterSetOption(html::SciterViewHandle, unsigned, uintptr_t) { return true; }

void ScriptPageEngine::SciterSetCallback(html::SciterViewHandle, html::SciterNotificationHandler, void*) {}

// Starts from nothing even when a view exists, so a second create drops the current page and its
// variables. view_ is set last: if drawing cannot start, it stays null and later messages and
// loads are refused.
bool ScriptPageEngine::CreateView(html::SciterViewHandle view) {
  DestroyView();
  auto batcher = std::make_unique<rml::RmlBatcher>();
  if (!batcher->Initialise()) {
    // glGetString returns null when no context is current, hence the fallback text in the log
    // line.
    const unsigned char* version = glGetString(GL_VERSION);
    ClientLogWrite("[Sciter] the page engine's drawing could not start on this OpenGL context (%s)\r\n",
                   version != nullptr ? reinterpret_cast<const char*>(version) : "it draws nothing");
    return false;
  }
  fonts_ = std::make_unique<rml::RmlFontEngine>();
  qxrml::LoadFonts(qxrml::kFontFolder, *fonts_);
  if (!fonts_->HasFace()) ClientLogWrite("[Sciter] no UI face in Data/Font: pages show no text\r\n");
  batcher_ = std::move(batcher);
  cache_ = std::make_unique<rml::RmlPaintCache>();
  view_ = view;
  return true;
}

// The pages go before the fonts, because each page was built with a reference to *fonts_.
void ScriptPageEngine::DestroyView() {
  page_.reset();
  retired_.clear();
  variables_.clear();
  cache_.reset();
  batcher_.reset();
  fonts_.reset();
  view_ = nullptr;
}

bool ScriptPageEngine::SciterProcX(html::SciterViewHandle view, const html::SciterWindowlessMessage& message) {
  using Kind = html::SciterMessageKind;
  // Create is handled ahead of the view check, since view_ is still null when it arrives.
  if (message.kind == Kind::kCreate) return CreateView(view);
  if (view_ == nullptr || view != view_) return false;
  ++depth_;
  switch (message.kind) {
    case Kind::kDestroy:
      // This case returns early and skips the decrement after the switch, so it lowers the count
      // itself.
      --depth_;
      DestroyView();
      return true;
    case Kind::kSize:
      // Keeps both sides at least 1, so a 0 by 0 message gives a 1 by 1 surface. The size is
      // stored even without a page, because LoadPage builds the next one with it.
      width_ = std::max<int>(1, static_cast<int>(message.words[0]));
      height_ = std::max<int>(1, static_cast<int>(message.words[1]));
      if (page_ != nullptr) page_->SetSize(width_, height_);
      break;
    case Kind::kPaint:
      Paint();
      break;
    case Kind::kHeartbeat:
      if (page_ != nullptr) page_->Context().Update();
      break;
    case Kind::kMouse:
      Mouse(message);
      break;
    case Kind::kKey:
      Key(message);
      break;
    case Kind::kFocus:
      if (message.words[0] == 0 && page_ != nullptr) page_->Context().ProcessMouseLeave();
      break;
    default:
      break;
  }
  // The count has to drop before the release, which does nothing while it is above zero.
  --depth_;
  ReleaseRetiredPages();
  return true;
}

// The painter lives for one frame, while the batcher and cache stay with the engine between
// frames. fonts_ needs no test of its own, as CreateView and DestroyView set and reset it together
// with batcher_.
void ScriptPageEngine::Paint() {
  if (page_ == nullptr || batcher_ == nullptr) return;
  batcher_->Begin(width_, height_);
  rml::RmlPainter painter(*batcher_, *fonts_, cache_.get());
  page_->Paint(painter);
  batcher_->End();
}

void ScriptPageEngine::Mouse(const html::SciterWindowlessMessage& message) {
  if (page_ == nullptr) return;
  // This reference outlasts a page change: if a click handler loads another page, the old one
  // moves to retired_ and is kept while SciterProcX holds depth_ up.
  rml::Context& context = page_->Context();
  // Input lands on the laid-out page, painted or not.
  context.Update();
  const int event = static_cast<int>(message.words[0]);
  const int modifiers = PageModifiers(message.words[2]);
  const int x = static_cast<int>(message.words[3]), y = static_cast<int>(message.words[4]);
  switch (event) {
    case html::kSciterMouseMove:
      context.ProcessMouseMove(x, y, modifiers);
      break;
    case html::kSciterMouseDown:
    case html::kSciterMouseDoubleClick:
      // Moving first makes the press land on the element at this message's position, even if no
      // move message came before it. A double click is passed on as a press like any other.
      context.ProcessMouseMove(x, y, modifiers);
      context.ProcessMouseButtonDown(PageButton(message.words[1]), modifiers);
      break;
    case html::kSciterMouseUp:
      context.ProcessMouseMove(x, y, modifiers);
      context.ProcessMouseButtonUp(PageButton(message.words[1]), modifiers);
      break;
    case html::kSciterMouseWheel:
      context.ProcessMouseMove(x, y, modifiers);
      // The sign is turned round and 120 units make one step: 120 becomes -1.0 and -240 becomes
      // 2.0.
      context.ProcessMouseWheel(-static_cast<float>(message.words[1]) / 120.0f, modifiers);
      break;
    case html::kSciterMouseLeave:
      context.ProcessMouseLeave();
      break;
    default:
      break;
  }
}

void ScriptPageEngine::Key(const html::SciterWindowlessMessage& message) {
  if (page_ == nullptr) return;
  rml::Context& context = page_->Context();
  const int event = static_cast<int>(message.words[0]);
  const int code = static_cast<int>(message.words[1]);
  const int modifiers = PageModifiers(message.words[2]);
  if (event == html::kSciterKeyChar) {
    // Control characters are not text input. Surrogates are dropped because a message carries a
    // single UTF-16 unit, and half a pair has no UTF-8 form.
    if (code < 32 || code == 127 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) return;
    context.ProcessTextInput(tc::WideToUtf8(std::u16string(1, static_cast<char16_t>(code))));
    return;
  }
  const int key = PageKeyOf(code);
  if (key == rml::kKeyUnknown) return;
  if (event == html::kSciterKeyDown)
    context.ProcessKeyDown(key, modifiers);
  else if (event == html::kSciterKeyUp)
    context.ProcessKeyUp(key, modifiers);
}

// Builds the new page beside the current one, so a failed load leaves the old page and its
// variables in place.
bool ScriptPageEngine::LoadPage(std::string_view html, const std::string& name, const std::string& path,
                                const rml::FileReader& reader) {
  if (view_ == nullptr || fonts_ == nullptr) return false;
  auto page = std::make_unique<ScriptPageDocument>(name, *fonts_, width_, height_);
  // Load already runs the page's scripts, and these can call host functions that enter the engine
  // again.
  ++depth_;
  const bool loaded =
      page->Load(html, path, reader, [this](const std::string& global, lua_State* L) { return CallGlobal(global, L); });
  --depth_;
  if (!loaded) {
    retired_.push_back(std::move(page));
    ReleaseRetiredPages();
    return false;
  }
  // A page replaced from inside one of its own handlers stays until the
  // handler has returned.
  if (page_ != nullptr) retired_.push_back(std::move(page_));
  page_ = std::move(page);
  // The variables go with the page they were set for. The host has to set them again after each
  // successful load, which also defines its functions in the new page's Lua state.
  variables_.clear();
  ReleaseRetiredPages();
  return true;
}

// Gives the page ReadThroughDataFiles to fetch what its markup links to, unlike SciterLoadHtml,
// whose reader finds nothing. A file that cannot be read leaves the current page showing.
bool ScriptPageEngine::SciterLoadFile(html::SciterViewHandle view, const std::u16string& path) {
  if (view_ == nullptr || view != view_) return false;
  const std::filesystem::path file(tc::WideToUtf8(path));
  std::string text;
  if (!ReadPageFile(file, text)) {
    ClientLogWrite("[Sciter] %s cannot be read (missing, or larger than 8 MiB)\r\n", file.string().c_str());
    return false;
  }
  return LoadPage(text, PageName(file), PageLinkPath(file), rml::ReadThroughDataFiles);
}

bool ScriptPageEngine::SciterLoadHtml(html::SciterViewHandle view, const uint8_t* html, size_t length,
                                      const std::u16string& baseUrl) {
  // A null pointer is accepted only with length 0, which loads as empty markup.
  if (view_ == nullptr || view != view_ || (html == nullptr && length > 0)) return false;
  const std::string base = tc::WideToUtf8(baseUrl);
  // Built-in pages name nothing outside themselves.
  const rml::FileReader none = [](const std::string&, std::string&) { return false; };
  return LoadPage(std::string_view(reinterpret_cast<const char*>(html), length), base, base, none);
}

bool ScriptPageEngine::SciterCall(html::SciterViewHandle view, const char* functionName, unsigned argc,
                                  const html::SciterValue* argv, html::SciterValue* result) {
  if (view_ == nullptr || view != view_ || page_ == nullptr || functionName == nullptr) return false;
  // depth_ also counts messages and loads in progress, not only calls: inside a click the first
  // call finds it at 1.
  if (depth_ >= kMaxNestedPageCalls) {
    ClientLogWrite("[Sciter] %s: %s refused: the page and the game call each other %d deep\r\n",
                   page_->Name().c_str(), functionName, kMaxNestedPageCalls);
    return false;
  }
  ++depth_;
  // The called function may load another page and so change page_; this one then waits in
  // retired_, kept there by the raised depth_.
  ScriptPageDocument* page = page_.get();
  const bool ran = page->CallFunction(functionName, [&](lua_State* L) {
    // If Lua cannot grow its stack, the function is called without arguments.
    if (!lua_checkstack(L, static_cast<int>(argc) + 1)) return 0;
    for (unsigned i = 0; i < argc; ++i) PushValue(L, At(&argv[i]));
    return static_cast<int>(argc);
  });
  --depth_;
  ReleaseRetiredPages();
  // CallFunction asks Lua for no results, so the host gets a default value, whether or not the
  // call succeeded.
  if (result != nullptr && At(result) != nullptr) *At(result) = Value{};
  return ran;
}

bool ScriptPageEngine::SciterSetVariable(html::SciterViewHandle view, const char* path,
                                         const html::SciterValue* value) {
  if (view_ == nullptr || view != view_ || path == nullptr || At(value) == nullptr) return false;
  // Stores a copy, so the host may clear its own value afterwards.
  variables_[path] = *At(value);
  // Only functions become visible to the page's Lua; a value of another kind stays in the map.
  // Setting a function again under the same name takes effect at once, because CallGlobal looks
  // the name up on every call.
  if (page_ != nullptr && At(value)->kind == Value::kFunction) page_->DefineGlobalFunction(path);
  return true;
}

int ScriptPageEngine::CallGlobal(const std::string& name, lua_State* L) {
  const auto found = variables_.find(name);
  if (found == variables_.end() || found->second.kind != Value::kFunction || !found->second.function) return 0;
  // The function may be replaced while it runs (a page loaded from its handler).
  const html::SciterNativeFunction function = found->second.function;
  // Arguments after the sixteenth are ignored.
  const int argc = std::min(lua_gettop(L), 16);
  std::vector<html::SciterValue> argv(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    ValueInit(&argv[static_cast<size_t>(i)]);
    // Lua counts from 1, so stack index 1 fills argv[0].
    TakeValue(L, i + 1, *At(&argv[static_cast<size_t>(i)]));
  }
  html::SciterValue result;
  ValueInit(&result);
  // Pages run only inside the engine's own entry points, which hold depth_
  // up, so a page the function replaces stays until they return.
  function(static_cast<unsigned>(argc), argv.data(), &result);
  // The result is pushed before it is cleared, since clearing deletes the value being read. A
  // function that leaves its result undefined gives the page nil.
  PushValue(L, At(&result));
  ValueClear(&result);
  for (html::SciterValue& v : argv) ValueClear(&v);
  return 1;
}

// Only the outermost entry point frees anything. A click raises depth_ to 1 and a load from its
// handler to 2; the load's own release finds 1 and keeps the old page, and SciterProcX frees it
// once the count is 0.
void ScriptPageEngine::ReleaseRetiredPages() {
  if (depth_ == 0) retired_.clear();
}

// ---- Values -------------------------------------------------------------------

void ScriptPageEngine::ValueInit(html::SciterValue* value) {
  if (value == nullptr) return;
  value->handle = new Value();
  ++liveValues_;
}

void ScriptPageEngine::ValueClear(html::SciterValue* value) {
  if (value == nullptr || value->handle == nullptr) return;
  delete At(value);
  // With the handle null, a second clear does nothing and liveValues_ is not lowered twice.
  value->handle = nullptr;
  --liveValues_;
}

// The destination must have been initialised, or nothing is copied. A source without a value
// resets the destination.
void ScriptPageEngine::ValueCopy(html::SciterValue* destination, const html::SciterValue* source) {
  if (At(destination) == nullptr) return;
  *At(destination) = At(source) != nullptr ? *At(source) : Value{};
}

// Reads strings only and leaves text untouched otherwise; other kinds have to pass through
// ValueToString first.
bool ScriptPageEngine::ValueStringData(const html::SciterValue* value, std::u16string& text) {
  const Value* v = At(value);
  if (v == nullptr || v->kind != Value::kString) return false;
  text = tc::Utf8ToWide(v->text);
  return true;
}

void ScriptPageEngine::ValueStringDataSet(html::SciterValue* value, std::u16string_view text) {
  Value* v = At(value);
  if (v == nullptr) return;
  *v = Value{};
  v->kind = Value::kString;
  v->text = tc::WideToUtf8(text);
}

// Any type other than bool is stored as an integer. A bool keeps the raw number, and whatever is
// not zero counts as true.
void ScriptPageEngine::ValueIntDataSet(html::SciterValue* value, int data, unsigned type) {
  Value* v = At(value);
  if (v == nullptr) return;
  *v = Value{};
  v->kind = type == html::kSciterValueBool ? Value::kBool : Value::kInt;
  v->number = data;
}

// Converts in place, so a second call sees a string and quotes it: the integer 5 becomes the text
// 5, then "5" with the quotes in it. Functions and undefined values become empty text.
void ScriptPageEngine::ValueToString(html::SciterValue* value, unsigned) {
  Value* v = At(value);
  if (v == nullptr) return;
  std::string text;
  switch (v->kind) {
    case Value::kBool:
      text = v->number != 0 ? "true" : "false";
      break;
    case Value::kInt:
      text = std::to_string(v->number);
      break;
    case Value::kString:
      text = JsonQuoted(v->text);
      break;
    case Value::kJson:
      text = v->text;
      break;
    default:
      break;
  }
  *v = Value{};
  v->kind = Value::kString;
  v->text = std::move(text);
}

// Returns 0 for success and otherwise the length of the text. Empty text also fails and gives 1,
// since its length would look like success. On failure the value keeps what it had.
size_t ScriptPageEngine::ValueFromString(html::SciterValue* value, std::u16string_view text, unsigned) {
  Value* v = At(value);
  const std::string narrow = tc::WideToUtf8(text);
  Json::Value parsed;
  if (v == nullptr || narrow.size() > kMaxJsonTextBytes || !ParseJson(narrow, parsed))
    return text.empty() ? 1 : text.size();
  *v = Value{};
  v->kind = Value::kJson;
  // Parsing served only as a check: the text itself is kept, and PushValue parses it again when
  // the value goes to a page.
  v->text = narrow;
  return 0;
}

// The page can call the function only after SciterSetVariable has stored the value under a name.
void ScriptPageEngine::ValueNativeFunctorSet(html::SciterValue* value, html::SciterNativeFunction function) {
  Value* v = At(value);
  if (v == nullptr) return;
  *v = Value{};
  v->kind = Value::kFunction;
  v->function = std::move(function);
}

}  // namespace qx::script
