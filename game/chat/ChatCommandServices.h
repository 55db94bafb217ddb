// What the chat command processor asks of systems that are not built yet or
// live above the game floor: each method starts with its smallest behaviour,
// the owning subsystem (or a test) registers a set that does the real work.
#pragma once

#include <string>

namespace qx::game {

class IChatCommandServices {
 public:
  virtual ~IChatCommandServices() = default;
  // The admin tool's and the icon export's own commands; true when taken.
  virtual bool HandleAdminToolCommand(const std::string& /*line*/) { return false; }
  virtual bool HandleExportIconsCommand(const std::string& /*line*/) { return false; }
  // A log-out request waits for its answer.
  virtual bool LogOutPending() { return false; }
  // Reloads every script window; false when there is no script window manager.
  virtual bool ReloadScriptWindows() { return false; }
  // Whether the crash test is switched on (the marker file exists), and the
  // deliberate fault the crash reporter records.
  virtual bool CrashTestEnabled();
  virtual void RaiseCrashTest();
  // The personal-shop titles over the players.
  virtual void ShowShopTitles() {}
  virtual void HideShopTitles() {}
  // The names over characters, and the screenshot writer's item-icon dump.
  virtual void ToggleCharacterNames() {}
  virtual void EnableItemIconDump() {}
  // The world where trading is off.
  virtual bool IsTradeRestrictedWorld() { return false; }
  // One of the two ring items changes the hero's look.
  virtual bool HasTransformRing(int /*ring1*/, int /*ring2*/) { return false; }
  // "/" and an item or set name: shows its explanation; true when one matched.
  virtual bool OpenItemByName(const std::string& /*line*/) { return false; }
};

IChatCommandServices& ChatCommandServices();
// Registers a set (not owned); null puts the default back.
void SetChatCommandServices(IChatCommandServices* services);
bool ChatCommandServicesRegistered();
// The crash reporter's test fault (the roof registers it); without one the
// crash test only writes its log line.
void SetCrashTestRaiser(void (*raise)());

}  // namespace qx::game
