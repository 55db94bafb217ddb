// The admin tool's two documents built into the client: "AdminTool" (the
// game master's panel with its five tabs over the data model
// "AdminToolData") and "AdminReload" (the reload bar over "AdminReloadData").
// Non-ASCII labels are numeric character references.
#pragma once

#include <string>
#include <vector>

namespace qxrml {

inline constexpr const char* kAdminToolDocument = "AdminTool";
inline constexpr const char* kAdminToolModel = "AdminToolData";
inline constexpr const char* kAdminReloadDocument = "AdminReload";
inline constexpr const char* kAdminReloadModel = "AdminReloadData";

const std::string& AdminToolRml();
const std::string& AdminReloadRml();
// The data sets of the reload bar's buttons, in their order; "monster" and
// "all" ask for a second click.
const std::vector<std::string>& AdminReloadSets();

}  // namespace qxrml
