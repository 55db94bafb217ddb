/*
 * Keeps loaded layouts by name; a pointer from Find lasts until that name is registered again or
 * the registry is cleared.
 */
#include "framework/LayoutRegistry.h"

namespace qx::framework {

RUDELayoutRegistry& RUDELayoutRegistry::GetInstance() {
  static RUDELayoutRegistry registry;
  return registry;
}

bool RUDELayoutRegistry::RegisterRUDELayout(const std::string& name, const std::string& path) {
  auto document = std::make_unique<RUDELayoutDocument>();
  // Loaded into a new document first, so a failed reload keeps the old one.
  if (!LoadRUDELayoutFile(*document, name, path)) return false;
  documents_[name] = std::move(document);
  return true;
}

const RUDELayoutDocument* RUDELayoutRegistry::Find(const std::string& name) const {
  const auto found = documents_.find(name);
  return found != documents_.end() ? found->second.get() : nullptr;
}

}  // namespace qx::framework
