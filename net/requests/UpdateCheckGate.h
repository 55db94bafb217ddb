// What the connect-server requests ask of the self-updater and the server
// list above them: the greeting resets both, and the server-list request
// waits for the updater's check. A global slot holds a null gate, whose check
// counts as done, until the login-flow service registers itself.
#pragma once

namespace qx::network {

class IUpdateCheckGate {
 public:
  virtual ~IUpdateCheckGate() = default;
  // Resets the updater and empties the server list store and the server-select rows.
  virtual void ResetUpdater() = 0;
  // True once the updater's check has finished (its state 7).
  virtual bool IsUpdateCheckDone() = 0;
  // Starts the updater's check.
  virtual void StartUpdateCheck() = 0;
};

// The registered gate, or the null one.
IUpdateCheckGate& GetUpdateCheckGate();
// Registers the gate (null puts the null one back).
void SetUpdateCheckGate(IUpdateCheckGate* gate);
// True while a gate other than the null one is registered.
bool UpdateCheckGateRegistered();

}  // namespace qx::network
