/*
 * Keeps integer settings of the custom config file in one process-wide map, filled on a read miss
 * and updated by each write. A change made to the file by other means stays unseen for keys
 * already held until the map is cleared.
 */
#include "app/ConfigCache.h"

#include "app/IniFile.h"

namespace qx::clientconfig {

namespace {

std::string CacheKey(std::string_view section, std::string_view key) {
  std::string joined(section);
  joined += '|';
  joined += key;
  return joined;
}

}  // namespace

std::map<std::string, int>& GetConfigIntCache() {
  static std::map<std::string, int> cache;
  return cache;
}

int ReadConfigIntCached(std::string_view section, std::string_view key, int defaultValue) {
  std::map<std::string, int>& cache = GetConfigIntCache();
  std::string cacheKey = CacheKey(section, key);
  const auto found = cache.find(cacheKey);
  if (found != cache.end()) return found->second;
  // The first caller's default sticks: a missing key asked with 0 and later with 1 answers 0 both
  // times.
  const int value = ReadIniInt(kCustomConfigPath, section, key, defaultValue);
  cache.emplace(std::move(cacheKey), value);
  return value;
}

bool SetCustomConfigInt(std::string_view section, std::string_view key, int value) {
  const bool written = WriteIniValue(kCustomConfigPath, section, key, std::to_string(value));
  GetConfigIntCache()[CacheKey(section, key)] = value;
  return written;
}

void ClearConfigIntCache() { GetConfigIntCache().clear(); }

}  // namespace qx::clientconfig
