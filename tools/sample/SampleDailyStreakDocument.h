// The daily reward's HTML face of the sample folder, "DailyStreak": today's
// and tomorrow's rewards, the cycle's two conditions, the 21 days (today
// claimable by a click), the claim button and a close button. The panel
// shows while the body carries the class "open".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// The panel's background (#141c30, nearly opaque).
inline constexpr int kDailyStreakPanelRgb[3] = {20, 28, 48};

std::string SampleDailyStreakDocumentText();
// Writes it under Data/UI/ and switches the daily reward on in ClientFeatures.ini.
void WriteSampleDailyStreakDocument(const std::filesystem::path& root);

}  // namespace qx::sample
