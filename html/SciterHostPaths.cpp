// Where a script's document path lies: the path's own checks, then the game
// folder's case-insensitive lookup, and a last check that the file found
// still lies under Data/Lua/html (a symlinked folder may lead elsewhere).
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "html/SciterHost.h"
#include "html/SciterText.h"
#include "platform/GamePathResolver.h"
#include "platform/TextConversion.h"

namespace qx::html {

namespace {

constexpr std::string_view kSciterDocumentRoot = "Data\\Lua\\html";

bool SciterPathTextAccepted(std::string_view path) {
  if (path.empty() || path.front() == '\\' || path.front() == '/') return false;
  for (const char c : path) {
    if (c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' || c == '\0') return false;
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

bool SciterEqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The extension is the text from the last dot, when that dot lies after the
// last separator.
bool SciterNamesHtmlPage(std::string_view path) {
  const size_t dot = path.rfind('.');
  const size_t separator = path.find_last_of('\\');
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) return false;
  const std::string_view extension = path.substr(dot);
  return SciterEqualsIgnoringCase(extension, ".html") || SciterEqualsIgnoringCase(extension, ".htm");
}

// True when `inner` is `outer` or lies below it (both already canonical).
bool SciterPathLiesUnder(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

}  // namespace

bool CSciterHost::ResolveHtmlPath(std::string_view path, std::u16string& resolved, size_t capacity) {
  if (!SciterPathTextAccepted(path)) return false;
  std::string gamePath(kSciterDocumentRoot);
  gamePath += '\\';
  for (const char c : path) gamePath += c == '/' ? '\\' : c;
  if (!SciterNamesHtmlPage(gamePath)) gamePath += "\\index.html";
  if (SciterWideFromNarrow(gamePath).size() >= kMaxDocumentGamePath) return false;

  std::string diskRoot;
  std::string diskFile;
  if (!qx::client::data::ResolveGamePath(std::string(kSciterDocumentRoot), diskRoot) ||
      !qx::client::data::ResolveGamePath(gamePath, diskFile)) {
    return false;
  }
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return false;
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder / diskRoot, error);
  if (error) return false;
  const std::filesystem::path file = std::filesystem::weakly_canonical(folder / diskFile, error);
  if (error || !SciterPathLiesUnder(file, root)) return false;

  std::u16string wide = SciterWideFromNarrow((folder / diskFile).string());
  if (wide.size() >= capacity) return false;
  // The engine opens the wide name, which names other bytes on disk where the
  // path was not UTF-8: the check must hold for the file that name reaches.
  const std::filesystem::path opened =
      std::filesystem::weakly_canonical(std::filesystem::path(qx::client::platform::WideToUtf8(wide)), error);
  if (error || !SciterPathLiesUnder(opened, root)) return false;
  resolved = std::move(wide);
  return true;
}

}  // namespace qx::html
