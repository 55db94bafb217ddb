// HTML script windows in the manager: their creation from a document and a
// descriptor (and the Lua global `createwinhtml`), the one page the host
// shows and which window owns it, the drag of a window by its header or by
// its page, and the opening of a window named by an outside identity.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "html/SciterHost.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaHtmlWindow.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptJsonText.h"
#include "script/ScriptKeyNames.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"
#include "ui/kit/KeyStates.h"

namespace qx::script {

namespace {

// The base windows keep a fade between 0 and 1.5 seconds.
constexpr float kHtmlWindowMaxFadeSeconds = 1.5f;

uint32_t HtmlFadeMs(float seconds) {
  // The negated test also catches NaN, whose conversion to an integer is undefined. Adding 0.5
  // rounds to the nearest millisecond: 0.3 gives 300, and 5 is capped to 1.5 and gives 1500.
  if (!(seconds > 0)) return 0;
  return static_cast<uint32_t>(std::min(seconds, kHtmlWindowMaxFadeSeconds) * 1000.0f + 0.5f);
}

void AddCandidate(std::vector<std::string>& list, const std::string& text) {
  if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// The identity without a final ".lua" in any case (identities of five
// characters and more only).
std::string IdentityBase(const std::string& identity) {
  if (identity.size() >= 5 && ToLowerCopy(identity.substr(identity.size() - 4)) == ".lua")
    return identity.substr(0, identity.size() - 4);
  return identity;
}

std::string WithoutHash(const std::string& text) { return !text.empty() && text[0] == '#' ? text.substr(1) : text; }

// The order sets which window wins, with the exact text first. "#Shop.lua" gives "#Shop.lua",
// "#Shop" and "Shop"; the fourth form repeats the second and AddCandidate drops it.
std::vector<std::string> IdentityCandidates(const std::string& identity) {
  const std::string base = IdentityBase(identity);
  std::vector<std::string> list;
  AddCandidate(list, identity);
  AddCandidate(list, base);
  AddCandidate(list, WithoutHash(base));
  AddCandidate(list, "#" + WithoutHash(base));
  return list;
}

// "Shop" gives "Shop", "Shop.lua" and "#Shop.lua", tried in this order by ShowWindowByIdentity.
std::vector<std::string> ScriptFileCandidates(const std::string& identity) {
  const std::string base = IdentityBase(identity);
  std::vector<std::string> list;
  AddCandidate(list, identity);
  AddCandidate(list, base + ".lua");
  AddCandidate(list, WithoutHash(base) + ".lua");
  AddCandidate(list, "#" + WithoutHash(base) + ".lua");
  return list;
}

}  // namespace

// createwinhtml (document or descriptor, descriptor): the window's value, or nil.
int CreateHtmlWindowBody(lua_State* L) {
  CNewUIScriptWindowManager* manager = ManagerOf(L);
  lua_settop(L, 2);
  std::string document;
  lua_newtable(L);
  const int descriptor = lua_gettop(L);
  // Both tables' fields, the second's winning; neither table is kept.
  if (lua_type(L, 1) == LUA_TSTRING)
    document = ArgString(L, 1);
  else if (lua_istable(L, 1))
    CopyTableFields(L, descriptor, 1);
  if (lua_istable(L, 2)) CopyTableFields(L, descriptor, 2);
  if (document.empty()) document = manager->ReadHtmlDocumentPath(descriptor);
  if (const SFLuaWindow* window = manager->CreateHtmlWindow(document, descriptor))
    PushWindowValue(L, window);
  else
    lua_pushnil(L);
  return 1;
}

void RegisterHtmlWindowGlobals(lua_State* L, CNewUIScriptWindowManager* manager) {
  // The closure carries the manager as a plain pointer that Lua neither owns nor frees, so the
  // manager must outlive the use of this global.
  lua_pushlightuserdata(L, manager);
  lua_pushcclosure(L, Guarded<CreateHtmlWindowBody>, 1);
  lua_setglobal(L, "createwinhtml");
}

// Keys are tried in this order and the first non-empty text wins: url "a.html" with path "b.html"
// gives "a.html". An empty result makes CreateHtmlWindow return null.
std::string CNewUIScriptWindowManager::ReadHtmlDocumentPath(int descriptor) {
  lua_State* L = Lua();
  for (const char* key : {"url", "path", "document", "documentName"}) {
    const std::string path = GetStringField(L, descriptor, key, "");
    if (!path.empty()) return path;
  }
  return {};
}

// Replaces a window of the same id, stores the new configuration and hands the new window to the
// manager; the returned pointer does not own it. An empty document gives null before anything is
// destroyed.
SFLuaWindow* CNewUIScriptWindowManager::CreateHtmlWindow(const std::string& document, int descriptor) {
  if (document.empty()) return nullptr;
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  descriptor = lua_absindex(L, descriptor);
  if (!lua_istable(L, descriptor)) {
    lua_newtable(L);
    descriptor = lua_gettop(L);
  }
  // Without an id, two windows of one document share a name: "shop.html" gives "html_shop.html"
  // both times, and the second replaces the first.
  const std::string id = GetStringField(L, descriptor, "id", "html_" + document);
  const int x = GetIntField(L, descriptor, "x", 100);
  const int y = GetIntField(L, descriptor, "y", 100);
  const int width = GetIntField(L, descriptor, "width", GetIntField(L, descriptor, "w", 760));
  const int height = GetIntField(L, descriptor, "height", GetIntField(L, descriptor, "h", 520));
  const std::string title = GetStringField(L, descriptor, "title", id);
  const bool closable = GetBoolField(L, descriptor, "closable", true);
  const bool movable = GetBoolField(L, descriptor, "movable", true);
  const bool closeOnMove =
      GetBoolField(L, descriptor, "close_on_move", GetBoolField(L, descriptor, "close_on_walk", false));

  DestroyWindow(id);
  SetHtmlWindowConfig(id, document, descriptor);
  SetCloseOnMove(id, closeOnMove);

  auto window = std::make_unique<SFLuaHtmlWindow>(this, document, movable);
  window->Init(id, x, y, width, height, title, closable, movable);
  // This callback loads the window's page. It copies the document but holds the manager as a bare
  // pointer, so the manager must outlive the window.
  window->SetOnOpen([this, document](const std::string& windowId) { OpenHtmlUi(windowId, document); });
  window->SetOnClose([this](const std::string& windowId) {
    // A window that does not own the page must leave it up: closing one window while another's
    // page is shown changes nothing here. An empty id closes whichever page is shown.
    if (htmlUiOpen_ && (windowId.empty() || windowId == htmlUiWindowId_)) CloseHtmlUi();
  });
  window->SetFadeDuration(
      HtmlFadeMs(GetFloatField(L, descriptor, "fade_time", GetFloatField(L, descriptor, "fade", 0.0f))));
  window->SetBackgroundFillVisible(GetBoolField(L, descriptor, "show_background", false));
  window->SetBorderVisible(GetBoolField(L, descriptor, "show_border", false));
  window->SetHeaderVisible(GetBoolField(L, descriptor, "show_header", false));
  window->SetTitleVisible(GetBoolField(L, descriptor, "show_title", false));
  if (PushDescriptorField(L, descriptor, "render_slots")) {
    if (lua_istable(L, -1)) ApplyRenderSlots(*window, -1);
    lua_pop(L, 1);
  }

  int key = 0;
  for (const char* field : {"hotkey", "key"}) {
    // The field "key" is read when "hotkey" is absent or ParseKeyName gives 0 for it; 0 from both
    // means no hot key.
    if (key != 0 || !PushDescriptorField(L, descriptor, field)) continue;
    key = ParseKeyName(L, -1);
    lua_pop(L, 1);
  }
  if (key != 0) {
    const bool shift = GetBoolField(L, descriptor, "shift", false);
    const bool alt = GetBoolField(L, descriptor, "alt", false);
    const bool ctrl = GetBoolField(L, descriptor, "ctrl", false);
    // The argument order is ctrl, alt, shift, unlike the order of the reads above.
    if (!id.empty()) AddHotKey(id, key, ctrl, alt, shift);
  }
  // Read before lua_settop, because a descriptor table made above lies past top and is gone
  // afterwards.
  const bool startOpen = GetBoolField(L, descriptor, "start_open", false);
  lua_settop(L, top);
  auto* added = static_cast<SFLuaHtmlWindow*>(AddWindow(std::move(window)));
  if (startOpen) added->ShowNow();
  return added;
}

bool CNewUIScriptWindowManager::IsCurrentHtmlWindow(const std::string& windowId) const {
  return htmlUiOpen_ && !windowId.empty() && windowId == htmlUiWindowId_;
}

void CNewUIScriptWindowManager::SendHtmlEvent(const char* name, const std::string& json) {
  html::CSciterHost::Instance().SendMessage(name, json);
}

// The host shows one page, so success makes this window its owner. The three htmlUi fields change
// only after OpenDocument succeeds; a failure leaves them as they were.
bool CNewUIScriptWindowManager::OpenHtmlUi(const std::string& windowId, const std::string& document) {
  html::CSciterHost& host = html::CSciterHost::Instance();
  if (!host.IsInitialized()) {
    // The host did not start (no engine): the window stays an empty frame.
    const std::string reason = client::platform::WideToUtf8(host.GetLastErrorText());
    ClientLogWrite("[htmlui] %s opens without its page: %s\r\n", document.c_str(),
                   reason.empty() ? "no page engine" : reason.c_str());
    return false;
  }
  if (!host.OpenDocument(document)) {
    ClientLogWrite("[htmlui] %s refused: %s\r\n", document.c_str(),
                   client::platform::WideToUtf8(host.GetLastErrorText()).c_str());
    return false;
  }
  htmlUiOpen_ = true;
  htmlUiDocument_ = document;
  htmlUiWindowId_ = windowId.empty() ? document : windowId;
  std::string open = "{";
  WriteJsonKey(open, "windowId");
  WriteJsonString(open, htmlUiWindowId_);
  open += ',';
  WriteJsonKey(open, "document");
  WriteJsonString(open, document);
  open += '}';
  SendHtmlEvent("rude:open", open);
  // Sent after rude:open, so the page learns its window before the configuration; a window with
  // none stored gets rude:open alone.
  if (const HtmlWindowConfig* config = FindHtmlConfig(htmlUiWindowId_))
    SendHtmlEvent("rude:config", BuildHtmlConfigJson(*config));
  return true;
}

bool CNewUIScriptWindowManager::CloseHtmlUi() {
  if (!htmlUiOpen_) return true;
  EndHtmlDrag();
  std::string close = "{";
  WriteJsonKey(close, "windowId");
  WriteJsonString(close, htmlUiWindowId_);
  close += '}';
  // Must go out before LoadEmptyPage, while the page that listens is still loaded, and before
  // htmlUiWindowId_ is cleared.
  SendHtmlEvent("rude:close", close);
  html::CSciterHost::Instance().LoadEmptyPage();
  htmlUiOpen_ = false;
  htmlUiDocument_.clear();
  htmlUiWindowId_.clear();
  return true;
}

// The window is looked up again by id, not kept as a pointer, so one destroyed during the drag is
// simply not found. The state is cleared either way, and a call without a drag changes nothing.
void CNewUIScriptWindowManager::EndHtmlDrag() {
  if (htmlDragActive_) {
    if (auto* window = dynamic_cast<SFLuaHtmlWindow*>(FindScriptWindow(htmlDragWindowId_))) window->EndDrag();
  }
  htmlDragActive_ = false;
  htmlDragWindowId_.clear();
}

bool CNewUIScriptWindowManager::HtmlDragMouseStep() {
  if (!htmlDragActive_) return false;
  auto* window = dynamic_cast<SFLuaHtmlWindow*>(FindScriptWindow(htmlDragWindowId_));
  if (window != nullptr && window->DragStep()) {
    // The last movement is applied before the drag ends, and the release step still counts as
    // handled. IsKeyNone catches a button that went up without its release being seen here.
    if (ui::IsKeyRelease(ui::kKeyLeftButton) || ui::IsKeyNone(ui::kKeyLeftButton)) EndHtmlDrag();
    return true;
  }
  EndHtmlDrag();
  return false;
}

// Looks among the windows that exist and loads no script, unlike ShowWindowByIdentity.
bool CNewUIScriptWindowManager::HasWindowByIdentity(const std::string& identity) const {
  if (identity.empty()) return false;
  for (const std::string& candidate : IdentityCandidates(identity))
    if (FindScriptWindow(candidate) != nullptr) return true;
  return false;
}

bool CNewUIScriptWindowManager::ShowWindowByIdentity(const std::string& identity) {
  if (identity.empty()) return false;
  const std::vector<std::string> identities = IdentityCandidates(identity);
  // Run again after each script load, since the script may have made the window.
  const auto find = [&]() -> IScriptWindow* {
    for (const std::string& candidate : identities)
      if (IScriptWindow* window = FindScriptWindow(candidate)) return window;
    return nullptr;
  };
  IScriptWindow* window = find();
  for (const std::string& name : ScriptFileCandidates(identity)) {
    if (window != nullptr) break;
    // An identity from outside names a script, never a path.
    if (!IsScriptNameAllowed(name)) continue;
    // A loaded script is not enough: until a window answers to one of the identities, the next
    // file name is tried.
    if (LoadWindowScriptByName(name)) window = find();
  }
  if (window == nullptr) {
    ScriptDebugWrite("[SFLuaWindow] Window identity not found: " + identity);
    return false;
  }
  Show(true);
  Enable(true);
  window->Open();
  RaiseWindow(window);
  // The position and size come from SFLuaWindow, so another kind of window opens without this
  // line.
  if (const auto* control = dynamic_cast<const SFLuaWindow*>(window))
    ClientLogWrite("[SFLuaWindow] %s opens %s at %d,%d size %d,%d\r\n", identity.c_str(), window->Id().c_str(),
                   control->GetX(), control->GetY(), control->GetWidth(), control->GetHeight());
  return true;
}

}  // namespace qx::script
