/*
 * Reads and writes game files through a replaceable file system, with the disk one as default. On
 * disk, paths go through ResolveGamePath, reads use a C stream or a mapping of the whole file, and
 * writes fill a temporary file that is renamed over the target. The whole-file helpers and
 * DataFileReader look up the slot at each open, so changing it affects later opens and not files
 * already open.
 */
#include "platform/DataFileSystem.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/ClientLogWrite.h"

namespace qx::client::data {

namespace {

// Opens a resolved path for reading; null unless it is a regular file (on
// Linux fopen also opens folders, which the game must not see as files).
FILE* OpenRegularFile(const std::string& diskPath) {
  FILE* stream = std::fopen(diskPath.c_str(), "rb");
  if (stream == nullptr) return nullptr;
  struct stat info {};
  // Checks the opened stream and not the path, so the answer concerns the very file that will be
  // read.
  if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

// A file's pages mapped read-only.
class MappedDataFileView final : public DataFileView {
 public:
  MappedDataFileView(void* address, size_t size) : address_(address), size_(size) {}
  // A mapping does not depend on its descriptor, so the view stays valid after the file is closed
  // and ends here.
  ~MappedDataFileView() override { munmap(address_, size_); }
  // A copy would unmap the same pages twice.
  MappedDataFileView(const MappedDataFileView&) = delete;
  MappedDataFileView& operator=(const MappedDataFileView&) = delete;
  const uint8_t* Data() const override { return static_cast<const uint8_t*>(address_); }
  size_t Size() const override { return size_; }

 private:
  void* address_;
  size_t size_;
};

// A file on disk read through a C stream.
class StdioDataFile final : public IDataFile {
 public:
  StdioDataFile(FILE* stream, int size) : stream_(stream), size_(size) {}
  ~StdioDataFile() override { Close(); }
  StdioDataFile(const StdioDataFile&) = delete;
  StdioDataFile& operator=(const StdioDataFile&) = delete;

  // Can be called again: the destructor does so after an explicit close and finds the stream null.
  void Close() override {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    size_ = 0;
  }

  bool IsOpen() const override { return stream_ != nullptr; }

  int Size() const override { return size_; }

  int Tell() const override {
    if (stream_ == nullptr) return -1;
    const long position = std::ftell(stream_);
    // A seek past the end can leave the position beyond what an int holds.
    return position >= 0 && position <= INT_MAX ? static_cast<int>(position) : -1;
  }

  bool Seek(int offset, int origin) override {
    int whence;
    switch (origin) {
      case 0: whence = SEEK_SET; break;
      case 1: whence = SEEK_CUR; break;
      case 2: whence = SEEK_END; break;
      default: return false;
    }
    if (stream_ == nullptr) return false;
    return std::fseek(stream_, offset, whence) == 0;
  }

  int Read(void* buffer, int count) override {
    if (stream_ == nullptr || buffer == nullptr || count <= 0) return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), stream_));
  }

  // The pages are mapped whole and faulted in at once; an empty file has no view.
  std::unique_ptr<DataFileView> ViewWhole() override {
    if (stream_ == nullptr || size_ <= 0) return nullptr;
    const size_t size = static_cast<size_t>(size_);
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fileno(stream_), 0);
    if (address == MAP_FAILED) return nullptr;
    return std::make_unique<MappedDataFileView>(address, size);
  }

 private:
  FILE* stream_;
  int size_;
};

StdioDataFileSystem g_stdioFileSystem;
std::atomic<IDataFileSystem*> g_registeredFileSystem{nullptr};
LoadingFileReporter g_loadingFileReporter;

// "data/a.bin" gives "data", and a bare "a.bin" gives ".".
std::string FolderOf(const std::string& diskPath) {
  const size_t slash = diskPath.rfind('/');
  return slash == std::string::npos ? std::string(".") : diskPath.substr(0, slash);
}

}  // namespace

// ---- StdioDataFileSystem ----

