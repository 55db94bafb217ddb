// A page engine library for the engine loader's tests: its SciterAPI gives
// an engine of the right version that tells itself apart by a fifth version
// word. The script tests pick this file up too, where it compiles to nothing.
#if defined(QX_TEST_PAGE_ENGINE_BUILD)

#include "html/SciterEngine.h"

namespace {

// A do-nothing engine: its load, option and set calls report success without keeping or reading
// their arguments, so a caller gets through its setup steps without any page existing. Calls that
// would have to produce a result report failure or zero instead.
class TestPageEngine final : public qx::html::ISciterEngine {
 public:
  unsigned SciterVersion(unsigned word) override {
    // Words 0 to 3 are the version proper and index 4 holds the identifying 77; word 5 and above
    // give 0 rather than reading past the array.
    constexpr unsigned kWords[5] = {6, 0, 4, 5, 77};
    return word < 5 ? kWords[word] : 0;
  }
  void SciterSetupDebugOutput(qx::html::SciterViewHandle, void*, qx::html::SciterDebugOutput) override {}
  bool SciterSetOption(qx::html::SciterViewHandle, unsigned, uintptr_t) override { return true; }
  bool SciterProcX(qx::html::SciterViewHandle, const qx::html::SciterWindowlessMessage&) override { return true; }
  void SciterSetCallback(qx::html::SciterViewHandle, qx::html::SciterNotificationHandler, void*) override {}
  bool SciterLoadFile(qx::html::SciterViewHandle, const std::u16string&) override { return true; }
  bool SciterLoadHtml(qx::html::SciterViewHandle, const uint8_t*, size_t, const std::u16string&) override {
    return true;
  }
  bool SciterCall(qx::html::SciterViewHandle, const char*, unsigned, const qx::html::SciterValue*,
                  qx::html::SciterValue*) override {
    // The result value is left untouched, so a caller must go by the false.
    return false;
  }
  bool SciterSetVariable(qx::html::SciterViewHandle, const char*, const qx::html::SciterValue*) override {
    return true;
  }
  void ValueInit(qx::html::SciterValue* value) override { value->handle = nullptr; }
  // Nothing is ever allocated behind a handle here, so clearing only nulls it.
  void ValueClear(qx::html::SciterValue* value) override { value->handle = nullptr; }
  void ValueCopy(qx::html::SciterValue*, const qx::html::SciterValue*) override {}
  bool ValueStringData(const qx::html::SciterValue*, std::u16string&) override { return false; }
  void ValueStringDataSet(qx::html::SciterValue*, std::u16string_view) override {}
  void ValueIntDataSet(qx::html::SciterValue*, int, unsigned) override {}
  void ValueToString(qx::html::SciterValue*, unsigned) override {}
  size_t ValueFromString(qx::html::SciterValue*, std::u16string_view, unsigned) override { return 0; }
  void ValueNativeFunctorSet(qx::html::SciterValue*, qx::html::SciterNativeFunction) override {}
};

}  // namespace

// C linkage keeps the symbol name unmangled, and default visibility exports it even when the
// library is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) qx::html::ISciterEngine* SciterAPI() {
  // Built on the first call and shared by later ones; the library owns it, so callers must not
  // delete it.
  static TestPageEngine engine;
  return &engine;
}

#endif
