// The sample folder's feature switches in Data/Custom/ClientFeatures.ini.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

// Sets the key of [ClientFeatures] to the value, keeping the rest of the
// file the other writers made (the file is made when missing).
void SetSampleClientFeature(const std::filesystem::path& root, const std::string& key, const std::string& value);

}  // namespace qx::sample
