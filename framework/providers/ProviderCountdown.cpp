#include "framework/providers/ProviderCountdown.h"

#include "app/ClientClock.h"

namespace qx::framework {

bool ProviderCountdown::Due() {
  if (!(intervalMs_ > 0.0)) return false;
  const double now = client::runtime::GetClockService().ElapsedMs();
  if (lastTickMs_ == 0.0) lastTickMs_ = now;
  if (now - lastTickMs_ < intervalMs_) return false;
  lastTickMs_ = now;
  return true;
}

void ProviderCountdown::Restart(double intervalMs) {
  intervalMs_ = intervalMs;
  lastTickMs_ = 0.0;
}

}  // namespace qx::framework
