// Small helpers shared by many loaders: whole-file text reads, paths beside
// the executable, version blocks, the data-file byte scrambler and checksum,
// and the frame-driven pulse of glow effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::client {

// Reads the whole file through the data file system. On failure the output is untouched.
bool ReadDataFileText(const std::string& path, std::string& out);

// The executable's folder, a separator, then the relative path (with the
// game's '\' turned into '/').
std::string ModulePathJoin(const std::string& relative);
// The part after the last '\' or '/'.
std::string FileNameFromPath(const std::string& path);
// Replaces a picture path by its wrapped-image file name (.jpg → .OZJ, ...).
void ConvertExtensionInPlace(std::string& path);

struct FileVersion {
  uint16_t major = 0;
  uint16_t minor = 0;
  uint16_t build = 0;
  uint16_t revision = 0;
};
// The version block of a file. Only the running client carries one here.
bool ReadFileVersionInfo(const std::string& fileName, FileVersion& version, std::string& error);

// The 3-byte mask of scrambled data records (a deployment value).
void SetXorMask3(const std::array<uint8_t, 3>& mask);
// XORs byte i with mask byte i mod 3, in place; applying it twice restores the data.
void ApplyXorMask3(uint8_t* buffer, size_t length);
// The keyed checksum of data files over the whole little-endian 32-bit words
// (a trailing part of less than four bytes is ignored; only the key's low 16 bits count).
uint32_t ComputeDataChecksum(const uint8_t* buffer, size_t length, uint32_t key);

// 0..1 pulse of a glow effect at frame time timeMs (see the source for the shape).
float PulseFromFrameTime(float speed, float phaseDegrees, double timeMs);

// The 128-bit key of the machine identifier hash (a deployment value).
void SetMachineIdKey(const std::array<uint32_t, 4>& key);
// The four words of the identifier: a keyed hash (SipHash-2-4) of the machine
// id text, so the id itself never leaves the machine.
std::array<uint32_t, 4> MachineIdWords(std::string_view machineId, const std::array<uint32_t, 4>& key);
// Writes the identifier as "%08X-%08X-%08X-%08X" (35 characters and a zero)
// from the first readable, non-empty machine id of the candidate files
// (/etc/machine-id, then /var/lib/dbus/machine-id). Leaves the output
// unchanged and returns false when none can be read or size is below 36.
bool BuildMachineId(char* output, size_t size);
bool BuildMachineIdFrom(const std::vector<std::string>& candidates, char* output, size_t size);

}  // namespace qx::client
