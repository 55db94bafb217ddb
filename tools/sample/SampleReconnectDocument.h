// The reconnect window's HTML document of the sample folder: "Reconnect", a
// dimmed screen with a panel of the reconnect's title, a pulsing ring round
// the seconds left, the step, its four stages and the bar of the budget
// with the count-down line under it; it fades in with "open", turns green
// from "done" on, and tints the ring by the step ("st0" to "st4").
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleReconnectDocumentText();
// Writes it as Data/UI/Reconnect.rml.
void WriteSampleReconnectDocument(const std::filesystem::path& root);

}  // namespace qx::sample
