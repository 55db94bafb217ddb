/*
 * Gathers facts about the machine and writes them to the error log as sections for system, OpenGL,
 * sound and text input. The parsers and Describe functions work on text passed to them, while
 * CollectSystemInfo, ReadOpenGlFacts and the one-argument Write overloads query the live system.
 * Each section is gathered into a plain struct first and then printed, so the formatting can run
 * on made-up facts. A source that cannot be read leads to empty, zero or placeholder values rather
 * than stopping the report.
 */
#include "main/SystemInformation.h"

#include <sys/utsname.h>

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "graphics/GL.h"
#include "platform/AudioDevices.h"
#include "platform/ErrorReport.h"

namespace qx::client {

namespace {

constexpr size_t kMaxText = 127;

std::string Cut(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  return text;
}

// The result is a view into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Calls fn(key, value) for every "key: value" line until fn returns false.
template <typename Fn>
void ForEachField(std::string_view text, Fn fn) {
  while (!text.empty()) {
    // With no newline left, end is npos: substr then takes the whole rest and text becomes empty,
    // so an unterminated last line is still handled and the loop ends.
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Only the first colon splits the line, so a value may contain colons. A line without one
    // arrives as a key with an empty value.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      if (!fn(Trim(line), std::string_view{})) return;
      continue;
    }
    if (!fn(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)))) return;
  }
}

