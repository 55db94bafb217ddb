// The HTML loading screen: the "LoadingData" model of the "Loading"
// document (phase, percent, bar fill, step names and the rotating tips in
// the client's language), opened once and updated every loading frame while
// the "Loading" panel is on. A document that fails to open is not tried
// again during the run.
#pragma once

#include <string>

#include "html/RmlData.h"

namespace qx::scenes {

inline constexpr const char* kLoadingDocument = "Loading";
inline constexpr const char* kLoadingModel = "LoadingData";
inline constexpr double kLoadingTipMs = 4400.0;
inline constexpr double kLoadingTipFadeMs = 4220.0;

// The model for a progress 0..1, the complete flag, the milliseconds since
// the first tip showed, a language code ("Eng", "Spn", else Portuguese) and
// the file being loaded ("File", UTF-8; empty once complete).
qxrml::Data BuildLoadingData(float progress, bool complete, double tipElapsedMs, const std::string& languageCode,
                             const char* file);

// After the completion animation: closes the document and starts the tips over.
void CloseLoadingDocument();
// Forgets the open and failed flags and the tip clock (a new run, tests).
void ResetLoadingDocument();

}  // namespace qx::scenes
