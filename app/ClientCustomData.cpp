#include "app/ClientCustomData.h"

namespace qx::client {

bool ClientCustomData::Load() { return true; }

uint8_t ClientCustomData::FeatureByte(int n) const {
  const int index = 224 + n;
  if (index < 0 || index >= static_cast<int>(kFeatureBlockSize)) return 0;
  return features_[static_cast<size_t>(index)];
}

bool ClientCustomData::PluginEnabled() const {
  return (features_[116] | features_[117] | features_[118] | features_[119]) != 0;
}

std::string ClientCustomData::PluginName() const {
  std::string name;
  for (size_t i = 120; i < 152 && features_[i] != 0; ++i) name.push_back(static_cast<char>(features_[i]));
  return name;
}

ClientCustomData& GetClientCustomData() {
  static ClientCustomData data;
  return data;
}

}  // namespace qx::client
