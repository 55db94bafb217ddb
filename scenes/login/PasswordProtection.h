// The protection of saved passwords: AES-256-GCM under the per-user secret
// key, bound to the account it belongs to. A blob that does not open (another
// user's key, a damaged value, another account) gives no password.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/UserSecretKey.h"

namespace qx::scenes {

// Nonce (12 bytes), cipher text, tag (16 bytes); empty on failure.
std::vector<uint8_t> ProtectPassword(const client::platform::UserSecretKey& key, const std::string& account,
                                     const std::string& password);
// False (and an empty password) when the blob does not open.
bool UnprotectPassword(const client::platform::UserSecretKey& key, const std::string& account,
                       const std::vector<uint8_t>& blob, std::string& password);
// Overwrites the bytes before they are freed.
void WipeString(std::string& text);

}  // namespace qx::scenes
