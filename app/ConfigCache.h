// Integer settings of the custom config file, read once and then answered
// from memory so hot paths can test a switch without touching the file.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qx::clientconfig {

// The custom settings file, a game path relative to the game folder.
inline constexpr char kCustomConfigPath[] = ".\\Data\\Custom\\config.ini";

// The cached value of section|key; on the first call reads it from the custom
// config file (defaultValue when missing) and caches it, defaults included.
// Not thread-safe: calls must not overlap.
int ReadConfigIntCached(std::string_view section, std::string_view key, int defaultValue);

// The shared cache, keyed by section + "|" + key exactly as passed.
std::map<std::string, int>& GetConfigIntCache();

// Writes value under section and key of the custom config file and caches it;
// false when the file could not be written (the cache holds the value anyway).
bool SetCustomConfigInt(std::string_view section, std::string_view key, int value);

// Forgets every cached value (tests start from an empty cache).
void ClearConfigIntCache();

}  // namespace qx::clientconfig
