/*
 * Keeps one process-wide gate pointer that is never null, since it starts at a do-nothing gate.
 */
#include "net/requests/UpdateCheckGate.h"

namespace qx::network {

namespace {

class NullUpdateCheckGate final : public IUpdateCheckGate {
 public:
  void ResetUpdater() override {}
  bool IsUpdateCheckDone() override { return true; }
  void StartUpdateCheck() override {}
};

NullUpdateCheckGate g_nullGate;
IUpdateCheckGate* g_gate = &g_nullGate;

}  // namespace

IUpdateCheckGate& GetUpdateCheckGate() { return *g_gate; }

// The slot does not own the gate, so a registered object must outlive its registration.
void SetUpdateCheckGate(IUpdateCheckGate* gate) { g_gate = gate != nullptr ? gate : &g_nullGate; }

bool UpdateCheckGateRegistered() { return g_gate != &g_nullGate; }

}  // namespace qx::network
