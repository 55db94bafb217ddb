/*
 * Loads categories, packages and product rows from their files and hands out copies of them by id
 * or in sequence. LoadScript reads the three files in a fixed order and stops at the first
 * failure. Categories must come first, because loading a package also adds its id to its category,
 * and freshly read categories start with empty package lists. LoadCatalogueFile does the reading
 * for all three; the callers supply only the record type, the error code and how to clear and
 * store.
 */
#include "net/ShopCatalogueLists.h"

#include <chrono>
#include <functional>
#include <thread>

#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

// Opens a catalogue file, trying again 100 ms apart on disk (a file being
// replaced may be missing for a moment).
bool OpenCatalogueFile(ShopTextFile& file, const std::string& path, uint32_t& error) {
  // A file that stays missing costs eleven sleeps of 100 ms, about 1.1 s, on the calling thread;
  // error then holds the code of the last attempt.
  for (int attempt = 0; attempt < 11; ++attempt) {
    if (file.Open(path)) return true;
    error = file.OpenError();
    // Sealed data gets a single attempt, without a sleep.
    if (ShopDataIsSealed()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Reads every line of the file into records; a line that does not fit is
// a failure of the whole file (the list keeps what it read so far).
template <typename Record, typename Take>
OperationResult LoadCatalogueFile(const std::string& path, int32_t openFailCode, Take&& take,
                                  const std::function<void()>& clear) {
  OperationResult result;
  ShopTextFile file;
  uint32_t error = 0;
  if (!OpenCatalogueFile(file, path, error)) return result.SetError(openFailCode, error, "package file open fail");
  // Runs only once the file is open, so a failed open leaves the earlier contents in place.
  clear();
  std::string line;
  int number = 0;
  for (;;) {
    const ShopTextFile::Line read = file.ReadLine(line, kCatalogueLineLimit);
    if (read == ShopTextFile::Line::kEnd) break;
    // Counts lines that ParseLine rejects too, so the number reported for an overlong line is its
    // place among the lines read.
    ++number;
    if (read == ShopTextFile::Line::kTooLong) {
      ClientLogWrite("[InGameShop] %s: line %d longer than %zu characters\r\n", path.c_str(), number,
                     kCatalogueLineLimit);
      return result.SetError(openFailCode, 0, "line %d of %s is too long", number, path.c_str());
    }
    Record record;
    // A rejected line is skipped and does not fail the file.
    if (record.ParseLine(line)) take(record);
  }
  return result;
}

}  // namespace

void CShopCategoryList::Insert(CShopCategory category) {
  if (categories_.count(category.CategoryId) != 0) return;
  // The id and parent are copied out first because the category is moved from below. With id 12,
  // parent 3 and Root 0, id 12 is added to the children of category 3 if that one is already
  // stored.
  const int id = category.CategoryId;
  const bool linked = category.Root != 1;
  const int parent = category.ParentId;
  categories_.emplace(id, std::move(category));
  if (!linked) return;
  auto found = categories_.find(parent);
  // A category naming itself as parent is not linked, which would otherwise make a walk down the
  // tree circle.
  if (found != categories_.end() && parent != id) found->second.ChildIds.Add(id);
}

bool CShopCategoryList::GetById(int id, CShopCategory& out) const {
  auto found = categories_.find(id);
  if (found == categories_.end()) return false;
  out = found->second;
  // The rewinds act on the caller's copy, so its walk starts at the first id and never moves the
  // stored category's positions.
  out.RewindChildren();
  out.RewindPackages();
  return true;
}

bool CShopCategoryList::Next(CShopCategory& out) {
  if (position_ == categories_.end()) return false;
  out = (position_++)->second;
  return true;
}

// False when the category is not loaded. LoadPackages ignores that, so such a package can still be
// found by its own id.
bool CShopCategoryList::AddPackageToCategory(int categoryId, int packageId) {
  auto found = categories_.find(categoryId);
  if (found == categories_.end()) return false;
  found->second.AddPackageId(packageId);
  return true;
}

// The first package of an id wins; emplace leaves an existing entry as it is.
void CShopPackageList::Insert(CShopPackage package) { packages_.emplace(package.PackageId, std::move(package)); }

bool CShopPackageList::GetById(int id, CShopPackage& out) const {
  auto found = packages_.find(id);
  if (found == packages_.end()) return false;
  out = found->second;
  out.RewindProductIds();
  out.RewindPriceIds();
  return true;
}

void CShopProductList::Clear() {
  products_.clear();
  // Clearing the rows invalidates iterators into them, so all three walks are reset to a state
  // where they yield nothing.
  all_ = product_ = productEnd_ = price_ = priceEnd_ = products_.end();
}

bool CShopProductList::NextOfAll(CShopProduct& out) {
  if (all_ == products_.end()) return false;
  out = (all_++)->second;
  return true;
}

// An unknown id gives an empty range, so the first NextOfProduct returns false.
void CShopProductList::BeginProduct(int productId) {
  auto range = products_.equal_range(productId);
  product_ = range.first;
  productEnd_ = range.second;
}

bool CShopProductList::NextOfProduct(CShopProduct& out) {
  if (product_ == productEnd_) return false;
  out = (product_++)->second;
  return true;
}

// Keeps its own cursor, so a search by price can run in the middle of a NextOfProduct or NextOfAll
// walk without disturbing it.
void CShopProductList::BeginProductPrice(int productId, int priceId) {
  auto range = products_.equal_range(productId);
  price_ = range.first;
  priceEnd_ = range.second;
  wantedPriceId_ = priceId;
}

// Steps over rows with another price id. For rows with price ids 1, 2, 2 and 2 wanted, two calls
// return the second and third row and the next returns false.
bool CShopProductList::NextOfProductPrice(CShopProduct& out) {
  while (price_ != priceEnd_ && price_->second.PriceId != wantedPriceId_) ++price_;
  if (price_ == priceEnd_) return false;
  out = (price_++)->second;
  return true;
}

OperationResult CShopList::LoadCategories(const std::string& path) {
  return LoadCatalogueFile<CShopCategory>(
      path, kCategoryFileOpenFail, [this](CShopCategory& c) { categories_.Insert(c); },
      [this] { categories_.Clear(); });
}

OperationResult CShopList::LoadPackages(const std::string& path) {
  return LoadCatalogueFile<CShopPackage>(
      path, kCatalogueFileOpenFail,
      [this](CShopPackage& p) {
        packages_.Insert(p);
        // Appends the id to the category's list, which thus follows the order of the package file.
        categories_.AddPackageToCategory(p.CategoryId, p.PackageId);
      },
      [this] { packages_.Clear(); });
}

OperationResult CShopList::LoadProducts(const std::string& path) {
  return LoadCatalogueFile<CShopProduct>(
      path, kCatalogueFileOpenFail, [this](CShopProduct& p) { products_.Insert(p); }, [this] { products_.Clear(); });
}

CShopListManager::CShopListManager() : list_(std::make_unique<CShopList>()) {
  AddFileName("IBSCategory.txt");
  AddFileName("IBSPackage.txt");
  AddFileName("IBSProduct.txt");
}

// The force argument has no effect: the files are read on each call.
OperationResult CShopListManager::LoadScript(OperationResult& out, bool /*force*/) {
  if (list_ == nullptr) return out.SetError(kCatalogueListMissing, 0, "[CShopListManager::LoadScript] Failed");
  const std::string folder = GetVersionFolder();
  out = list_->LoadCategories(folder + "IBSCategory.txt");
  if (out.IsSuccess()) out = list_->LoadPackages(folder + "IBSPackage.txt");
  if (out.IsSuccess()) out = list_->LoadProducts(folder + "IBSProduct.txt");
  return out;
}

}  // namespace qx::network
