// One page of the script HTML windows' built-in engine: the RML document
// its markup became, in a context of its own, and the Lua state its script
// blocks and handlers run in (the window scripts' sandbox and limits). A
// click runs the Lua of the nearest "onclick" attribute on the clicked
// element's way up; the page's own functions reach its elements through the
// "page" table; the globals the host sets (htmluiRequest) are functions of
// the engine the page calls through.
#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDocument.h"
#include "script/LuaState.h"

namespace qx::rml {
class RmlPainter;
}

namespace qx::script {

class ScriptPageDocument {
 public:
  // Calls the host's global of the name with the Lua arguments on the stack
  // from index 1; pushes its results and gives their count.
  using GlobalCall = std::function<int(const std::string& name, lua_State* L)>;

  // A name for the log lines (the page's file name), the fonts to lay out
  // with and the surface size.
  ScriptPageDocument(std::string name, rml::FontMetrics& fonts, int width, int height);
  ~ScriptPageDocument();
  ScriptPageDocument(const ScriptPageDocument&) = delete;
  ScriptPageDocument& operator=(const ScriptPageDocument&) = delete;

  // Reads the markup, shows it and runs its script blocks in order (a block
  // that fails is logged and the next still runs). False, with a log line,
  // when no body could be read.
  bool Load(std::string_view html, const std::string& path, const rml::FileReader& reader, GlobalCall globals);
  // Makes the host's global a function of the page.
  void DefineGlobalFunction(const std::string& name);
  // Calls the page's global function with the arguments the pusher pushes
  // (it returns their count); false when there is no such function or it
  // failed (logged).
  bool CallFunction(const std::string& name, const std::function<int(lua_State*)>& pushArguments);

  void SetSize(int width, int height) { context_.SetDimensions(width, height); }
  rml::Context& Context() { return context_; }
  rml::Document* Document() const { return document_; }
  const std::string& Name() const { return name_; }
  lua_State* Lua() const { return lua_.L(); }
  // Lays out what changed and paints the page.
  void Paint(rml::RmlPainter& painter);
  // The text the element of the id shows (its text nodes joined); empty
  // when there is no such element.
  std::string TextOf(std::string_view id);

 private:
  void OpenPageLibrary();
  void RunScript(std::string_view code, int line, const std::string& chunkName);
  void RunClickHandler(rml::Event& event);
  bool Fail(const std::string& what, const std::string& error);

  std::string name_;
  rml::Context context_;
  rml::Document* document_ = nullptr;
  ScriptLuaState lua_;
  GlobalCall globals_;
};

}  // namespace qx::script
