// A scripted script-HTML engine for the Sciter host's tests: it records what
// the host sends (windowless messages with the context current at the time,
// loads, calls into the page), holds the page's variables, parses JSON
// payloads with the RML engine's reader, paints by clearing the bound
// framebuffer to a chosen colour, and plays the page's htmluiRequest calls.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "html/SciterEngine.h"
#include "html/SciterLibrary.h"
#include "html/rml/RmlDataTree.h"
#include "platform/SdlGLContext.h"
#include "platform/TextConversion.h"

namespace qx::test {

// Stands in for the script engine behind the host: calls from the host are recorded in public
// fields, and the refuse flags let a test make single steps fail. Values are heap objects behind
// the opaque handle, made by ValueInit() and freed by ValueClear(), with liveValues counting those
// still open. Functions the host registers land in variables, and PageRequest() calls the one
// named htmluiRequest as a page would. Loading a page forgets the variables, so the host has to
// register them again after each load.
class FakeSciterEngine final : public html::ISciterEngine {
 public:
  struct Message {
    html::SciterMessageKind kind;
    std::vector<int64_t> words;
    void* context;  // the GL context current when it came
  };
  // Holds the text of the first two arguments of a call; further ones are not kept.
  struct PageCall {
    std::string function, name, payload;
  };
  // An argument of a page request the test plays.
  struct Argument {
    // Number and JSON arguments are written as text too: a number 5 is given as "5" with kNumber.
    enum Kind { kText, kNumber, kJson } kind = kText;
    std::string text;
  };

  // ---- What the test sets --------------------------------------------------
  std::array<unsigned, 4> version{6, 0, 4, 5};
  bool refuseCreate = false;
  bool refuseSize = false;
  bool refuseLoadFile = false;
  bool refuseCall = false;
  std::array<float, 4> paintColour{0.0f, 0.0f, 0.0f, 0.0f};

  // ---- What the host did ---------------------------------------------------
  std::vector<Message> messages;
  std::vector<std::u16string> loadedFiles;
  std::vector<std::u16string> loadedHtmlBases;
  std::vector<PageCall> calls;
  std::map<std::string, html::SciterNativeFunction> variables;
  // Back at zero when each value that was initialised has also been cleared, which lets a test
  // find a leaked one.
  int liveValues = 0;

  // Installs the engine as the one library the loader finds, by any name.
  void InstallAsLibrary() {
    // The loader keeps a plain pointer to this object, so the engine must stay alive as long as
    // the loader can be called.
    html::SetSciterLibraryLoader([this](const std::string&) -> html::ISciterEngine* { return this; });
  }

  std::vector<Message> MessagesOf(html::SciterMessageKind kind) const {
    std::vector<Message> found;
    for (const Message& m : messages)
      if (m.kind == kind) found.push_back(m);
    return found;
  }

  // The page calls htmluiRequest with the arguments; the bool it got back,
  // or -1 when the variable is missing or gave no bool.
  int PageRequest(const std::vector<Argument>& arguments) {
    auto found = variables.find("htmluiRequest");
    if (found == variables.end()) return -1;
    // Sized once up front, so the array handed to the function stays in place while its values are
    // filled.
    std::vector<html::SciterValue> argv(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
      ValueInit(&argv[i]);
      Value& v = *At(&argv[i]);
      v.kind = arguments[i].kind == Argument::kText ? Value::kString
               : arguments[i].kind == Argument::kNumber ? Value::kNumber
                                                        : Value::kJson;
      v.text = arguments[i].text;
    }
    html::SciterValue result;
    ValueInit(&result);
    found->second(static_cast<unsigned>(argv.size()), argv.data(), &result);
    // A result the function left untouched is still undefined and gives -1; a bool gives 0 or 1.
    const int answer = At(&result)->kind == Value::kBool ? At(&result)->number : -1;
    ValueClear(&result);
    // Frees the arguments as well, so a played request leaves liveValues as it was.
    for (html::SciterValue& v : argv) ValueClear(&v);
    return answer;
  }

