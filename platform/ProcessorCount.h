// How many processors this process may run on.
#pragma once

namespace qx::client::platform {

// The processors of the process's affinity mask (a container or `taskset`
// may give it fewer than the machine has), else the machine's online
// processors; 0 when neither is known.
unsigned UsableProcessorCount();

}  // namespace qx::client::platform