// Reads leading digits only: "2400.123" gives 2400, and empty text or text starting with another
// character gives 0.
int ToInt(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Files under /proc report a size of zero, so the content is streamed to its end instead of being
// sized first. A file that does not open gives an empty string, which the parsers accept.
std::string ReadWholeFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// The input repeats a block for each processor, and the second "processor" line stops the scan.
// Keys are compared whole, so "model" does not pick up the "model name" line. Fields not found
// keep the defaults of CpuIdentity.
CpuIdentity ParseCpuInfo(std::string_view text) {
  CpuIdentity cpu;
  bool seenProcessor = false;
  ForEachField(text, [&](std::string_view key, std::string_view value) {
    if (key == "processor") {
      if (seenProcessor) return false;  // only the first processor
      seenProcessor = true;
    } else if (key == "vendor_id") {
      cpu.vendor = std::string(value);
    } else if (key == "cpu family") {
      cpu.family = ToInt(value);
    } else if (key == "model") {
      cpu.model = ToInt(value);
    } else if (key == "cpu MHz") {
      cpu.mhz = ToInt(value);
    }
    return true;
  });
  return cpu;
}

// Four letters of the vendor are enough to choose the table: "GenuineIntel" becomes "Genu" and
// "AuthenticAMD" becomes "Auth". Family and model then select the name, so Genu with family 6 and
// model 8 gives "Pentium 3". Any other vendor is "Unknown".
std::string CpuModelName(std::string_view vendor, int family, int model) {
  const std::string_view tag = vendor.substr(0, 4);
  if (tag == "Genu") {
    switch (family) {
      case 3:
      case 4:
      case 5:
        return "";
      case 6:
        switch (model) {
          case 3:
          case 5:
            return "Pentium 2";
          case 6:
            return "Pentium Celeron";
          case 7:
          case 8:
          case 10:
          case 11:
            return "Pentium 3";
          // Every family 6 model not listed above ends here, 158 as well as 1.
          default:
            return "Pentium Pro";
        }
      case 15:
        return "Pentium 4";
      default:
        return "Unknown";
    }
  }
  if (tag == "Auth") {
    switch (family) {
      case 4:
        switch (model) {
          case 3:
          case 7:
          case 8:
          case 9:
            return "AMD 486";
          case 14:
          case 15:
            return "AMD 586";
          default:
            return "AMD Unknown (486 or 586)";
        }
      case 5:
        switch (model) {
          case 0:
          case 1:
          case 2:
          case 3:
            return "AMD K5 5k86";
          case 6:
          case 7:
            return "AMD K6";
          case 8:
            return "AMD K6-2";
          case 9:
            return "AMD K6-3";
          case 13:
            return "AMD K6-2+ or K6-3+";
          default:
            return "AMD Unknown (K5 or K6)";
        }
      case 6:
        switch (model) {
          case 1:
          case 2:
          case 4:
          case 6:
            return "AMD K-7 Athlon";
          case 3:
          case 7:
            return "AMD K-7 Duron";
          default:
            return "AMD K-7 Unknown";
        }
      default:
        return "AMD Unknown";
    }
  }
  return "Unknown";
}

// Joins the parts into one line, for example "GenuineIntel - Pentium 3 800Mhz".
std::string DescribeCpu(const CpuIdentity& cpu) {
  std::string text = cpu.vendor.substr(0, 12) + " - " + CpuModelName(cpu.vendor, cpu.family, cpu.model);
  text += " " + std::to_string(cpu.mhz) + "Mhz";
  return Cut(std::move(text));
}

// Finds the first line with this exact key and converts its kilobytes to bytes: "16384 kB" stops
// at the space and gives 16384 * 1024 = 16777216. The count is built in 64 bits, unlike ToInt. A
// missing key gives 0, the same as a real zero.
uint64_t ParseKilobyteField(std::string_view text, std::string_view key) {
  uint64_t bytes = 0;
  ForEachField(text, [&](std::string_view name, std::string_view value) {
    if (name != key) return true;
    uint64_t number = 0;
    for (char c : value) {
      if (c < '0' || c > '9') break;
      number = number * 10 + static_cast<uint64_t>(c - '0');
    }
    bytes = number * 1024;
    return false;
  });
  return bytes;
}

std::string ParseOsReleaseName(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    constexpr std::string_view kKey = "PRETTY_NAME=";
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string_view value = Trim(line.substr(kKey.size()));
    // Quotes are removed only as a matching pair. The size check keeps a lone quote, which is both
    // front and back, from being taken for a pair. Escapes inside the value stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return {};
}

// An empty name becomes "Unknown", and the kernel details still follow it, as in "Unknown Linux
// 6.1 (#1 SMP)".
std::string DescribeOs(std::string_view prettyName, std::string_view kernelName, std::string_view release,
                       std::string_view version) {
  std::string text = prettyName.empty() ? std::string("Unknown") : std::string(prettyName);
  text += " ";
  text += kernelName;
  text += " ";
  text += release;
  text += " (";
  text += version;
  text += ")";
  return Cut(std::move(text));
}

void CollectSystemInfo(SystemInfo& info) {
  // Clears results of an earlier call, so a source that fails now cannot leave old values behind.
  info = SystemInfo{};
  info.cpu = DescribeCpu(ParseCpuInfo(ReadWholeFile("/proc/cpuinfo")));
  // Read once, so total and available memory come from the same snapshot.
  const std::string meminfo = ReadWholeFile("/proc/meminfo");
  info.totalPhysical = ParseKilobyteField(meminfo, "MemTotal");
  info.availablePhysical = ParseKilobyteField(meminfo, "MemAvailable");
  const std::string status = ReadWholeFile("/proc/self/status");
  info.workingSet = ParseKilobyteField(status, "VmRSS");
  // VmData counts private data address space whether or not its pages are resident, so it can
  // exceed the working set.
  info.privateBytes = ParseKilobyteField(status, "VmData");
  // The top of the user address space: 47 bits less one page on 64-bit
  // kernels, 3 GiB on 32-bit ones.
  info.highestUserAddress = sizeof(void*) == 8 ? (uint64_t{1} << 47) - 4096 - 1 : uint64_t{0xBFFFFFFF};
  utsname names{};
  // If uname fails, os keeps its default value, even where the release file could be read.
  if (uname(&names) == 0) {
    info.os = DescribeOs(ParseOsReleaseName(ReadWholeFile("/etc/os-release")), names.sysname, names.release,
                         names.version);
  }
  info.directX = "unavailable on this platform";
}

void WriteSystemInfo(CErrorReport& log, const SystemInfo& info) {
  log.Write("<System information>\r\n");
  log.Write("OS \t\t\t: %s\r\n", info.os.c_str());
  log.Write("CPU \t\t\t: %s\r\n", info.cpu.c_str());
  // Shifting by 20 divides bytes by 1048576 and rounds down, so anything under one megabyte prints
  // as 0.
  log.Write("RAM \t\t\t: %" PRIu64 "MB total, %" PRIu64 "MB available\r\n", info.totalPhysical >> 20,
            info.availablePhysical >> 20);
  log.Write("Process memory \t: %" PRIu64 "MB working set, %" PRIu64 "MB private\r\n", info.workingSet >> 20,
            info.privateBytes >> 20);
  // The field holds the last usable address, so one is added to get a size: 0xBFFFFFFF becomes
  // 0xC0000000, which prints as 3072MB.
  const uint64_t addressSpace = info.highestUserAddress == 0 ? 0 : (info.highestUserAddress + 1) >> 20;
  log.Write("Process address space\t: %" PRIu64 "MB user-mode\r\n", addressSpace);
  log.WriteSeparator();
  log.Write("Direct-X \t\t: %s\r\n", info.directX.c_str());
}

// Needs a current OpenGL context on the calling thread, since every value comes from GL queries.
OpenGlFacts ReadOpenGlFacts() {
  OpenGlFacts facts;
  auto text = [](GLenum name) {
    // glGetString returns null on an error, and building a std::string from null is undefined.
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value != nullptr ? value : "");
  };
  facts.vendor = text(GL_VENDOR);
  facts.renderer = text(GL_RENDERER);
  facts.version = text(GL_VERSION);
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  // This query writes two integers, width and height, so the array must hold both. The zeros
  // remain if the query fails.
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  facts.maxTextureSize = size;
  facts.maxViewportWidth = viewport[0];
  facts.maxViewportHeight = viewport[1];
  return facts;
}

