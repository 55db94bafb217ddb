/*
 * Turns '@'-separated lines into category, package and product records. Each CatalogueColumns read
 * consumes one column, so the order of assignments in a ParseLine is the file format: even a field
 * nobody reads must stay in its place. ParseLine is false only for a line without fields, and
 * otherwise fills the whole record.
 */
#include "net/ShopCatalogueRecords.h"

namespace qx::network {

namespace {

// Fields of one catalogue line, taken in column order.
class CatalogueColumns {
 public:
  explicit CatalogueColumns(std::string_view line) : token_(line, "@") {}
  bool HasFields() const { return token_.HasMoreTokens(); }
  int Integer() { return ReadShopInteger(token_.NextToken()); }
  std::string Text(size_t limit) {
    std::string text = token_.NextToken();
    // The limit counts bytes, and longer text is cut without failing the line.
    if (text.size() > limit) text.resize(limit);
    return text;
  }
  ShopDateTime Date() {
    ShopDateTime time;
    ParseShopDateTime(time, token_.NextToken());
    return time;
  }
  ShopIdList List() { return ReadShopIdList(token_.NextToken()); }

 private:
  CStringToken token_;
};

}  // namespace

bool ShopIdList::Next(int& id) {
  // At the end id is left unchanged and further calls stay false until Rewind.
  if (position_ >= ids_.size()) return false;
  id = ids_[position_++];
  return true;
}

ShopIdList ReadShopIdList(std::string_view column) {
  ShopIdList list;
  CStringToken token(column, "|");
  while (token.HasMoreTokens()) {
    const std::string element = token.NextToken();
    // An empty element ends the list even if more numbers follow it.
    if (element.empty()) break;
    list.Add(ReadShopInteger(element));
  }
  return list;
}

bool CShopCategory::ParseLine(std::string_view line) {
  if (line.empty()) return false;
  CatalogueColumns c(line);
  if (!c.HasFields()) return false;
  CategoryId = c.Integer();
  Name = c.Text(127);
  Kind = c.Integer();
  Number4 = c.Integer();
  // Held back because whether it counts depends on Root, two columns later. A parent column of 3
  // gives ParentId 3 with Root 0, but 0 with Root 1.
  const int parent = c.Integer();
  Number6 = c.Integer();
  Root = c.Integer();
  ParentId = Root != 1 ? parent : 0;
  return true;
}

bool CShopPackage::ParseLine(std::string_view line) {
  if (line.empty()) return false;
  CatalogueColumns c(line);
  if (!c.HasFields()) return false;
  CategoryId = c.Integer();
  // The digits in a name such as Number2 or Text15 are its column, counted from 1, which helps to
  // check the order after a change.
  Number2 = c.Integer();
  PackageId = c.Integer();
  Name = c.Text(511);
  Number5 = c.Integer();
  Price = c.Integer();
  Description = c.Text(2047);
  Text8 = c.Text(1023);
  Number9 = c.Integer();
  GiftFlag = c.Integer();
  StartTime = c.Date();
  EndTime = c.Date();
  Number13 = c.Integer();
  Number14 = c.Integer();
  Text15 = c.Text(255);
  PriceUnitText = c.Text(63);
  Number17 = c.Integer();
  PackageKind = c.Integer();
  Number19 = c.Integer();
  ProductIds = c.List();
  ItemType = c.Text(19);
  Number22 = c.Integer();
  OptionMode = c.Integer();
  PriceIds = c.List();
  // Any number other than 0 sets the flag.
  Flag25 = c.Integer() != 0;
  CurrencyCode = c.Integer();
  Number27 = c.Integer();
  return true;
}

bool CShopProduct::ParseLine(std::string_view line) {
  if (line.empty()) return false;
  CatalogueColumns c(line);
  if (!c.HasFields()) return false;
  ProductId = c.Integer();
  Name = c.Text(127);
  Text3 = c.Text(127);
  Amount = c.Text(511);
  AmountUnitText = c.Text(63);
  Price = c.Integer();
  PriceId = c.Integer();
  // Takes columns 8 to 13 in order; the reference is needed to write into the array.
  for (int& number : Numbers8To13) number = c.Integer();
  ItemType = c.Text(19);
  AmountKind = c.Integer();
  Number16 = c.Integer();
  DurationUnit = c.Integer();
  return true;
}

}  // namespace qx::network
