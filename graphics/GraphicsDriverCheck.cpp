/*
 * Decides whether OpenGL runs on the generic Windows renderer and turns that verdict into log
 * lines or a message for the player. The overloads with parameters work only on the values passed
 * in; their short forms fetch the context strings and the adapter list and then call them. The
 * verdict comes from the context strings alone, while the adapters change only the wording. The
 * short forms that read GL strings depend on a context having been created first.
 */
#include "graphics/GraphicsDriverCheck.h"

#include <algorithm>
#include <cctype>

#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

// Compared with an adapter's vendorId; an adapter with another id does not count as known, however
// much memory it reports.
constexpr uint32_t kKnownGpuVendors[] = {0x1002, 0x1022, 0x10DE, 0x8086};

const char* OrUnavailable(const char* text) { return (text && *text) ? text : "unavailable"; }

// Returns an owned string so that it can be appended to a literal with +, which a string_view
// cannot.
std::string OrUnknown(std::string_view text) { return text.empty() ? std::string("unknown") : std::string(text); }

// glGetString returns null on an error, so the result has to pass through OrUnavailable before it
// reaches a %s.
const char* DriverGLText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// The shift divides by 1048576 and rounds down: 1572864 bytes (1.5 MiB) give 1. The return type
// matches the %llu of the adapter log.
unsigned long long ToMiB(uint64_t bytes) { return static_cast<unsigned long long>(bytes >> 20); }

}  // namespace

