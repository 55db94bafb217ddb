// The classic UI manager: owns the tables the classic windows share, among
// them the harmony option table it reads at start-up (the client cannot run
// without it) and registers for the tooltips, the item checks and the mix.
#pragma once

#include <memory>

namespace qx::world {
class JewelHarmonyInfo;
}

namespace qx::ui {

// The exit code of a start-up without the harmony option table.
inline constexpr int kHarmonyTableExitCode = 1;

class CUIManager {
 public:
  // Reads the harmony table of the current language; a missing or short
  // file asks the client to end with its message and a non-zero code.
  CUIManager();
  ~CUIManager();
  CUIManager(const CUIManager&) = delete;
  CUIManager& operator=(const CUIManager&) = delete;

  // Null when the table could not be read.
  const world::JewelHarmonyInfo* Harmony() const { return harmony_.get(); }

 private:
  std::unique_ptr<world::JewelHarmonyInfo> harmony_;
};

}  // namespace qx::ui