bool StdioDataFileSystem::Exists(const std::string& path) {
  std::string diskPath;
  if (!ResolveGamePath(path, diskPath)) return false;
  // Tested by opening, so a folder or a file without read permission counts as missing.
  FILE* stream = OpenRegularFile(diskPath);
  if (stream == nullptr) return false;
  std::fclose(stream);
  return true;
}

std::unique_ptr<IDataFile> StdioDataFileSystem::Open(const std::string& path) {
  std::string diskPath;
  if (!ResolveGamePath(path, diskPath)) return nullptr;
  FILE* stream = OpenRegularFile(diskPath);
  if (stream == nullptr) return nullptr;
  long size = -1;
  if (std::fseek(stream, 0, SEEK_END) == 0) size = std::ftell(stream);
  // Sizes and positions are ints: files of 2 GiB or more are not supported.
  if (size < 0 || size > INT_MAX || std::fseek(stream, 0, SEEK_SET) != 0) {
    std::fclose(stream);
    return nullptr;
  }
  return std::make_unique<StdioDataFile>(stream, static_cast<int>(size));
}

bool StdioDataFileSystem::WriteAll(const std::string& path, const void* data, int count) {
  // Null data is accepted with a count of 0, which writes an empty file.
  if ((data == nullptr && count != 0) || count < 0) return false;
  std::string diskPath;
  if (!ResolveGamePath(path, diskPath)) return false;

  // Placed beside the target so that the rename stays on one file system and replaces the file in
  // one step. Process 4321 writes config.ini as config.ini.tmp-4321; RemoveInterruptedWrites
  // relies on this form to find the writer.
  const std::string tempPath = diskPath + ".tmp-" + std::to_string(getpid());
  FILE* stream = std::fopen(tempPath.c_str(), "wb");
  if (stream == nullptr) return false;
  // The new file takes the old one's place and keeps its permissions (a
  // config.ini the player made read-only to others stays so).
  struct stat old {};
  // With no old file stat fails, ok stays true and the default permissions hold. The mask strips
  // the file type bits from the mode.
  bool ok = stat(diskPath.c_str(), &old) != 0 || fchmod(fileno(stream), old.st_mode & 07777) == 0;
  size_t written = 0;
  if (count > 0) written = std::fwrite(data, 1, static_cast<size_t>(count), stream);
  // The bytes must be on disk before the rename makes them the file.
  ok = ok && written == static_cast<size_t>(count) && std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  // fclose stands first so that the stream is closed even when an earlier step failed.
  ok = std::fclose(stream) == 0 && ok;
  ok = ok && std::rename(tempPath.c_str(), diskPath.c_str()) == 0;
  // On failure the target keeps its old content and only the temporary file goes.
  if (!ok) std::remove(tempPath.c_str());
  ForgetFolderListing(FolderOf(diskPath));
  return ok;
}

// Call this while the process has no write of its own under way, because files marked with its own
// id are removed too.
void RemoveInterruptedWrites(const std::string& folder) {
  constexpr std::string_view kMark = ".tmp-";
  std::error_code error;
  std::filesystem::recursive_directory_iterator walk(folder, std::filesystem::directory_options::none, error);
  // A failed step ends the walk, while an error on a single entry only skips it, since the next
  // increment resets the error.
  for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
    // is_regular_file follows links, so links need their own test.
    if (!walk->is_regular_file(error) || walk->is_symlink(error)) continue;
    const std::string name = walk->path().filename().string();
    // The last mark counts: "a.tmp-1.tmp-22" yields the digits 22.
    const size_t mark = name.rfind(kMark);
    if (mark == std::string::npos || mark == 0) continue;
    const std::string_view digits = std::string_view(name).substr(mark + kMark.size());
    // Nine digits at most keep the number within an int, so the conversion below cannot overflow.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // A process that still runs may be between its write and its rename.
    const pid_t writer = static_cast<pid_t>(std::stol(std::string(digits)));
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it exists
    // but may not be signalled.
    if (writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(walk->path(), removeError))
      ClientLogWrite("[DataFile] removed %s, left by an interrupted write\r\n", walk->path().c_str());
  }
}

// ---- Slot and loading-screen report ----

