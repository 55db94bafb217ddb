// The shared style sheets of the sample folder's UI data and the common
// message box document: "Base.rcss" (the documents' fonts, the text input
// look "input.text" and the control kit's sprites over one generated kit
// picture), "MessageBox.rcss" (the frame classes of the message box) and
// "MessageBox.rml" (the common box: title, text, input, buttons).
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// Where the kit's sprites lie, relative to the UI folder.
inline constexpr const char* kSampleKitPicture = "Image/Component/Kit_Solstice.png";

std::string SampleBaseSheetText();
std::string SampleMessageBoxSheetText();
std::string SampleMessageBoxDocumentText();
// Writes the three as Data/UI/Base.rcss, MessageBox.rcss and MessageBox.rml,
// with the kit picture under Data/UI/.
void WriteSampleBaseSheets(const std::filesystem::path& root);

}  // namespace qx::sample
