// The one buff state system: the buff table, the hero's buff times and
// values. It is offered every main window message for its timers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/buffs/BuffScriptLoader.h"
#include "world/buffs/BuffStateValueControl.h"
#include "world/buffs/BuffTimeControl.h"

namespace qx::world {

class BuffStateSystem {
 public:
  BuffStateSystem() = default;
  virtual ~BuffStateSystem() = default;
  // Creates the loader (reading the table at path), then the two controls.
  void Initialize(const std::string& path);
  // Offers a window message; true when it was one of the buff timers.
  virtual bool HandleWindowMessage(unsigned message, uintptr_t wParam, intptr_t lParam);

  const std::shared_ptr<BuffScriptLoader>& Loader() const { return loader_; }
  const std::shared_ptr<BuffTimeControl>& TimeControl() const { return time_; }
  const std::shared_ptr<BuffStateValueControl>& ValueControl() const { return values_; }

 private:
  std::shared_ptr<BuffScriptLoader> loader_;
  std::shared_ptr<BuffTimeControl> time_;
  std::shared_ptr<BuffStateValueControl> values_;
};

// The table of the preferred language's folder.
std::shared_ptr<BuffStateSystem> CreateBuffStateSystem();
std::shared_ptr<BuffStateSystem> CreateBuffStateSystem(const std::string& path);

extern std::shared_ptr<BuffStateSystem> g_BuffStateSystem;

// Null before the system exists.
BuffStateSystem* GetBuffStateSystem();
BuffScriptLoader* GetBuffScriptLoader();
BuffTimeControl* GetBuffTimeControl();
BuffStateValueControl* GetBuffStateValueControl();

}  // namespace qx::world
