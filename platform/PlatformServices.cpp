/*
 * Keeps one pointer per platform service, which the getters dereference without a check and the
 * setters replace without a lock. As the slots don't own what they point to, a registered object
 * has to be taken out with a null set before it is destroyed, or the getter would hand out a
 * dangling reference.
 */
#include "platform/PlatformServices.h"

#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

// Defined here because the header only forward-declares WindowSize, and returning it by value
// needs the complete type.
WindowSize NullWindow::ClientSize() const { return {}; }

namespace {

// Constant-initialised, so every slot holds its null object before any code runs.
NullPlatformApp g_nullApp;
NullTimerService g_nullTimers;
NullNotificationService g_nullNotifications;
NullUserDialogService g_nullDialogs;
NullImeService g_nullIme;

IPlatformApp* g_app = &g_nullApp;
ITimerService* g_timers = &g_nullTimers;
INotificationService* g_notifications = &g_nullNotifications;
IUserDialogService* g_dialogs = &g_nullDialogs;
IImeService* g_ime = &g_nullIme;

}  // namespace

IPlatformApp& GetPlatformApp() { return *g_app; }
void SetPlatformApp(IPlatformApp* app) { g_app = app ? app : &g_nullApp; }
ITimerService& GetTimerService() { return *g_timers; }
void SetTimerService(ITimerService* service) { g_timers = service ? service : &g_nullTimers; }
INotificationService& GetNotificationService() { return *g_notifications; }
void SetNotificationService(INotificationService* service) {
  g_notifications = service ? service : &g_nullNotifications;
}
IUserDialogService& GetUserDialogService() { return *g_dialogs; }
void SetUserDialogService(IUserDialogService* service) { g_dialogs = service ? service : &g_nullDialogs; }
IImeService& GetImeService() { return *g_ime; }
void SetImeService(IImeService* service) { g_ime = service ? service : &g_nullIme; }

}  // namespace qx::client::platform
