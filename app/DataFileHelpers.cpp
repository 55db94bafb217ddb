#include "app/DataFileHelpers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/DataFileSystem.h"
#include "platform/ExecutablePath.h"

namespace qx::client {

namespace {

// The 3-byte mask repeated over 24 bytes (three 8-byte words).
std::array<uint8_t, 24> g_xorPattern{};

std::string& ModuleFolderCache() {
  static std::string folder;
  return folder;
}

uint32_t ReadDataLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint32_t RotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

std::array<uint32_t, 4> g_machineIdKey{};

uint64_t RotateLeft64(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

// SipHash-2-4 of the bytes under the 128-bit key k0 (low) and k1 (high).
uint64_t SipHash24(const uint8_t* data, size_t length, uint64_t k0, uint64_t k1) {
  uint64_t v0 = 0x736F6D6570736575ull ^ k0;
  uint64_t v1 = 0x646F72616E646F6Dull ^ k1;
  uint64_t v2 = 0x6C7967656E657261ull ^ k0;
  uint64_t v3 = 0x7465646279746573ull ^ k1;
  auto round = [&] {
    v0 += v1;
    v1 = RotateLeft64(v1, 13);
    v1 ^= v0;
    v0 = RotateLeft64(v0, 32);
    v2 += v3;
    v3 = RotateLeft64(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = RotateLeft64(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = RotateLeft64(v1, 17);
    v1 ^= v2;
    v2 = RotateLeft64(v2, 32);
  };
  auto absorb = [&](uint64_t m) {
    v3 ^= m;
    round();
    round();
    v0 ^= m;
  };
  const size_t whole = length / 8 * 8;
  for (size_t i = 0; i < whole; i += 8) {
    uint64_t m = 0;
    for (int b = 0; b < 8; ++b) m |= static_cast<uint64_t>(data[i + b]) << (8 * b);
    absorb(m);
  }
  uint64_t last = static_cast<uint64_t>(length & 0xFF) << 56;
  for (size_t b = 0; b < length - whole; ++b) last |= static_cast<uint64_t>(data[whole + b]) << (8 * b);
  absorb(last);
  v2 ^= 0xFF;
  for (int i = 0; i < 4; ++i) round();
  return v0 ^ v1 ^ v2 ^ v3;
}

// The first line of the file without surrounding blanks; empty when unreadable.
std::string ReadMachineIdFile(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  size_t begin = 0;
  size_t end = line.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(begin, end - begin);
}

// Our own build's version, reported for the running executable.
constexpr FileVersion kClientVersion{1, 0, 0, 0};

}  // namespace

bool ReadDataFileText(const std::string& path, std::string& out) {
  auto file = data::GetDataFileSystem().Open(path);
  if (!file || !file->IsOpen()) return false;
  const int size = file->Size();
  std::string text(static_cast<size_t>(size), '\0');
  if (size > 0 && file->Read(text.data(), size) != size) return false;
  out = std::move(text);
  return true;
}

std::string ModulePathJoin(const std::string& relative) {
  std::string& folder = ModuleFolderCache();
  if (folder.empty()) {
    const std::string exe = platform::ExecutablePath();
    const size_t cut = exe.find_last_of("/\\");
    folder = cut == std::string::npos ? exe : exe.substr(0, cut + 1);
  }
  std::string joined = relative;
  for (char& c : joined)
    if (c == '\\') c = '/';
  return folder + joined;
}

std::string FileNameFromPath(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

void ConvertExtensionInPlace(std::string& path) {
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos) return;
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* wrapped = nullptr;
  if (ext == "jpg" || ext == "ozj") wrapped = "OZJ";
  else if (ext == "tga" || ext == "ozt") wrapped = "OZT";
  else if (ext == "bmp" || ext == "ozb") wrapped = "OZB";
  if (wrapped != nullptr) path = path.substr(0, dot + 1) + wrapped;
}

bool ReadFileVersionInfo(const std::string& fileName, FileVersion& version, std::string& error) {
  const std::string self = platform::ExecutablePath();
  char* resolved = realpath(fileName.c_str(), nullptr);
  const bool isSelf = resolved != nullptr && self == resolved;
  std::free(resolved);
  if (!isSelf) {
    error = "Failed to get the size of version information.  " + fileName;
    return false;
  }
  version = kClientVersion;
  return true;
}

void SetXorMask3(const std::array<uint8_t, 3>& mask) {
  for (size_t i = 0; i < g_xorPattern.size(); ++i) g_xorPattern[i] = mask[i % 3];
}

void ApplyXorMask3(uint8_t* buffer, size_t length) {
  // The mask repeats every 3 bytes, so it is three 8-byte words that repeat
  // every 24 bytes: the tables are read a record at a time (14 bytes to 1 KB,
  // up to 200 KB a table), and this is much of their load.
  uint64_t words[3];
  std::memcpy(words, g_xorPattern.data(), sizeof(words));
  size_t i = 0;
  size_t word = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t value;
    std::memcpy(&value, buffer + i, 8);
    value ^= words[word];
    std::memcpy(buffer + i, &value, 8);
    word = word == 2 ? 0 : word + 1;
  }
  const uint8_t* tail = g_xorPattern.data() + 8 * word;
  for (size_t k = 0; i < length; ++i, ++k) buffer[i] ^= tail[k];
}

uint32_t ComputeDataChecksum(const uint8_t* buffer, size_t length, uint32_t key) {
  const uint32_t key16 = key & 0xFFFFu;
  uint32_t value = key16 * 0x9E3779B1u ^ 0x7F4A7C15u;
  const size_t words = length / 4;
  for (size_t i = 0; i < words; ++i) {
    const uint32_t word = ReadDataLe32(buffer + 4 * i);
    if (((key16 + i) & 1u) == 0)
      value += word ^ (key16 << 16 | key16);
    else
      value ^= word * 0x01000193u + key16;
    if ((i & 3u) == 3u) value = RotateLeft(value, 7) * 0x85EBCA6Bu + key16;
  }
  return value;
}

float PulseFromFrameTime(float speed, float phaseDegrees, double timeMs) {
  if (speed == 0.0f) return 0.5f;
  const int period = static_cast<int>(6283.1855f / speed);
  if (period == 0) return 0.5f;
  const double shifted = phaseDegrees * 3.14159265358979 / 180.0 * 1000.0 / speed + timeMs;
  long long step = static_cast<long long>(shifted) % period;
  if (step < 0) step += period < 0 ? -period : period;
  const double angle = static_cast<double>(step) * 0.001 * speed;
  const double c = std::cos(angle);
  return static_cast<float>(angle < 3.14159265358979 ? (1.0 - c) / 2.0 : (1.0 + c) / 2.0);
}

void SetMachineIdKey(const std::array<uint32_t, 4>& key) { g_machineIdKey = key; }

std::array<uint32_t, 4> MachineIdWords(std::string_view machineId, const std::array<uint32_t, 4>& key) {
  const uint64_t k0 = static_cast<uint64_t>(key[1]) << 32 | key[0];
  const uint64_t k1 = static_cast<uint64_t>(key[3]) << 32 | key[2];
  // Two hashes told apart by a last domain byte give the 128 bits.
  std::vector<uint8_t> message(machineId.begin(), machineId.end());
  message.push_back(0);
  const uint64_t first = SipHash24(message.data(), message.size(), k0, k1);
  message.back() = 1;
  const uint64_t second = SipHash24(message.data(), message.size(), k0, k1);
  return {static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(first), static_cast<uint32_t>(second >> 32),
          static_cast<uint32_t>(second)};
}

bool BuildMachineIdFrom(const std::vector<std::string>& candidates, char* output, size_t size) {
  if (output == nullptr || size < 36) return false;
  for (const std::string& path : candidates) {
    const std::string id = ReadMachineIdFile(path);
    if (id.empty()) continue;
    const std::array<uint32_t, 4> words = MachineIdWords(id, g_machineIdKey);
    std::snprintf(output, size, "%08X-%08X-%08X-%08X", static_cast<unsigned>(words[0]),
                  static_cast<unsigned>(words[1]), static_cast<unsigned>(words[2]), static_cast<unsigned>(words[3]));
    return true;
  }
  return false;
}

bool BuildMachineId(char* output, size_t size) {
  return BuildMachineIdFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"}, output, size);
}

}  // namespace qx::client
