// Per-user store of typed values standing in for the Windows registry: one
// INI-like section per key, values typed as DWORD, string or binary.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::platform {

struct RegistryDocument;

// File format, one item a line:
//   [Section]
//   Name=dword:<decimal>
//   Name=sz:<text, with \\ \r \n \t and \xHH for other bytes below 0x20>
//   Name=hex:<two hex digits per byte>
//   Name=multi_sz:<the names, each ended by a NUL, then one more NUL; escaped as sz:>
// Section and value names compare case-insensitively and keep the case they
// were first written with. A key may be given as a whole key path; only its
// last component names the section (see RegistrySection).
class RegistryStore {
 public:
  // filePath: absolute path of registry.ini.
  explicit RegistryStore(std::string filePath);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // $QX_REGISTRY_FILE, else ($XDG_CONFIG_HOME or $HOME/.config) + "/Halvor/Za2/registry.ini".
  static std::string DefaultPath();

  // False when the value is missing or not a DWORD.
  bool ReadDword(std::string_view key, std::string_view name, uint32_t& out) const;
  // False when the value is missing or not a string.
  bool ReadString(std::string_view key, std::string_view name, std::string& out) const;
  // False when the value is missing or not binary.
  bool ReadBinary(std::string_view key, std::string_view name, std::vector<uint8_t>& out) const;

  // The names of a multi-string value up to its first empty one; false when
  // the value is missing or not a multi-string.
  bool ReadMultiString(std::string_view key, std::string_view name, std::vector<std::string>& out) const;

  // The file is read at the first call and kept; a damaged or unreadable file
  // is moved aside to registry.ini.bad (with a log line) before any write,
  // and temporary files of an interrupted write are removed.
  //
  // Each write rewrites the whole file (temporary file renamed over it),
  // creating its folders; false when the file cannot be written, the key names
  // no section, or the name cannot be stored (it contains '=' or a line break,
  // or begins with '[').
  bool WriteDword(std::string_view key, std::string_view name, uint32_t value);
  bool WriteString(std::string_view key, std::string_view name, std::string_view value);
  bool WriteBinary(std::string_view key, std::string_view name, const std::vector<uint8_t>& value);
  // Empty names (and names holding a NUL) are skipped; an empty list is one NUL.
  bool WriteMultiString(std::string_view key, std::string_view name, const std::vector<std::string>& values);
  // False when the value did not exist or the file cannot be rewritten.
  bool DeleteValue(std::string_view key, std::string_view name);

  // Makes the file's missing folders, private to the user (mode 0700): the
  // saved-password key lives beside the file. False when they cannot be made.
  bool CreateFolders() const;

  // Names of the section's values in file order; empty for a missing section.
  std::vector<std::string> ValueNames(std::string_view key) const;
  const std::string& FilePath() const;
  // Points the store at another file (tests keep one store per test).
  void SetFilePath(std::string filePath);

 private:
  bool ReadRaw(std::string_view key, std::string_view name, std::string& raw) const;
  bool WriteRaw(std::string_view key, std::string_view name, std::string raw);

  // The document read from the file, read at first use.
  RegistryDocument& Loaded() const;

  std::string filePath_;
  mutable std::unique_ptr<RegistryDocument> document_;
  // Serialises the load-change-rewrite of writes made from several threads.
  mutable std::mutex mutex_;
};

// The process-wide store at DefaultPath() (path computed at first use).
RegistryStore& GetRegistry();

// WriteDword with a log line naming the value and the file when it fails
// (the file keeps what it held): the preferences' writers, which carry on
// either way, say so instead of losing the choice without a word.
bool WriteDwordOrLog(RegistryStore& store, std::string_view key, std::string_view name, uint32_t value);

// Maps a Windows key path such as "SOFTWARE\\Halvor\\Za2\\Config" to its
// section "Config" (last component).
std::string RegistrySection(std::string_view keyPath);

}  // namespace qx::client::platform
