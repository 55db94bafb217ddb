// The game's half of the hand-over to the update helper: the staging folder
// ".qx-update" below the game folder, the relaunch counter that stops update
// loops, the helper's command line and the process start. The helper uses
// the same command line and process start to bring the game back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::updater {

inline constexpr const char* kStagingFolder = ".qx-update";
inline constexpr const char* kHelperSwitch = "--qx-update-helper";
inline constexpr const char* kHelperFileName = "UpdateHelper.exe";
// The staged path of the executable the game that handed over ran from.
inline constexpr const char* kStagedGameFileName = "game";
inline constexpr const char* kRelaunchVariable = "QX_VN_UPDATE_RELAUNCH";

// Writes the bytes to ".qx-update\name" below base (creating the folder),
// through the descriptors of the safe walk, and syncs it to disk.
bool WriteStagingFile(const std::string& base, const std::string& name, const std::vector<uint8_t>& bytes);

// Copies the file at source to ".qx-update\name" below base as an executable,
// written beside it first and renamed over an older copy.
bool CopyExecutableToStaging(const std::string& base, const std::string& name, const std::string& source);

// The argument wrapped in double quotes so that SplitCommandLineArguments
// gives it back unchanged (backslashes before a quote and at the end doubled).
std::string QuoteCommandLineArgument(const std::string& argument);
// The arguments of a command-line text, by the rules QuoteCommandLineArgument writes for.
std::vector<std::string> SplitCommandLineArguments(const std::string& text);

// Starts the application with the arguments of the text (split as above) in
// the working folder, with this process's environment; false when it could
// not be started.
bool LaunchProcess(const std::string& application, const std::string& argumentText, const std::string& folder);

// The relaunch counter as the environment holds it: its leading decimal
// digits (an optional sign first); 0 when absent, longer than 15 characters
// or without digits.
long ReadRelaunchCount();
void StoreRelaunchCount(long count);

// This process's own arguments after the program name.
std::vector<std::string> OwnCommandLineArguments();

}  // namespace qx::updater
