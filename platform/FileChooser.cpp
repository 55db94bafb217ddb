/*
 * Keeps two process-wide values without a lock: the registered chooser, as a plain pointer that is
 * never deleted here, and the path last dropped.
 */
#include "platform/FileChooser.h"

#include <utility>

namespace qx::client::platform {

namespace {

NullFileChooser g_nullChooser;
IFileChooser* g_chooser = nullptr;
std::string g_droppedFile;

}  // namespace

bool NullFileChooser::ChooseFile(const FileChoice&, FileChosen done) {
  // Calling an empty std::function throws, hence the test.
  if (done) done(false, std::string());
  return true;
}

// Registering null brings the null chooser back.
IFileChooser& GetFileChooser() { return g_chooser != nullptr ? *g_chooser : g_nullChooser; }
void SetFileChooser(IFileChooser* chooser) { g_chooser = chooser; }

void StoreDroppedFile(const std::string& path) { g_droppedFile = path; }

std::string TakeDroppedFile() { return std::exchange(g_droppedFile, std::string()); }

}  // namespace qx::client::platform
