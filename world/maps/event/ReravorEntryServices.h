// The entry window of the relic world (window 29) as the entry device's
// opening sequence uses it: the device it belongs to, its state flag and
// the flag that the entry request went out. The window's subsystem
// registers its own; until then a window that keeps the sent flag and sends
// nothing stands in.
#pragma once

namespace qx::world {

class OBJECT;

class IReravorEntryServices {
 public:
  virtual ~IReravorEntryServices() = default;
  virtual void SetGateNpc(OBJECT* device) { device_ = device; }
  virtual void ClearState() {}
  virtual bool RequestSent() const { return requestSent_; }
  // Sends the entry request to the server and sets the sent flag.
  virtual void SendEnterRequest() { requestSent_ = true; }
  virtual void ClearRequestSent() { requestSent_ = false; }
  OBJECT* Device() const { return device_; }

 private:
  OBJECT* device_ = nullptr;
  bool requestSent_ = false;
};

IReravorEntryServices& ReravorEntryServices();
// Registers the window (not owned); null puts the stand-in back.
void SetReravorEntryServices(IReravorEntryServices* window);
bool ReravorEntryServicesRegistered();

}  // namespace qx::world
