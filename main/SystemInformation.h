// The machine description written to the client log at start-up: the system,
// OpenGL, sound card and input method blocks. The readers are pure functions
// over the texts Linux offers (/proc, /etc/os-release, uname) so they can be
// checked without the machine they describe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CErrorReport;

namespace qx::client {

struct SystemInfo {
  std::string cpu;      // at most 127 characters
  std::string os;       // at most 127 characters
  uint64_t totalPhysical = 0;
  uint64_t availablePhysical = 0;
  uint64_t workingSet = 0;
  uint64_t privateBytes = 0;
  uint64_t highestUserAddress = 0;
  std::string directX;  // at most 127 characters
};

// What /proc/cpuinfo says about the first processor.
struct CpuIdentity {
  std::string vendor;  // "GenuineIntel", "AuthenticAMD", ...
  int family = 0;
  int model = 0;
  int mhz = 0;  // 0 when no clock is reported
};

// The first processor's vendor, family, model and clock from /proc/cpuinfo text.
CpuIdentity ParseCpuInfo(std::string_view text);
// The model name the vendor, family and model stand for ("" for early Intel families).
std::string CpuModelName(std::string_view vendor, int family, int model);
// "<vendor> - <model name> <mhz>Mhz", cut to 127 characters.
std::string DescribeCpu(const CpuIdentity& cpu);

// The value in bytes of a "Key:   123 kB" line of /proc/meminfo or
// /proc/self/status; 0 when the key is missing.
uint64_t ParseKilobyteField(std::string_view text, std::string_view key);
// The unquoted PRETTY_NAME of /etc/os-release text ("" when missing).
std::string ParseOsReleaseName(std::string_view text);
// "<distribution> <kernel name> <release> (<version>)", cut to 127 characters;
// "Unknown" stands in for a missing distribution name.
std::string DescribeOs(std::string_view prettyName, std::string_view kernelName, std::string_view release,
                       std::string_view version);

// Clears the record and fills it from the running machine; a query that fails
// leaves its fields at zero or empty.
void CollectSystemInfo(SystemInfo& info);

// The system block.
void WriteSystemInfo(CErrorReport& log, const SystemInfo& info);

struct OpenGlFacts {
  std::string vendor;
  std::string renderer;
  std::string version;
  int maxTextureSize = 0;
  int maxViewportWidth = 0;
  int maxViewportHeight = 0;
};

// The facts of the current GL context.
OpenGlFacts ReadOpenGlFacts();
// The OpenGL block from the facts.
void WriteOpenGlInfo(CErrorReport& log, const OpenGlFacts& facts);
// The OpenGL block of the current GL context.
void WriteOpenGlInfo(CErrorReport& log);

// Sound devices listed in the log at most.
inline constexpr size_t kMaxListedSoundCards = 20;

struct SoundFacts {
  bool available = false;
  std::string error;
  std::string driver;
  std::vector<std::string> devices;
};

// The sound card block from the facts.
void WriteSoundInfo(CErrorReport& log, const SoundFacts& facts);
// The sound card block of the machine's audio output devices.
void WriteSoundInfo(CErrorReport& log);

struct ImeFacts {
  bool hasInputContext = false;
  std::string imeName;
  std::string imeFileName;
  std::string keyboardLayout;
};

// The IME block from the facts.
void WriteImeInfo(CErrorReport& log, const ImeFacts& facts);
// The IME block of the main window (text input state and the input method the
// environment names).
void WriteImeInfo(CErrorReport& log);

}  // namespace qx::client
