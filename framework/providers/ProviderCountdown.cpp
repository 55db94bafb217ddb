#include "framework/providers/ProviderCountdown.h"

#include "app/ClientClock.h"

namespace qx::framework {

bool ProviderCountdown::Due() {
  if (!(intervalMs_ > 0.0)) return false;
  const double now = client::runtime::GetClockService().ElapsedMs();
  if (lastTickMs == 0.0) lastTickMs = now;
  if (now - lastTickMs < intervalMs_) return false;
  lastTickMs = now;
  return true;
}

void ProviderCountdown::Restart(double intervalMs) {
  intervalMs_ = intervalMs;
  lastTickMs = 0.0;
}

}  // namespace qx::framework