void WriteOpenGlInfo(CErrorReport& log, const OpenGlFacts& facts) {
  log.Write("<OpenGL information>\r\n");
  log.Write("Vendor\t\t: %s\r\n", facts.vendor.c_str());
  log.Write("Render\t\t: %s\r\n", facts.renderer.c_str());
  log.Write("OpenGL version\t: %s\r\n", facts.version.c_str());
  // The limit applies to each side, so the same number is printed twice.
  log.Write("Max Texture size\t: %d x %d\r\n", facts.maxTextureSize, facts.maxTextureSize);
  log.Write("Max Viewport size\t: %d x %d\r\n", facts.maxViewportWidth, facts.maxViewportHeight);
}

void WriteOpenGlInfo(CErrorReport& log) { WriteOpenGlInfo(log, ReadOpenGlFacts()); }

// Separates three cases: the audio system could not be queried, it works but lists no device, or
// there are devices to print. Only the first uses the error text.
void WriteSoundInfo(CErrorReport& log, const SoundFacts& facts) {
  if (!facts.available) {
    log.Write("Sound card information unavailable. %s\r\n", facts.error.c_str());
    return;
  }
  if (facts.devices.empty()) {
    log.Write("No sound card found.\r\n");
    return;
  }
  log.Write("<Sound card information>\r\n");
  // Longer lists are cut at kMaxListedSoundCards with no note in the log.
  const size_t count = facts.devices.size() < kMaxListedSoundCards ? facts.devices.size() : kMaxListedSoundCards;
  for (size_t i = 0; i < count; ++i) {
    log.Write("Sound Card \t\t: %s\r\n", facts.devices[i].c_str());
    // Linux audio drivers carry no file version.
    log.Write("Sound Card Driver\t: %s (%d.%d.%d.%d)\r\n", facts.driver.c_str(), 0, 0, 0, 0);
  }
  log.WriteSeparator();
}

void WriteSoundInfo(CErrorReport& log) {
  const platform::AudioDeviceList list = platform::ListAudioOutputDevices();
  SoundFacts facts;
  facts.available = list.available;
  // The fallback is set even when audio works; it does no harm there, because the error is printed
  // only when available is false.
  facts.error = list.error.empty() ? std::string("The audio subsystem could not be opened.") : list.error;
  facts.driver = list.driver;
  facts.devices = list.names;
  WriteSoundInfo(log, facts);
}

// The two IME lines appear only with an input context, while the keyboard line is written either
// way.
void WriteImeInfo(CErrorReport& log, const ImeFacts& facts) {
  log.Write("<IME information>\r\n");
  if (facts.hasInputContext) {
    log.Write("IME Name\t\t: %s\r\n", facts.imeName.c_str());
    log.Write("IME File Name\t\t: %s\r\n", facts.imeFileName.c_str());
  }
  log.Write("Keyboard type\t\t: %s\r\n", facts.keyboardLayout.c_str());
}

void WriteImeInfo(CErrorReport& log) {
  ImeFacts facts;
  facts.hasInputContext = platform::IsTextInputActive();
  // XMODIFIERS names the X input method, for example "@im=ibus". Unset and empty variables are
  // treated alike here and for the layout below.
  const char* modifiers = std::getenv("XMODIFIERS");
  facts.imeName = modifiers != nullptr && *modifiers != '\0' ? modifiers : "unavailable";
  facts.imeFileName = "unavailable";
  const char* layout = std::getenv("XKB_DEFAULT_LAYOUT");
  facts.keyboardLayout = layout != nullptr && *layout != '\0' ? layout : "unavailable";
  WriteImeInfo(log, facts);
}

}  // namespace qx::client
