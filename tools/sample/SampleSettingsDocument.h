// The options window's HTML document of the sample folder: "Settings", bound
// to "settings_model", with a navigation list of the categories and their
// sections, the scrolling content of rows and items (check boxes, sliders,
// lists, choice buttons, actions) that send SetBool, SetInt and Click, and
// the dialogue buttons.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleSettingsDocumentText();
// Writes it as Data/UI/Settings.rml.
void WriteSampleSettingsDocument(const std::filesystem::path& root);

}  // namespace qx::sample
