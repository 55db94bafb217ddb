// Data file system: every game data file is opened through IDataFileSystem,
// which resolves the game's backslash paths case-insensitively inside the
// game folder (the working directory).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GamePathResolver.h"

namespace qx::client::data {

// A read-only view of a whole file's bytes, valid while the view lives.
class DataFileView {
 public:
  virtual ~DataFileView() = default;
  virtual const uint8_t* Data() const = 0;
  virtual size_t Size() const = 0;
};

// An open read-only file.
class IDataFile {
 public:
  // Closes the file.
  virtual ~IDataFile() = default;
  // Closes the file; later reads return 0.
  virtual void Close() = 0;
  // True while the file is open.
  virtual bool IsOpen() const = 0;
  // Size in bytes, fixed when the file was opened; 0 when closed.
  virtual int Size() const = 0;
  // Current position, -1 when closed.
  virtual int Tell() const = 0;
  // Moves the position; origin 0 start, 1 current, 2 end. False for any other origin.
  virtual bool Seek(int offset, int origin) = 0;
  // Reads up to count bytes; returns the number read.
  virtual int Read(void* buffer, int count) = 0;
  // The whole file without copying it, or null where the file offers no
  // such view (the caller then reads it).
  virtual std::unique_ptr<DataFileView> ViewWhole() { return nullptr; }
};

// Opens and writes whole data files.
class IDataFileSystem {
 public:
  virtual ~IDataFileSystem() = default;
  // True when the path names a readable file.
  virtual bool Exists(const std::string& path) = 0;
  // Opens the path for reading; null on failure.
  virtual std::unique_ptr<IDataFile> Open(const std::string& path) = 0;
  // Replaces the whole file with count bytes (written to a temporary file
  // and renamed, so a crash mid-write keeps the old file).
  virtual bool WriteAll(const std::string& path, const void* data, int count) = 0;
};

// An extension for sealed data packs; no implementation exists yet.
class ISealedDataFileSystem : public IDataFileSystem {
 public:
  // True when the path names a folder of the pack.
  virtual bool IsDirectory(const std::string& path) = 0;
};

// Plain files on disk, named through ResolveGamePath; a refused path is
// neither found, opened nor written. Only regular files below 2 GiB open.
class StdioDataFileSystem final : public IDataFileSystem {
 public:
  bool Exists(const std::string& path) override;
  std::unique_ptr<IDataFile> Open(const std::string& path) override;
  // Writes "<file>.tmp-<pid>" beside the file, then renames it over the file.
  // The folder must exist already.
  bool WriteAll(const std::string& path, const void* data, int count) override;
};

// The registered file system, or the built-in plain-file one. Never null.
IDataFileSystem& GetDataFileSystem();
// Registers a file system; null restores the built-in one. The slot does not own it.
void SetDataFileSystem(IDataFileSystem* fileSystem);

// Called with every data path before it is opened (the loading screen shows
// it and keeps the window responsive; it may throw qx::startup::Canceled).
using LoadingFileReporter = std::function<void(const std::string& path)>;
// Installs the reporter; an empty one (the default) reports nothing.
void SetLoadingFileReporter(LoadingFileReporter reporter);
// Passes the path to the reporter; whatever it throws passes through.
void ReportLoadingFile(const std::string& path);

// Exists of the current file system.
bool DataFileExists(const std::string& path);
// Reads the file from byte offset to its end into out. Fails (out empty) when
// the file cannot be opened, the offset is negative or lies beyond its end, or
// a read is short.
bool ReadDataFile(const std::string& path, std::vector<uint8_t>& out, int offset = 0);
// Removes, below folder (the game folder), the temporary files
// "<file>.tmp-<pid>" that WriteAll left when its process ended between the
// write and the rename, each with a log line; a running process's own stay.
void RemoveInterruptedWrites(const std::string& folder);

// WriteAll of the current file system; an empty vector writes an empty file.
bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& data);
bool WriteDataFile(const std::string& path, const void* data, int count);

// Owns at most one open data file; move-only.
class DataFileReader {
 public:
  DataFileReader() = default;
  ~DataFileReader();
  DataFileReader(DataFileReader&& other) noexcept;
  DataFileReader& operator=(DataFileReader&& other) noexcept;
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // Reports the path to the loading screen, closes any owned file and opens the path.
  bool Open(const std::string& path);
  // True when a file is owned and reports open.
  bool IsOpen() const;
  // Bytes read; 0 without a file.
  int Read(void* buffer, int count);
  // True when a file is owned and exactly count bytes were read.
  bool ReadExact(void* buffer, int count);
  // IDataFile::ViewWhole of the owned file; null without a file.
  std::unique_ptr<DataFileView> ViewWhole();
  // True when a file is owned and its Seek succeeded.
  bool Seek(int offset, int origin);
  // 0 without a file.
  int Size() const;
  // -1 without a file.
  int Tell() const;
  // Closes and deletes the owned file.
  void Close();
  // The same as Close; the destructor uses it.
  void Release();

 private:
  std::unique_ptr<IDataFile> file_;
};

}  // namespace qx::client::data
