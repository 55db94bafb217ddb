// A plug-in library for the loader tests. Its entry asks the client for its
// functions and reports through one notice what it got; the variant built
// with QX_TEST_PLUGIN_WITHOUT_ENTRY exports no entry at all. The app tests
// pick this file up too, where it compiles to nothing.
#if defined(QX_TEST_PLUGIN_BUILD)

#include <cstdint>

using GetFunctionOffsetFn = uintptr_t (*)(const char* name);
using CreateNoticeFn = int32_t (*)(const char* text, int32_t style);

#if defined(QX_TEST_PLUGIN_WITHOUT_ENTRY)

extern "C" __attribute__((visibility("default"))) int TestPluginVersion() { return 1; }

#else

extern "C" __attribute__((visibility("default"))) void EntryProc(GetFunctionOffsetFn getFunctionOffset) {
  const uintptr_t createNotice = getFunctionOffset("CreateNotice");
  if (createNotice == 0) return;
  const bool lookupsRight = getFunctionOffset("GethWnd") != 0 && getFunctionOffset("gethwnd") == 0;
  reinterpret_cast<CreateNoticeFn>(createNotice)(lookupsRight ? "test plug-in ran" : "test plug-in: wrong lookups", 7);
}

#endif
#endif
