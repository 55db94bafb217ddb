#include "platform/GamePathResolver.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qx::client::data {

namespace {

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// One folder's names, indexed for both kinds of match.
struct FolderListing {
  std::unordered_set<std::string> exact;
  // Lower-case name -> the listed name; empty when several names fold alike.
  std::unordered_map<std::string, std::string> folded;
};

class PathCache {
 public:
  // Resolves one component inside folder (a disk path, "." for the root).
  std::string Match(const std::string& folder, const std::string& component) {
    const FolderListing* listing = Listing(folder);
    if (listing == nullptr || listing->exact.count(component) != 0) return component;
    const auto it = listing->folded.find(ToLowerAscii(component));
    if (it == listing->folded.end() || it->second.empty()) return component;
    return it->second;
  }

  // The listings are relative to the working directory; a new one (each test
  // folder, for instance) makes them all stale.
  void CheckWorkingDirectory() {
    char buffer[4096];
    const char* cwd = getcwd(buffer, sizeof(buffer));
    const std::string current = cwd != nullptr ? cwd : "";
    if (current != cwd_) {
      listings_.clear();
      cwd_ = current;
    }
  }

  void Clear() { listings_.clear(); }
  void Forget(const std::string& folder) { listings_.erase(folder); }

 private:
  // Null when the folder cannot be listed (it does not exist yet); such
  // folders are not cached, so they are seen once they are created.
  const FolderListing* Listing(const std::string& folder) {
    const auto cached = listings_.find(folder);
    if (cached != listings_.end()) return &cached->second;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return nullptr;
    FolderListing listing;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      listing.exact.insert(name);
      auto [it, inserted] = listing.folded.emplace(ToLowerAscii(name), name);
      if (!inserted) it->second.clear();
    }
    closedir(dir);
    return &listings_.emplace(folder, std::move(listing)).first->second;
  }

  std::unordered_map<std::string, FolderListing> listings_;
  std::string cwd_;
};

// Loaders may run on worker threads, so the shared cache is locked.
std::mutex g_cacheMutex;
PathCache g_cache;

bool IsAbsolute(std::string_view path) {
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

}  // namespace

bool StaysInGameFolder(std::string_view gamePath) {
  if (IsAbsolute(gamePath)) return false;
  size_t start = 0;
  for (size_t i = 0; i <= gamePath.size(); ++i) {
    if (i < gamePath.size() && gamePath[i] != '/' && gamePath[i] != '\\') continue;
    if (gamePath.substr(start, i - start) == "..") return false;
    start = i + 1;
  }
  return true;
}

bool ResolveGamePath(const std::string& gamePath, std::string& diskPath) {
  diskPath.clear();
  if (!StaysInGameFolder(gamePath)) return false;
  // The operating system would stop the name at the NUL; the folder cache
  // would keep a listing under every such spelling of one folder.
  if (gamePath.find('\0') != std::string::npos) return false;
  std::vector<std::string> components;
  std::string component;
  for (size_t i = 0; i <= gamePath.size(); ++i) {
    const char c = i < gamePath.size() ? gamePath[i] : '/';
    if (c != '/' && c != '\\') {
      component.push_back(c);
      continue;
    }
    if (!component.empty() && component != ".") components.push_back(component);
    component.clear();
  }
  if (components.empty()) {
    diskPath.push_back('.');
    return true;
  }

  std::lock_guard<std::mutex> lock(g_cacheMutex);
  g_cache.CheckWorkingDirectory();
  std::string folder = ".";
  for (const std::string& part : components) {
    const std::string name = g_cache.Match(folder, part);
    if (!diskPath.empty()) diskPath.push_back('/');
    diskPath += name;
    folder = diskPath;
  }
  return true;
}

void ClearPathCache() {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  g_cache.Clear();
}

void ForgetFolderListing(const std::string& diskFolder) {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  g_cache.Forget(diskFolder);
}

}  // namespace qx::client::data
