// Process entry: the update helper when asked for, otherwise the client (the
// Windows build's `WinMain`).
#include <string>
#include <vector>

#include "main/BootClient.h"
#include "platform/EndRequestSignals.h"
#include "platform/HeapReturn.h"
#include "updater/UpdateHelper.h"

int main(int argc, char** argv) {
  // Before the first large block: the thresholds hold for the whole run.
  qx::client::platform::FixHeapReturnThresholds();
  qx::startup::StartupArgs args;
  args.commandLine = argc > 0 ? std::string("\"") + argv[0] + "\"" : std::string();
  for (int i = 1; i < argc; ++i) {
    args.arguments.emplace_back(argv[i]);
    args.commandLine += ' ';
    args.commandLine += argv[i];
  }
  int helperExitCode = 0;
  if (qx::updater::RunUpdateHelperMode(args.arguments, helperExitCode)) return helperExitCode;
  // From here on SIGTERM, SIGHUP and SIGINT are held for the message loop, so
  // one that comes while the client is still starting ends it through the
  // clean shutdown as soon as its window is up, not on the spot.
  qx::client::platform::CatchEndRequestSignals();
  return qx::startup::RunClientStartup(args);
}
