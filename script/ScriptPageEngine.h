// The client's own engine behind the script HTML windows' host: it answers
// the host's engine calls with the RML engine of html/rml. Documents are
// the pages of Data/Lua/html read as markup (script/ScriptPageMarkup), laid
// out and painted into the host's texture under its dedicated context,
// given the forwarded mouse, wheel and keys, and run their Lua script
// blocks as ScriptPageDocument does. Values are plain records of ours.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "html/SciterEngine.h"
#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlFontEngine.h"
#include "html/rml/RmlPaintCache.h"
#include "script/ScriptPageDocument.h"

namespace qx::script {

class ScriptPageEngine final : public html::ISciterEngine {
 public:
  ScriptPageEngine();
  ~ScriptPageEngine() override;
  ScriptPageEngine(const ScriptPageEngine&) = delete;
  ScriptPageEngine& operator=(const ScriptPageEngine&) = delete;

  // The process's built-in engine.
  static ScriptPageEngine& Instance();

  unsigned SciterVersion(unsigned word) override;
  void SciterSetupDebugOutput(html::SciterViewHandle view, void* param, html::SciterDebugOutput output) override;
  bool SciterSetOption(html::SciterViewHandle view, unsigned option, uintptr_t value) override;
  bool SciterProcX(html::SciterViewHandle view, const html::SciterWindowlessMessage& message) override;
  void SciterSetCallback(html::SciterViewHandle view, html::SciterNotificationHandler handler, void* param) override;
  bool SciterLoadFile(html::SciterViewHandle view, const std::u16string& path) override;
  bool SciterLoadHtml(html::SciterViewHandle view, const uint8_t* html, size_t length,
                      const std::u16string& baseUrl) override;
  bool SciterCall(html::SciterViewHandle view, const char* functionName, unsigned argc, const html::SciterValue* argv,
                  html::SciterValue* result) override;
  bool SciterSetVariable(html::SciterViewHandle view, const char* path, const html::SciterValue* value) override;

  void ValueInit(html::SciterValue* value) override;
  void ValueClear(html::SciterValue* value) override;
  void ValueCopy(html::SciterValue* destination, const html::SciterValue* source) override;
  bool ValueStringData(const html::SciterValue* value, std::u16string& text) override;
  void ValueStringDataSet(html::SciterValue* value, std::u16string_view text) override;
  void ValueIntDataSet(html::SciterValue* value, int data, unsigned type) override;
  void ValueToString(html::SciterValue* value, unsigned conversion) override;
  size_t ValueFromString(html::SciterValue* value, std::u16string_view text, unsigned conversion) override;
  void ValueNativeFunctorSet(html::SciterValue* value, html::SciterNativeFunction function) override;

  // ---- Read-outs ------------------------------------------------------------
  // The page shown; null without one.
  ScriptPageDocument* Page() const { return page_.get(); }
  bool HasView() const { return view_ != nullptr; }
  int LiveValues() const { return liveValues_; }

  // One engine value.
  struct Value {
    enum Kind { kUndefined, kBool, kInt, kString, kJson, kFunction } kind = kUndefined;
    int number = 0;
    std::string text;  // UTF-8: a string's text, or a JSON value's text
    html::SciterNativeFunction function;
  };

 private:
  bool CreateView(html::SciterViewHandle view);
  void DestroyView();
  bool LoadPage(std::string_view html, const std::string& name, const std::string& path,
                const rml::FileReader& reader);
  void Paint();
  void Mouse(const html::SciterWindowlessMessage& message);
  void Key(const html::SciterWindowlessMessage& message);
  // The page's call of a host global; see ScriptPageDocument::GlobalCall.
  int CallGlobal(const std::string& name, lua_State* L);
  // Pages replaced while the engine is inside a page go when it leaves.
  void ReleaseRetiredPages();

  html::SciterViewHandle view_ = nullptr;
  int width_ = 1, height_ = 1;
  std::unique_ptr<rml::RmlFontEngine> fonts_;
  std::unique_ptr<rml::RmlBatcher> batcher_;
  std::unique_ptr<rml::RmlPaintCache> cache_;
  std::unique_ptr<ScriptPageDocument> page_;
  std::vector<std::unique_ptr<ScriptPageDocument>> retired_;
  std::map<std::string, Value> variables_;
  int depth_ = 0;
  int liveValues_ = 0;
};

}  // namespace qx::script