  // ---- The engine ----------------------------------------------------------
  unsigned SciterVersion(unsigned word) override { return word < 4 ? version[word] : 0; }
  void SciterSetupDebugOutput(html::SciterViewHandle, void* param, html::SciterDebugOutput output) override {
    debugParam_ = param;
    debugOutput_ = output;
  }
  bool SciterSetOption(html::SciterViewHandle, unsigned, uintptr_t) override { return true; }
  bool SciterProcX(html::SciterViewHandle, const html::SciterWindowlessMessage& message) override {
    // Copies only the words in use, wordCount of them, along with the context current at this
    // moment, so a test can check later which one the host had bound.
    messages.push_back({message.kind, std::vector<int64_t>(message.words.begin(), message.words.begin() + message.wordCount),
                        client::platform::CurrentGLContext()});
    // Creation also fails without a resolver, so a host that forgets to pass one is noticed.
    if (message.kind == html::SciterMessageKind::kCreate) return !refuseCreate && message.resolver != nullptr;
    if (message.kind == html::SciterMessageKind::kSize) return !refuseSize;
    if (message.kind == html::SciterMessageKind::kPaint) {
      // Needs a current context and leaves the clear colour changed; as with any glClear, an
      // enabled scissor box limits the painted area.
      glClearColor(paintColour[0], paintColour[1], paintColour[2], paintColour[3]);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    return true;
  }
  void SciterSetCallback(html::SciterViewHandle, html::SciterNotificationHandler, void*) override {}
  bool SciterLoadFile(html::SciterViewHandle, const std::u16string& path) override {
    // A refused load is not recorded and keeps the variables of the page before it.
    if (refuseLoadFile) return false;
    loadedFiles.push_back(path);
    variables.clear();
    return true;
  }
  bool SciterLoadHtml(html::SciterViewHandle, const uint8_t*, size_t, const std::u16string& baseUrl) override {
    // The HTML itself is not kept, only the base address it was loaded with.
    loadedHtmlBases.push_back(baseUrl);
    variables.clear();
    return true;
  }
  bool SciterCall(html::SciterViewHandle, const char* functionName, unsigned argc, const html::SciterValue* argv,
                  html::SciterValue*) override {
    PageCall call{functionName, "", ""};
    if (argc > 0) call.name = At(&argv[0])->text;
    if (argc > 1) call.payload = At(&argv[1])->text;
    // Recorded before the refusal is answered, so a refused call can still be seen.
    calls.push_back(call);
    return !refuseCall;
  }
  bool SciterSetVariable(html::SciterViewHandle, const char* path, const html::SciterValue* value) override {
    // Stores a copy of the function, so the host may clear its value afterwards.
    variables[path] = At(value)->function;
    return true;
  }
  void ValueInit(html::SciterValue* value) override {
    // Call it once per value before any other use; the other operations read the handle without
    // checking it, apart from ValueClear().
    value->handle = new Value();
    ++liveValues;
  }
  void ValueClear(html::SciterValue* value) override {
    if (value->handle == nullptr) return;
    delete At(value);
    // The null handle makes a second clear do nothing, which keeps the count right.
    value->handle = nullptr;
    --liveValues;
  }
  // Writes into the storage the destination already has, so it must be initialised first, and the
  // count does not change.
  void ValueCopy(html::SciterValue* destination, const html::SciterValue* source) override {
    *At(destination) = *At(source);
  }
  bool ValueStringData(const html::SciterValue* value, std::u16string& text) override {
    // Other kinds are refused and the caller's text stays as it was.
    if (At(value)->kind != Value::kString) return false;
    text = Wide(At(value)->text);
    return true;
  }
  void ValueStringDataSet(html::SciterValue* value, std::u16string_view text) override {
    At(value)->kind = Value::kString;
    At(value)->text = client::platform::WideToUtf8(text);
  }
  void ValueIntDataSet(html::SciterValue* value, int data, unsigned type) override {
    At(value)->kind = type == html::kSciterValueBool ? Value::kBool : Value::kNumber;
    At(value)->number = data;
  }
  void ValueToString(html::SciterValue* value, unsigned) override {
    Value& v = *At(value);
    // Quotes keep a string apart from a number once both are text: the string 5 becomes "5" in
    // quotes, the number stays 5.
    if (v.kind == Value::kString) v.text = "\"" + v.text + "\"";
    v.kind = Value::kString;
  }
  size_t ValueFromString(html::SciterValue* value, std::u16string_view text, unsigned) override {
    const std::string narrow = client::platform::WideToUtf8(text);
    rml::DataTree tree;
    std::string error;
    // Zero means the whole text was read. On a parse error the value is left alone and the text's
    // length comes back, or 1 for an empty text, whose length of 0 would look like success.
    if (!rml::ParseJson(narrow, tree, error)) return text.empty() ? 1 : text.size();
    // The parsed tree only proves that the text is valid; the value keeps the text itself, which
    // is what SciterCall() records as the payload.
    At(value)->kind = Value::kJson;
    At(value)->text = narrow;
    return 0;
  }
  void ValueNativeFunctorSet(html::SciterValue* value, html::SciterNativeFunction function) override {
    At(value)->kind = Value::kFunction;
    At(value)->function = std::move(function);
  }

 private:
  // The kind tells which field counts: text for strings, numbers from PageRequest() and JSON,
  // number for values set through ValueIntDataSet(), function for functors.
  struct Value {
    enum Kind { kUndefined, kString, kNumber, kBool, kJson, kFunction } kind = kUndefined;
    std::string text;
    int number = 0;
    html::SciterNativeFunction function;
  };
  // Expects an initialised value. A const SciterValue only fixes the handle, so the object behind
  // it can still be changed.
  static Value* At(const html::SciterValue* value) { return static_cast<Value*>(value->handle); }
  static std::u16string Wide(const std::string& text) { return client::platform::Utf8ToWide(text); }

  void* debugParam_ = nullptr;
  html::SciterDebugOutput debugOutput_ = nullptr;
};

}  // namespace qx::test
