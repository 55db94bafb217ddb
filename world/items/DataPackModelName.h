// The model file names that custom data pack entries carry: a name becomes
// part of a path only when it is terminated inside its field and holds no
// separator, drive mark or "..".
#pragma once

#include <cstddef>
#include <string>

namespace qx::world {

// True with the name when the field of size bytes holds a terminated,
// non-empty name without '\', '/', ':' and "..".
bool DataPackModelName(const char* field, size_t size, std::string& name);

}  // namespace qx::world
