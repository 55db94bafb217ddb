// The texture table: numbered texture records handed out by index.
#pragma once

namespace qx::assets {

class CGlobalBitmap {
 public:
  static CGlobalBitmap& GetInstance();
  // Frees every texture record and empties the table.
  void UnloadAll();
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace qx::assets
