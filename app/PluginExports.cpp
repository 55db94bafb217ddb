#include "app/PluginExports.h"

#include <string>
#include <unordered_map>

#include "app/ClientWindowContext.h"
#include "app/ShellHooks.h"

namespace {

extern "C" int32_t PluginCreateNotice(const char* text, int32_t style) {
  const auto create = qx::client::GetShellHooks().createNotice;
  return create != nullptr ? create(text, style) : 0;
}

extern "C" void* PluginGethWnd() { return qx::client::ClientWindowContext::Instance().NativeHandle(); }

const std::unordered_map<std::string, uintptr_t>& FunctionTable() {
  static const std::unordered_map<std::string, uintptr_t> table{
      {"CreateNotice", reinterpret_cast<uintptr_t>(&PluginCreateNotice)},
      {"GethWnd", reinterpret_cast<uintptr_t>(&PluginGethWnd)},
  };
  return table;
}

}  // namespace

extern "C" uintptr_t GetFunctionOffset(const char* name) {
  if (name == nullptr) return 0;
  const auto& table = FunctionTable();
  const auto found = table.find(name);
  return found == table.end() ? 0 : found->second;
}
