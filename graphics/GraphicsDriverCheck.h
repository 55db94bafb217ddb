// Checks on the driver behind the GL context: the graphics adapters the
// system lists, the generic software renderer that cannot run the client,
// and the log lines and user text about both.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::graphics {

// One graphics adapter as the system lists it.
struct DxgiAdapterInfo {
  std::string description;  // UTF-8
  uint32_t vendorId = 0;
  uint32_t deviceId = 0;
  uint64_t dedicatedVideoMemory = 0;  // bytes
  uint64_t dedicatedSystemMemory = 0;
  uint64_t sharedSystemMemory = 0;
};

// Byte-wise lower case.
std::string ToLowerCopy(std::string_view text);
// Whether the lower-cased text contains the (lower-case) needle.
bool ContainsLowercase(std::string_view text, std::string_view needle);
// Whether the lower-cased text begins with the lower-cased prefix.
bool StartsWithLowercase(std::string_view text, std::string_view prefix);

// The adapters of the system. This platform has no adapter list behind the GL
// driver, so it is always empty; the first call says so in the client log.
std::vector<DxgiAdapterInfo> EnumerateDxgiAdapters();
// Some adapter is made by AMD, NVIDIA or Intel.
bool HasKnownGpuAdapter(const std::vector<DxgiAdapterInfo>& adapters);
bool HasKnownGpuAdapter();
// The largest dedicated video memory of the adapters in MiB; 0 without any.
unsigned LargestDedicatedVideoMemoryMiB(const std::vector<DxgiAdapterInfo>& adapters);

// The generic software renderer of the other platform's GL: a renderer
// naming "gdi generic" or a version beginning "1.1", whatever the vendor.
bool IsGdiGenericRenderer(std::string_view vendor, std::string_view renderer, std::string_view version);
// The same test on the texts of the GL context record.
bool IsGdiGenericRenderer();

// "[GPU]" lines: the header and one line per adapter, or the empty-list line.
void LogAdapterList(const std::vector<DxgiAdapterInfo>& adapters);
// LogAdapterList of a fresh enumeration.
void LogDxgiAdapters();

// "[GraphicsDriverCheck]" lines for the given findings.
void WriteGraphicsDriverCheck(bool genericRenderer, bool knownGpuAdapter);
// WriteGraphicsDriverCheck for the current context record and adapters.
void GraphicsDriverCheck();

// The four GL texts the diagnostics print; null means the driver gave none.
struct OpenGLDiagnosticTexts {
  const char* vendor = nullptr;
  const char* renderer = nullptr;
  const char* version = nullptr;
  const char* glsl = nullptr;
};
// "[OpenGL]" lines; the pixel format line only for an index of 0 or more.
void WriteOpenGLDiagnostics(const OpenGLDiagnosticTexts& texts, const char* modeText, int pixelFormatIndex,
                            bool genericRenderer);
// WriteOpenGLDiagnostics with the texts read afresh from the current context.
void LogOpenGLDiagnostics(const char* modeText, int pixelFormatIndex);

// The user text shown when the generic renderer is refused.
std::string BuildGdiGenericMessage(bool knownGpuAdapter, std::string_view vendor, std::string_view renderer,
                                   std::string_view version);
// The same for the current context record and adapters.
std::string BuildGdiGenericMessage();

}  // namespace qx::client::graphics
