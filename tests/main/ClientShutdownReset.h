// Puts back what the client's shutdown sets, for the tests whose real main
// window goes through the client's own procedure: its destroy is the
// client's shutdown, and every later frame of the process would be skipped.
#pragma once

#include "app/ExitPaths.h"
#include "main/MainWindowHandler.h"

namespace qx::test {

inline void ResetClientShutdown() {
  client::GetMainWindowHandler().ResetForLoop();
  client::ClientQuitting = false;
  client::ResetCloseOriginLog();
}

}  // namespace qx::test
