/*
 * Keeps one updater pointer that is never null, falling back to a do-nothing updater; a registered
 * object is not owned here and must outlive its registration.
 */
#include "scenes/UpdaterService.h"

namespace qx::scenes {

namespace {

class NullUpdaterService final : public IUpdaterService {
 public:
  void Reset() override {}
  bool IsCheckDone() override { return true; }
  void StartCheck() override {}
  void HandlePacket(const uint8_t*, int) override {}
  void Tick() override {}
};

NullUpdaterService g_nullUpdater;
IUpdaterService* g_updater = &g_nullUpdater;

}  // namespace

IUpdaterService& GetUpdaterService() { return *g_updater; }

void SetUpdaterService(IUpdaterService* service) { g_updater = service != nullptr ? service : &g_nullUpdater; }

}  // namespace qx::scenes
