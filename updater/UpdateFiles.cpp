#include "updater/UpdateFiles.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace qx::updater {

namespace {

constexpr size_t kReadBlock = 65536;
constexpr uint64_t kFourGiB = 4294967296ull;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};


bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The name of part in the folder: the exact name when it exists, else the
// first entry equal to it without letter case, else part itself.
std::string ResolveName(int folder, const std::string& part) {
  struct stat info {};
  if (::fstatat(folder, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return part;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return part;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return part;
  }
  std::string found = part;
  while (const dirent* entry = ::readdir(dir)) {
    if (EqualsIgnoringCase(entry->d_name, part)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool IsWalkablePart(const std::string& part) {
  return !part.empty() && part != "." && part != ".." && part.find('/') == std::string::npos &&
         part.find('\0') == std::string::npos;
}

}  // namespace

bool ComputeDescriptorMd5(int fd, Md5Digest& digest) {
  CryptoPP::Weak::MD5 md5;
  std::vector<uint8_t> block(kReadBlock);
  while (true) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    md5.Update(block.data(), static_cast<size_t>(got));
  }
  md5.Final(digest.data());
  return true;
}

bool ComputeMd5(const std::vector<uint8_t>& bytes, Md5Digest& digest) {
  CryptoPP::Weak::MD5 md5;
  md5.CalculateDigest(digest.data(), bytes.data(), bytes.size());
  return true;
}

bool ComputeFileMd5(const std::string& path, Md5Digest& digest) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0 || !ComputeDescriptorMd5(file.Get(), digest)) {
    digest = {};
    return false;
  }
  return true;
}

namespace {

bool ReadWholeDescriptor(int fd, std::vector<uint8_t>& out, uint64_t largest) {
  out.clear();
  const Descriptor file(fd);
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size >= kFourGiB || size > largest) return false;
  out.resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = ::read(file.Get(), out.data() + done, std::min(kReadBlock, out.size() - done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      out.clear();
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, uint64_t largest) {
  return ReadWholeDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC), out, largest);
}

bool ReadWholeSafeFile(const std::string& base, const std::string& relative, std::vector<uint8_t>& out,
                       uint64_t largest) {
  out.clear();
  SafeTarget target;
  if (!target.Open(base, relative, false)) return false;
  return ReadWholeDescriptor(::openat(target.Folder(), target.Name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC),
                             out, largest);
}

std::string DirectoryOfPath(const std::string& path) {
  const size_t last = path.find_last_of("/\\");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

SafeTarget::~SafeTarget() {
  if (folder_ >= 0) ::close(folder_);
}

bool SafeTarget::Open(const std::string& base, const std::string& relative, bool createFolders) {
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
  name_.clear();
  if (base.empty() || relative.empty() || relative.front() == '\\' || relative.find(':') != std::string::npos) {
    return false;
  }
  std::string root = base;
  while (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) root.pop_back();
  int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  size_t start = 0;
  while (true) {
    const size_t end = relative.find('\\', start);
    const std::string part = relative.substr(start, end == std::string::npos ? end : end - start);
    if (!IsWalkablePart(part)) break;
    const std::string name = ResolveName(folder, part);
    struct stat info {};
    const bool exists = ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(info.st_mode)) break;
    if (end == std::string::npos) {
      if (exists && S_ISDIR(info.st_mode)) break;
      folder_ = folder;
      name_ = name;
      return true;
    }
    if (exists && !S_ISDIR(info.st_mode)) break;
    if (!exists && (!createFolders || (::mkdirat(folder, name.c_str(), 0755) != 0 && errno != EEXIST))) break;
    // O_NOFOLLOW: a folder swapped for a symlink since the test above is refused here.
    const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(folder);
    folder = next;
    if (folder < 0) return false;
    start = end + 1;
  }
  ::close(folder);
  return false;
}

bool IsSafeTargetPath(const std::string& base, const std::string& relative, bool createFolders) {
  SafeTarget target;
  return target.Open(base, relative, createFolders);
}

bool IsFileInPlace(const std::string& base, const UpdateManifestEntry& entry, bool candidate) {
  SafeTarget target;
  if (!target.Open(base, candidate ? entry.path + ".new" : entry.path, false)) return false;
  const Descriptor file(::openat(target.Folder(), target.Name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (static_cast<uint64_t>(info.st_size) >= kFourGiB || static_cast<uint64_t>(info.st_size) != entry.size) {
    return false;
  }
  Md5Digest digest{};
  return ComputeDescriptorMd5(file.Get(), digest) && digest == entry.md5;
}

}  // namespace qx::updater
