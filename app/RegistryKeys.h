// The registry sections of the player's preferences and saved logins.
#pragma once

namespace qx::client {

// HKEY_CURRENT_USER "SOFTWARE\Halvor\Za2\Config".
inline constexpr const char* kConfigSection = "Config";
// Its sibling "Access": the saved logins.
inline constexpr const char* kAccessSection = "Access";

}  // namespace qx::client