std::string ToLowerCopy(std::string_view text) {
  std::string out(text);
  // The inner cast matters: std::tolower is undefined for negative values, which bytes above 127
  // would be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Lowers only text, so needle must already be lowercase: "gdi generic" finds "GDI Generic", but
// "GDI" as needle matches nothing. StartsWithLowercase lowers both sides.
bool ContainsLowercase(std::string_view text, std::string_view needle) {
  return ToLowerCopy(text).find(needle) != std::string::npos;
}

bool StartsWithLowercase(std::string_view text, std::string_view prefix) {
  return ToLowerCopy(text).starts_with(ToLowerCopy(prefix));
}

// Returns an empty list on each call and logs the reason only on the first, so repeated checks
// don't fill the log. Callers then see no known adapter.
std::vector<DxgiAdapterInfo> EnumerateDxgiAdapters() {
  static bool reported = false;
  if (!reported) {
    reported = true;
    ClientLogWrite("[GPU] Adapter enumeration is not available on this platform.\r\n");
  }
  return {};
}

bool HasKnownGpuAdapter(const std::vector<DxgiAdapterInfo>& adapters) {
  return std::any_of(adapters.begin(), adapters.end(), [](const DxgiAdapterInfo& adapter) {
    return std::find(std::begin(kKnownGpuVendors), std::end(kKnownGpuVendors), adapter.vendorId) !=
           std::end(kKnownGpuVendors);
  });
}

bool HasKnownGpuAdapter() { return HasKnownGpuAdapter(EnumerateDxgiAdapters()); }

// Takes the maximum in bytes and shifts once at the end; an empty list gives 0.
unsigned LargestDedicatedVideoMemoryMiB(const std::vector<DxgiAdapterInfo>& adapters) {
  uint64_t largest = 0;
  for (const DxgiAdapterInfo& adapter : adapters) largest = std::max(largest, adapter.dedicatedVideoMemory);
  return static_cast<unsigned>(largest >> 20);
}

bool IsGdiGenericRenderer(std::string_view vendor, std::string_view renderer, std::string_view version) {
  // The vendor alone says nothing: Mesa's D3D12 driver also reports
  // "Microsoft Corporation" and runs the client well. The generic renderer
  // gives itself away by its name and by its OpenGL 1.1.
  static_cast<void>(vendor);
  // Either sign is enough: a version of "1.1.0" matches whatever the renderer is called, while
  // "4.6.0" needs the renderer name to match.
  return ContainsLowercase(renderer, "gdi generic") || StartsWithLowercase(version, "1.1");
}

bool IsGdiGenericRenderer() {
  const GLContextInfo& info = GetGLContextInfo();
  return IsGdiGenericRenderer(info.Vendor(), info.Renderer(), info.Version());
}

void LogAdapterList(const std::vector<DxgiAdapterInfo>& adapters) {
  ClientLogWrite("[GPU] Installed adapters:\r\n");
  if (adapters.empty()) {
    ClientLogWrite("[GPU] No DXGI adapters reported.\r\n");
    return;
  }
  // Numbers follow the list order from 0, so they identify an adapter only within this listing.
  unsigned index = 0;
  for (const DxgiAdapterInfo& adapter : adapters) {
    ClientLogWrite(
        "[GPU] [%u] %s vendorId=0x%04X deviceId=0x%04X dedicatedVRAM=%lluMB dedicatedSystemMemory=%lluMB "
        "sharedSystemMemory=%lluMB\r\n",
        index++, adapter.description.c_str(), adapter.vendorId, adapter.deviceId, ToMiB(adapter.dedicatedVideoMemory),
        ToMiB(adapter.dedicatedSystemMemory), ToMiB(adapter.sharedSystemMemory));
  }
}

void LogDxgiAdapters() { LogAdapterList(EnumerateDxgiAdapters()); }

// The adapter flag picks only the first sentence of the error block; the list of causes is the
// same either way, and the flag is ignored when the renderer is not generic.
void WriteGraphicsDriverCheck(bool genericRenderer, bool knownGpuAdapter) {
  if (!genericRenderer) {
    ClientLogWrite("[GraphicsDriverCheck] OK: OpenGL is not using Microsoft GDI Generic.\r\n");
    return;
  }
  ClientLogWrite("[GraphicsDriverCheck] ERROR:\r\n");
  if (knownGpuAdapter) {
    ClientLogWrite("Windows has real GPU adapters installed, but OpenGL is using Microsoft GDI Generic.\r\n");
  } else {
    ClientLogWrite(
        "OpenGL is using Microsoft GDI Generic and no AMD/NVIDIA/Intel DXGI adapter was detected.\r\n");
  }
  ClientLogWrite("Likely causes:\r\n");
  ClientLogWrite("- Missing/broken AMD/Intel/NVIDIA driver\r\n");
  ClientLogWrite("- GPU disabled in Device Manager\r\n");
  ClientLogWrite("- Running through Remote Desktop\r\n");
  ClientLogWrite("- ICD registry broken\r\n");
  ClientLogWrite("- Windows Basic Display Adapter active\r\n");
}

// The && skips the enumeration, and the log line it may write, when the renderer is not generic.
void GraphicsDriverCheck() {
  const bool generic = IsGdiGenericRenderer();
  // The adapter list matters only for the wording of the error block.
  WriteGraphicsDriverCheck(generic, generic && HasKnownGpuAdapter());
}

void WriteOpenGLDiagnostics(const OpenGLDiagnosticTexts& texts, const char* modeText, int pixelFormatIndex,
                            bool genericRenderer) {
  ClientLogWrite("[OpenGL] Vendor: %s\r\n", OrUnavailable(texts.vendor));
  ClientLogWrite("[OpenGL] Renderer: %s\r\n", OrUnavailable(texts.renderer));
  ClientLogWrite("[OpenGL] Version: %s\r\n", OrUnavailable(texts.version));
  ClientLogWrite("[OpenGL] GLSL: %s\r\n", OrUnavailable(texts.glsl));
  ClientLogWrite("[OpenGL] Context mode: %s\r\n", OrUnavailable(modeText));
  // A negative index means there is no pixel format to report and drops the line; 0 is a valid
  // index and is logged.
  if (pixelFormatIndex >= 0) ClientLogWrite("[OpenGL] Selected pixel format: %d\r\n", pixelFormatIndex);
  ClientLogWrite("[OpenGL] Software renderer detected: %s\r\n", genericRenderer ? "YES" : "NO");
}

// The four texts come straight from the driver, while the verdict uses the strings held by
// GetGLContextInfo. The context must be current on this thread for the former.
void LogOpenGLDiagnostics(const char* modeText, int pixelFormatIndex) {
  OpenGLDiagnosticTexts texts;
  texts.vendor = DriverGLText(GL_VENDOR);
  texts.renderer = DriverGLText(GL_RENDERER);
  texts.version = DriverGLText(GL_VERSION);
  texts.glsl = DriverGLText(GL_SHADING_LANGUAGE_VERSION);
  WriteOpenGLDiagnostics(texts, modeText, pixelFormatIndex, IsGdiGenericRenderer());
}

// Builds the text without logging or showing it. Empty strings appear as "unknown", so each
// "Detected" line keeps a value.
std::string BuildGdiGenericMessage(bool knownGpuAdapter, std::string_view vendor, std::string_view renderer,
                                   std::string_view version) {
  std::string text = knownGpuAdapter
                         ? "Your PC has graphics adapters installed, but Windows is using the Microsoft generic "
                           "OpenGL renderer.\n\n"
                         : "Windows is using the Microsoft generic OpenGL renderer.\n\n";
  text +=
      "Install/update the official GPU driver from AMD/NVIDIA/Intel.\n"
      "Avoid running the game through Remote Desktop.\n"
      "Check Device Manager for disabled GPUs or warning icons.\n"
      "In Windows Settings > System > Display > Graphics, set this game to High Performance.\n\n";
  text += "Detected vendor: " + OrUnknown(vendor);
  text += "\nDetected renderer: " + OrUnknown(renderer);
  text += "\nDetected OpenGL version: " + OrUnknown(version);
  return text;
}

std::string BuildGdiGenericMessage() {
  const GLContextInfo& info = GetGLContextInfo();
  return BuildGdiGenericMessage(HasKnownGpuAdapter(), info.Vendor(), info.Renderer(), info.Version());
}

}  // namespace qx::client::graphics
