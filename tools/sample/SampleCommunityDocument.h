// The friend window's HTML face of the sample folder: the "Community"
// document over "community_model" (friends, letters and the block list in
// three tabs, the name menu and the confirmation box), every element the
// window's clicks name carrying its id, every row its "data-name".
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleCommunityDocumentText();
// Writes Data/UI/Community.rml.
void WriteSampleCommunityDocument(const std::filesystem::path& root);

}  // namespace qx::sample
