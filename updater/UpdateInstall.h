// The helper's install of staged candidates: each listed file that is not in
// place is replaced by its ".new" candidate, the executable last, after a
// backup of the live file in a rollback folder of the staging folder; a
// failed step puts every earlier one back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "updater/UpdateManifest.h"

namespace qx::updater {

// One planned replacement; paths are relative to the game folder with backslash separators.
struct InstallStep {
  std::string target;
  std::string candidate;  // target + ".new"
  std::string backup;     // ".qx-update\rollback-…\" + the target's own path
  bool targetExisted = false;
  bool backedUp = false;
  bool installed = false;
};

// True when the step's file name is "Qxclient.exe" without letter case.
bool IsExecutableStep(const InstallStep& step);

// Stands between a planned step and its install, so a test can make one fail.
using InstallStepGate = std::function<bool(const InstallStep&)>;

// Plans and performs the replacements below gameFolder. Every live file is
// either its old or its new content at any moment: the backup is a hard
// link (or a synced copy) and the candidate is renamed over the target in
// one step. On failure the error is set ("missing/invalid candidate: path",
// "unsafe rollback path", "unsafe target", "file locked; update cancelled",
// "cannot install candidate", with "; rollback incomplete, backups
// preserved" when an undo failed) and the installed steps are undone.
bool ApplyStagedUpdate(const std::string& gameFolder, const std::vector<UpdateManifestEntry>& entries,
                       std::string& error, const InstallStepGate& gate = nullptr);

}  // namespace qx::updater
