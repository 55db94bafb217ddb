// The shop's catalogue and banner files: any bytes load or fail with a
// result and never crash; every record keeps its texts within their limits,
// and no banner picture path leaves the version folder. The bytes are also
// tried as one line of each record kind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "net/ShopBanners.h"
#include "net/ShopCatalogueLists.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

char g_folder[] = "/tmp/qx-fuzz-shop-XXXXXX";
char g_file[sizeof g_folder + 16] = {};

// The folder of the files the loaders read; it goes when the run ends.
const std::string& Folder() {
  static const std::string folder = [] {
    if (::mkdtemp(g_folder) == nullptr) return std::string("./");
    std::snprintf(g_file, sizeof g_file, "%s/IBSFuzz.txt", g_folder);
    std::atexit([] {
      ::unlink(g_file);
      ::rmdir(g_folder);
    });
    return std::string(g_folder) + "/";
  }();
  return folder;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

QX_FUZZ_TARGET(FuzzShopScriptLines)(const uint8_t* data, size_t size) {
  using namespace qx::network;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CShopCategory category;
  if (category.ParseLine(bytes) && category.Name.size() > 127) std::abort();
  CShopPackage package;
  if (package.ParseLine(bytes) && (package.Name.size() > 511 || package.Description.size() > 2047 ||
                                   package.ItemType.size() > 19 || package.PriceUnitText.size() > 63))
    std::abort();
  CShopProduct product;
  if (product.ParseLine(bytes) && (product.Amount.size() > 511 || product.Name.size() > 127)) std::abort();

  const std::string path = Folder() + "IBSFuzz.txt";
  WriteFile(path, bytes);
  CShopList list;
  list.LoadCategories(path);
  list.LoadPackages(path);
  list.LoadProducts(path);
  // No line can name this host (a line holds no LF), so nothing is fetched.
  CBannerInfoList banners;
  OperationResult result;
  banners.LoadFromFile(result, Folder(), "IBSFuzz.txt", false, "no\nhost");
  banners.Rewind();
  CBannerInfo banner;
  while (banners.Next(banner)) {
    if (banner.Name.size() > 49 || banner.PictureUrl.size() > 2083 || banner.LinkUrl.size() > 2083) std::abort();
    if (!banner.LocalPath.empty() &&
        (banner.LocalPath.rfind(Folder(), 0) != 0 || banner.LocalPath.find('/', Folder().size()) != std::string::npos))
      std::abort();
  }
  return 0;
}
