// Window 95 of the window system is the script window manager.
#include "script/ScriptWindowManager.h"
#include "ui/NewUISystem.h"

namespace qx::script {

void RegisterScriptWindowManager() {
  ui::SetWindowMaker(kScriptWindowManagerId, [](ui::CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIScriptWindowManager>();
    created = window->Create(manager);
    // Shown and enabled from the main game's first frame.
    window->Show(true);
    window->Enable(true);
    return std::unique_ptr<ui::CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::script
