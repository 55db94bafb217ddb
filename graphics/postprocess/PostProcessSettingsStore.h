// The current post-processing record: loaded from the settings file (reread
// at most once a second), applied by the option windows and the character
// scene, saved back, and handed to the passes each frame as the effective
// record with the main scene's cinematic look laid over it.
#pragma once

#include <string>
#include <vector>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::client::graphics {

inline constexpr const char* kPostProcessIniPath = ".\\Data\\Engine\\PostProcess.ini";
inline constexpr const char* kPostProcessSealedIniPath = ".\\Data\\Custom\\config.ini";
inline constexpr const char* kPostProcessIniSection = "PostProcess";

// The file the settings live in: config.ini of a sealed data pack, else
// PostProcess.ini.
const char* PostProcessConfigPath();

// The record the file's lines give (section [PostProcess]): EffectPreset
// first, then every key over the preset's (or the default) value, clamped;
// a real that does not read as a finite number keeps its value.
PostProcessSettings ReadPostProcessSettingsFromLines(const std::vector<std::string>& lines);
// The file's lines changed so that they read as the record: EffectPreset
// when the preset in force differs from the file's, then each key whose
// value the file does not already give; every other line stays as it was.
std::vector<std::string> WritePostProcessSettingsToLines(std::vector<std::string> lines,
                                                         const PostProcessSettings& settings);

// Reads the file into the current record unless an applied record is in
// force or (without force) the last load or apply is under a second old.
void LoadPostProcessSettings(bool force);
// The current record, loaded first.
PostProcessSettings GetPostProcessSettings();
// The record every pass reads this frame.
PostProcessSettings GetEffectivePostProcessSettings();
// Clears the source tag and reads the file now.
void ReloadPostProcessSettings();
// Clears the source tag and the load time, so the next read reloads.
void ResetPostProcessSettingsSource();
// Makes the record current; a non-zero tag keeps reloads from replacing it.
void ApplyPostProcessSettings(const PostProcessSettings& settings, int sourceTag);
void SetCurrentPostProcessSettings(const PostProcessSettings& settings, int sourceTag);
// Writes the record to the file; only a write that succeeded makes it the
// current record (tag 0). False when the write failed.
bool SavePostProcessSettings(const PostProcessSettings& settings);
// The tag of the record in force (0: follows the file).
int PostProcessSettingsSourceTag();

// Forgets the record and every load (the fast exit and the tests).
void ResetPostProcessSettingsStore();

}  // namespace qx::client::graphics
