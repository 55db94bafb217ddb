/*
 * Turns page markup into a shown RML document and runs its script blocks and click handlers in the
 * page's own Lua state. Lua functions get the page pointer from an upvalue and look their element
 * up by id on each call, so the Lua side holds no element pointers. One listener on the body
 * receives the clicks and compiles the nearest handler text. Calls to host functions leave through
 * globals_, which Load stores before the first script runs. Script errors are logged and the page
 * stays up.
 */
#include "script/ScriptPageDocument.h"

#include <algorithm>
#include <utility>

#include "app/ClientClock.h"
#include "html/rml/RmlPainter.h"
#include "platform/ClientLogWrite.h"
#include "script/ScriptPageMarkup.h"

namespace qx::script {

namespace {

// The longest page text a log line quotes.
constexpr int kLoggedTextBytes = 200;

ScriptPageDocument* PageOf(lua_State* L) {
  return static_cast<ScriptPageDocument*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Gives null for a missing document, an id that is neither string nor number, and an empty id, so
// callers test only the result. The view points into the Lua string, which stays alive at stack
// index 1.
rml::Element* ElementArgument(lua_State* L) {
  ScriptPageDocument* page = PageOf(L);
  size_t length = 0;
  const char* id = lua_tolstring(L, 1, &length);
  if (page == nullptr || page->Document() == nullptr || id == nullptr || length == 0) return nullptr;
  return page->Document()->Body().FindById(std::string_view(id, length));
}

// luaL_tolstring converts other types too (true becomes "true") and pushes its result, so the
// bytes are copied before the pop lets Lua collect them.
std::string StringArgument(lua_State* L, int index) {
  size_t length = 0;
  const char* text = luaL_tolstring(L, index, &length);
  std::string value(text, length);
  lua_pop(L, 1);
  return value;
}

// Walks depth first and puts nothing between the pieces: <b>a</b>b gives "ab".
void AppendText(const rml::Element& element, std::string& out) {
  if (element.IsText()) {
    out += element.Text();
    return;
  }
  for (int i = 0; i < element.ChildCount(); ++i) AppendText(*element.Child(i), out);
}

void ReplaceWithText(rml::Element& element, std::string text) {
  element.RemoveAllChildren();
  auto node = std::make_unique<rml::Element>("#text");
  node->SetText(std::move(text));
  element.AppendChild(std::move(node));
  element.MarkSubtreeStale();
}

// An unknown id gives no result, which Lua reads as nil; an element without text gives "".
int PageText(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  if (element == nullptr) return 0;
  std::string text;
  AppendText(*element, text);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int PageSetText(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  if (element != nullptr) ReplaceWithText(*element, StringArgument(L, 2));
  lua_pushboolean(L, element != nullptr);
  return 1;
}

// The string goes in as RML as it stands, without the ConvertPageMarkup step that Load applies to
// a whole page.
int PageSetHtml(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  if (element != nullptr) element->SetInnerRml(StringArgument(L, 2));
  lua_pushboolean(L, element != nullptr);
  return 1;
}

int PageSetClass(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  // A left-out third argument means add the class, but an explicit nil or false removes it, since
  // lua_isnone is true only when the argument is absent.
  if (element != nullptr) element->SetClass(StringArgument(L, 2), lua_isnone(L, 3) || lua_toboolean(L, 3) != 0);
  lua_pushboolean(L, element != nullptr);
  return 1;
}

int PageAttr(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  const std::string* value = element != nullptr ? element->Attribute(StringArgument(L, 2)) : nullptr;
  if (value == nullptr) return 0;
  lua_pushlstring(L, value->data(), value->size());
  return 1;
}

int PageSetAttr(lua_State* L) {
  rml::Element* element = ElementArgument(L);
  if (element != nullptr) element->SetAttribute(StringArgument(L, 2), StringArgument(L, 3));
  lua_pushboolean(L, element != nullptr);
  return 1;
}

int PageLog(lua_State* L) {
  ScriptPageDocument* page = PageOf(L);
  const std::string text = StringArgument(L, 1);
  ClientLogWrite("[Sciter] %s: %.*s\r\n", page != nullptr ? page->Name().c_str() : "page", kLoggedTextBytes,
                 text.c_str());
  return 0;
}

// The host's global: the engine runs it with the page's arguments.
int CallHostGlobal(lua_State* L) {
  // This is the address of the page's globals_, not a copy, so the closure uses the callback
  // stored there at the time of the call.
  auto* call = static_cast<ScriptPageDocument::GlobalCall*>(lua_touserdata(L, lua_upvalueindex(1)));
  const char* name = lua_tostring(L, lua_upvalueindex(2));
  if (call == nullptr || !*call || name == nullptr) return 0;
  return (*call)(name, L);
}

}  // namespace

// context_ must be given name_, which is declared before it and so is already set; the parameter
// has been moved from by then.
ScriptPageDocument::ScriptPageDocument(std::string name, rml::FontMetrics& fonts, int width, int height)
    : name_(std::move(name)), context_(name_, fonts, width, height) {
  // Double clicks and transitions keep the client's clock.
  context_.SetClock([] { return static_cast<double>(qx::client::GetClientTickCount()) / 1000.0; });
}

ScriptPageDocument::~ScriptPageDocument() = default;

// The result is false in all cases, so a caller can log and leave in one statement. Load also logs
// mere warnings through it and ignores the result.
bool ScriptPageDocument::Fail(const std::string& what, const std::string& error) {
  ClientLogWrite("[Sciter] %s: %s: %.*s\r\n", name_.c_str(), what.c_str(), 2 * kLoggedTextBytes, error.c_str());
  return false;
}

bool ScriptPageDocument::Load(std::string_view html, const std::string& path, const rml::FileReader& reader,
                              GlobalCall globals) {
  globals_ = std::move(globals);
  PageMarkup markup = ConvertPageMarkup(html);
  for (const std::string& warning : markup.warnings) Fail("page", warning);
  document_ = context_.LoadDocumentFromText(markup.rml, path, reader);
  if (document_ == nullptr) return Fail("page", "no body could be read; the page is not shown");
  for (const std::string& warning : document_->AllWarnings()) Fail("page", PageWarningText(warning, markup.rml));
  context_.ShowDocument(document_);
  document_->Body().AddEventListener("click", [this](rml::Event& event) { RunClickHandler(event); });
  lua_State* L = lua_.L();
  if (L == nullptr) return Fail("page", "no Lua state for its scripts");
  OpenSandboxedLibraries(L);
  OpenPageLibrary();
  // The leading "=" makes Lua show the chunk name as written, and blocks count from 1: "shop.html
  // script 1".
  for (size_t i = 0; i < markup.scripts.size(); ++i)
    RunScript(markup.scripts[i].code, markup.scripts[i].line, "=" + name_ + " script " + std::to_string(i + 1));
  return true;
}

void ScriptPageDocument::OpenPageLibrary() {
  static const luaL_Reg kPage[] = {
      {"text", PageText},         {"set_text", PageSetText}, {"set_html", PageSetHtml}, {"set_class", PageSetClass},
      {"attr", PageAttr},         {"set_attr", PageSetAttr}, {"log", PageLog},          {nullptr, nullptr},
  };
  lua_State* L = lua_.L();
  lua_newtable(L);
  lua_pushlightuserdata(L, this);
  // Copies the page pointer into each function as upvalue 1, where PageOf reads it, then pops it,
  // leaving the table on top for lua_setglobal.
  luaL_setfuncs(L, kPage, 1);
  lua_setglobal(L, "page");
}

// Binds the name, not a function value: the callback resolves the name on each call.
void ScriptPageDocument::DefineGlobalFunction(const std::string& name) {
  lua_State* L = lua_.L();
  if (L == nullptr || name.empty()) return;
  lua_pushlightuserdata(L, &globals_);
  lua_pushlstring(L, name.data(), name.size());
  lua_pushcclosure(L, CallHostGlobal, 2);
  lua_setglobal(L, name.c_str());
}

void ScriptPageDocument::RunScript(std::string_view code, int line, const std::string& chunkName) {
  // Blank lines in front keep the page's own line numbers in error messages.
  std::string text(static_cast<size_t>(std::max(line - 1, 0)), '\n');
  text.append(code);
  std::string error;
  if (!RunTextChunk(lua_.L(), text, chunkName.c_str(), error)) Fail("page script error", error);
}

// Climbs from the clicked element up to and including the body. The first onclick found ends the
// walk, even if it fails to compile, so outer handlers do not run as well.
void ScriptPageDocument::RunClickHandler(rml::Event& event) {
  rml::Element* body = document_ != nullptr ? &document_->Body() : nullptr;
  for (rml::Element* element = event.Target(); element != nullptr; element = element->Parent()) {
    const std::string* handler = element->Attribute("onclick");
    if (handler != nullptr) {
      lua_State* L = lua_.L();
      const std::string chunk = "=" + name_ + " onclick of #" + element->Id();
      if (luaL_loadbufferx(L, handler->data(), handler->size(), chunk.c_str(), "t") != LUA_OK) {
        Fail("onclick handler does not compile", lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "");
        lua_pop(L, 1);
        return;
      }
      // The handler receives the element's id as its only argument: page.log(...) in the onclick
      // of #buy logs "buy".
      lua_pushlstring(L, element->Id().data(), element->Id().size());
      std::string error;
      // The element must not be used after this call, because the handler may have replaced it
      // through page.set_html.
      if (!ProtectedCall(L, 1, 0, error)) Fail("onclick handler error", error);
      return;
    }
    if (element == body) return;
  }
}

bool ScriptPageDocument::CallFunction(const std::string& name, const std::function<int(lua_State*)>& pushArguments) {
  lua_State* L = lua_.L();
  if (L == nullptr || document_ == nullptr) return false;
  const int top = lua_gettop(L);
  if (lua_getglobal(L, name.c_str()) != LUA_TFUNCTION) {
    lua_settop(L, top);
    return false;
  }
  // The count must match what was pushed above the function, or the protected call would take the
  // wrong stack slot as the function.
  const int count = pushArguments ? pushArguments(L) : 0;
  std::string error;
  const bool ran = ProtectedCall(L, count, 0, error);
  lua_settop(L, top);
  if (!ran) return error.empty() ? false : Fail(name + " error", error);  // empty: switched off
  return true;
}

void ScriptPageDocument::Paint(rml::RmlPainter& painter) {
  context_.Update();
  context_.Render(painter);
}

std::string ScriptPageDocument::TextOf(std::string_view id) {
  rml::Element* element = document_ != nullptr ? document_->Body().FindById(id) : nullptr;
  std::string text;
  if (element != nullptr) AppendText(*element, text);
  return text;
}

}  // namespace qx::script
