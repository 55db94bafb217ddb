/*
 * Copies a fixed-size field into a string once its bytes pass the checks; a refusal leaves name
 * unchanged.
 */
#include "world/items/DataPackModelName.h"

#include <cstring>

namespace qx::world {

bool DataPackModelName(const char* field, size_t size, std::string& name) {
  // The search is bounded by size, so an unterminated field is not read past its end.
  const void* end = std::memchr(field, '\0', size);
  if (end == nullptr) return false;
  const std::string candidate(field, static_cast<const char*>(end));
  if (candidate.empty() || candidate.find_first_of("\\/:") != std::string::npos ||
      candidate.find("..") != std::string::npos)
    return false;
  name = candidate;
  return true;
}

}  // namespace qx::world
