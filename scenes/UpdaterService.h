// The self-updater as the login flow sees it: reset on every connect-server
// link, the check that runs before the server list, its answers of head 0xF4
// and its per-frame time-out. A global slot holds a null updater, whose check
// counts as done, until the real one is registered.
#pragma once

#include <cstdint>
#include <string>

namespace qx::scenes {

class IUpdaterService {
 public:
  virtual ~IUpdaterService() = default;
  // Forgets the check of the previous connect-server link.
  virtual void Reset() = 0;
  // True once the check has finished with a current client.
  virtual bool IsCheckDone() = 0;
  // Starts the check (only from the reset state).
  virtual void StartCheck() = 0;
  // One answer of head 0xF4 (C1 or C2 frame, whole length).
  virtual void HandlePacket(const uint8_t* frame, int size) = 0;
  // Once per frame of the login screen: fails a check the server left silent.
  virtual void Tick() = 0;
  // The progress line the login screen shows ("status percent%"), empty when there is no status.
  virtual std::string ProgressLine() const { return {}; }
  // The message of a check that has failed, empty while it has not.
  virtual std::string FailureMessage() const { return {}; }
};

// The registered updater, or the null one.
IUpdaterService& GetUpdaterService();
// Registers the updater (null puts the null one back).
void SetUpdaterService(IUpdaterService* service);

}  // namespace qx::scenes