IDataFileSystem& GetDataFileSystem() {
  // Loaded once, so the test and the use see the same pointer even if another thread changes the
  // slot between them.
  IDataFileSystem* registered = g_registeredFileSystem.load();
  return registered != nullptr ? *registered : g_stdioFileSystem;
}

// Not owned; null brings the disk file system back.
void SetDataFileSystem(IDataFileSystem* fileSystem) { g_registeredFileSystem.store(fileSystem); }

void SetLoadingFileReporter(LoadingFileReporter reporter) { g_loadingFileReporter = std::move(reporter); }

void ReportLoadingFile(const std::string& path) {
  // Calling an empty std::function would throw, so without a reporter nothing happens.
  if (g_loadingFileReporter) g_loadingFileReporter(path);
}

// ---- Whole-file helpers ----

bool DataFileExists(const std::string& path) { return GetDataFileSystem().Exists(path); }

// Reads from offset to the end, so 100 bytes with offset 16 give 84. An offset equal to the size
// succeeds with an empty result, and a larger or negative one fails.
bool ReadDataFile(const std::string& path, std::vector<uint8_t>& out, int offset) {
  ReportLoadingFile(path);
  out.clear();
  std::unique_ptr<IDataFile> file = GetDataFileSystem().Open(path);
  if (file == nullptr) return false;
  bool ok = false;
  const int size = file->Size();
  if (offset >= 0 && size >= offset && file->Seek(offset, 0)) {
    const int count = size - offset;
    out.resize(static_cast<size_t>(count));
    // A short read is a failure, and its partial bytes are dropped so that out is empty whenever
    // this returns false.
    ok = count == 0 || file->Read(out.data(), count) == count;
    if (!ok) out.clear();
  }
  file->Close();
  return ok;
}

bool WriteDataFile(const std::string& path, const std::vector<uint8_t>& data) {
  return GetDataFileSystem().WriteAll(path, data.empty() ? nullptr : data.data(), static_cast<int>(data.size()));
}

bool WriteDataFile(const std::string& path, const void* data, int count) {
  return GetDataFileSystem().WriteAll(path, data, count);
}

// ---- DataFileReader ----

DataFileReader::~DataFileReader() { Release(); }

// The source is left without a file, so its destructor closes nothing.
DataFileReader::DataFileReader(DataFileReader&& other) noexcept : file_(std::move(other.file_)) {}

DataFileReader& DataFileReader::operator=(DataFileReader&& other) noexcept {
  // Without this test a self-move would close the file it should keep.
  if (this != &other) {
    Release();
    file_ = std::move(other.file_);
  }
  return *this;
}

bool DataFileReader::Open(const std::string& path) {
  ReportLoadingFile(path);
  // The earlier file is closed first, so a failed open leaves the reader closed and not on the old
  // file.
  Release();
  file_ = GetDataFileSystem().Open(path);
  return IsOpen();
}

bool DataFileReader::IsOpen() const { return file_ != nullptr && file_->IsOpen(); }

int DataFileReader::Read(void* buffer, int count) { return file_ != nullptr ? file_->Read(buffer, count) : 0; }

bool DataFileReader::ReadExact(void* buffer, int count) {
  // A short read returns false but has still moved a disk file's position; seek back before trying
  // again.
  return file_ != nullptr && file_->Read(buffer, count) == count;
}

std::unique_ptr<DataFileView> DataFileReader::ViewWhole() { return file_ != nullptr ? file_->ViewWhole() : nullptr; }

bool DataFileReader::Seek(int offset, int origin) { return file_ != nullptr && file_->Seek(offset, origin); }

// 0 can mean an empty file or none at all; IsOpen tells them apart.
int DataFileReader::Size() const { return file_ != nullptr ? file_->Size() : 0; }

int DataFileReader::Tell() const { return file_ != nullptr ? file_->Tell() : -1; }

void DataFileReader::Close() { Release(); }

void DataFileReader::Release() {
  if (file_ != nullptr) file_->Close();
  file_.reset();
}

}  // namespace qx::client::data
