/*
 * Keeps one unlocked event counter; because it wraps, a changed value is the signal, not a larger
 * one.
 */
#include "app/WindowActivity.h"

#include "platform/PlatformEvent.h"

namespace qx::client {

namespace {

uint32_t g_activity = 0;

}  // namespace

uint32_t WindowActivityCount() { return g_activity; }

void CountWindowActivity(int eventKind) {
  if (eventKind == platform::kEventTimer || eventKind == platform::kEventSocket) return;
  ++g_activity;
}

}  // namespace qx::client
