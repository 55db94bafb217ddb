// The HUD look (feature byte 16 of the client custom data) set for a test's
// scope, and the block the test found put back when it ends.
#pragma once

#include <array>
#include <cstdint>

#include "app/ClientCustomData.h"

namespace qx::ui::kittest {

class ScopedHudLook {
 public:
  explicit ScopedHudLook(int look) : saved_(client::GetClientCustomData().FeatureBlock()) {
    auto block = saved_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  ~ScopedHudLook() { client::GetClientCustomData().SetFeatureBlock(saved_); }
  ScopedHudLook(const ScopedHudLook&) = delete;
  ScopedHudLook& operator=(const ScopedHudLook&) = delete;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_;
};

}  // namespace qx::ui::kittest
