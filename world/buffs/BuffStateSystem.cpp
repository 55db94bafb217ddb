/*
 * Builds the buff table together with the time and value controls that work from it, and gives the
 * rest of the program access through one global pointer.
 */
#include "world/buffs/BuffStateSystem.h"

#include "app/Preferences.h"

namespace qx::world {

std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

void BuffStateSystem::Initialize(const std::string& path) {
  // The loader must come first: the two controls receive its raw pointer, so it has to stay alive
  // as long as they use it.
  loader_ = std::make_shared<BuffScriptLoader>(path);
  time_ = std::make_shared<BuffTimeControl>(loader_.get());
  values_ = std::make_shared<BuffStateValueControl>(loader_.get());
}

bool BuffStateSystem::HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam) {
  return time_ != nullptr && time_->HandleWindowMessage(message, wParam, lParam);
}

// Only builds and returns the system; the accessors below see it once it is stored in
// g_BuffStateSystem.
std::shared_ptr<BuffStateSystem> CreateBuffStateSystem(const std::string& path) {
  auto system = std::make_shared<BuffStateSystem>();
  system->Initialize(path);
  return system;
}

std::shared_ptr<BuffStateSystem> CreateBuffStateSystem() {
  return CreateBuffStateSystem(BuffTablePath(client::g_Preferences.LanguageCode));
}

// These accessors lend plain pointers without ownership and give null while no system is stored.
BuffStateSystem* GetBuffStateSystem() { return g_BuffStateSystem.get(); }
BuffScriptLoader* GetBuffScriptLoader() { return g_BuffStateSystem ? g_BuffStateSystem->Loader().get() : nullptr; }
BuffTimeControl* GetBuffTimeControl() { return g_BuffStateSystem ? g_BuffStateSystem->TimeControl().get() : nullptr; }
BuffStateValueControl* GetBuffStateValueControl() {
  return g_BuffStateSystem ? g_BuffStateSystem->ValueControl().get() : nullptr;
}

}  // namespace qx::world
