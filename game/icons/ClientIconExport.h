// The client's icon export: over its GL drawing, its item table and its
// chat log, where the export's messages go as system lines.
#pragma once

#include "game/icons/IconExporter.h"

namespace qx::game::icons {

IconExporter& ClientIconExport();

}  // namespace qx::game::icons
