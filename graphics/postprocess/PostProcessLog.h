// The post-processing log ".\Data\Engine\PostProcess.log" (one dated line per
// message, the file opened and closed each time) and the failure report that
// writes the same text to the client log with the "[PostProcess] " tag.
#pragma once

#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

inline constexpr const char* kPostProcessLogPath = ".\\Data\\Engine\\PostProcess.log";

// Appends one line (cut at 1023 bytes); a line that cannot be written is
// dropped.
void WritePostProcessLog(const char* format, ...) QX_PRINTF_FORMAT(1, 2);
// The line to the post-processing log and, tagged and ended with "\r\n", to
// the client log.
void ReportPostProcess(const char* format, ...) QX_PRINTF_FORMAT(1, 2);

}  // namespace qx::client::graphics
