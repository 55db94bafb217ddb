/*
 * Turns a scrambled table file into one record per item type and serves values and display texts
 * from it. Both loading paths read into a buffer of full table size and hand it to the parser,
 * which refills the entries in place. The start-up path treats a missing or short file as fatal,
 * while reloading leaves the current table alone if the file does not open. Lookups share one
 * bounds-checked accessor.
 */
#include "world/items/ItemAddOptionInfo.h"

#include <algorithm>

#include "app/DataFileHelpers.h"
#include "app/ExitPaths.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/TextConversion.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"

namespace qx::world {

namespace {

constexpr size_t kMaxOptionText = 99;

bool ReadWholeTable(const std::string& path, std::vector<uint8_t>& bytes, int& read) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  // The buffer gets its full size before the read, because that size is also the number of bytes
  // requested. The count actually read goes back separately so that the caller can judge a short
  // file.
  bytes.assign(kItemAddOptionFileSize, 0);
  read = file.Read(bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

}  // namespace

std::string ItemAddOptionText(int kind, int value) {
  std::string textValue;
  if (kind >= 1 && kind <= 8) {
    // Kinds 1..8 map to consecutive texts from 2184, so kind 3 uses 2186. Kind 7 is formatted
    // without its value.
    const std::string format = text::GetGlobalText(2184 + kind - 1);
    textValue = kind == 7 ? text::FormatTextArgs(format, {}) : text::FormatTextArgs(format, {value});
  } else {
    textValue = "NONE OPTION: " + std::to_string(kind);
  }
  if (textValue.size() > kMaxOptionText) textValue.resize(kMaxOptionText);
  return textValue;
}

ItemAddOptioninfo::ItemAddOptioninfo() : entries_(8192) {}

void ItemAddOptioninfo::Parse(const uint8_t* data, size_t size) {
  std::fill(entries_.begin(), entries_.end(), ItemAddOptionEntry{});
  std::vector<uint8_t> block(kItemAddOptionFileSize, 0);
  // Works on a copy, so the caller's bytes stay scrambled. Input beyond the table size is ignored.
  std::copy(data, data + std::min(size, block.size()), block.begin());
  // The mask has to run over the whole block in one call, before it is cut into records, because
  // the file is scrambled as one piece.
  client::ApplyXorMask3(block.data(), block.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    const uint8_t* r = block.data() + i * kItemAddOptionRecordSize;
    ItemAddOptionEntry& e = entries_[i];
    client::ByteReader reader(r, kItemAddOptionRecordSize);
    e.optionKind1 = r[0];
    // Values are little-endian and start on even offsets, leaving bytes 1 and 5 unused: bytes
    // 0x2C, 0x01 give 300.
    e.optionValue1 = static_cast<uint16_t>(r[2] | (r[3] << 8));
    e.optionKind2 = r[4];
    e.optionValue2 = static_cast<uint16_t>(r[6] | (r[7] << 8));
    e.kept = r[8];
    // The reader starts at the record's first byte, so skipping 12 puts it on the duration in
    // bytes 12..15.
    reader.Skip(12);
    reader.U32(e.duration);
  }
}

void ItemAddOptioninfo::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  int read = 0;
  if (!ReadWholeTable(path, bytes, read)) {
    std::fill(entries_.begin(), entries_.end(), ItemAddOptionEntry{});
    ClientLogWrite("[AddOptions] %s cannot be opened\r\n", path.c_str());
    client::RequestQuitWithMessageW(u"Data\\Local\\ItemAddOption.bmd - arquivo n\u00E3o encontrado.\r\n", u"", 0, 1);
    return;
  }
  // Unlike Reload, a short read is refused here before anything is parsed, and the table is left
  // cleared.
  if (read != static_cast<int>(kItemAddOptionFileSize)) {
    std::fill(entries_.begin(), entries_.end(), ItemAddOptionEntry{});
    ClientLogWrite("[AddOptions] %s holds %d of its %zu bytes\r\n", path.c_str(), read, kItemAddOptionFileSize);
    client::RequestQuitWithMessageW(client::platform::Utf8ToWide(path + " - Arquivo corrompido.").c_str(), u"", 0, 1);
    return;
  }
  Parse(bytes.data(), bytes.size());
}

bool ItemAddOptioninfo::Reload(const std::string& path) {
  std::vector<uint8_t> bytes;
  int read = 0;
  if (!ReadWholeTable(path, bytes, read)) return false;
  // A negative read count becomes 0, since converting it to size_t would yield an enormous size.
  Parse(bytes.data(), static_cast<size_t>(std::max(read, 0)));
  return true;
}

const ItemAddOptionEntry& ItemAddOptioninfo::Entry(int itemType) const {
  // Static, so the returned reference stays valid for types outside the table.
  static const ItemAddOptionEntry empty;
  if (itemType < 0 || itemType >= static_cast<int>(entries_.size())) return empty;
  return entries_[static_cast<size_t>(itemType)];
}

// Appends without clearing the list. Two texts are added even for a type without options; kind 0
// then reads "NONE OPTION: 0".
void ItemAddOptioninfo::GetOptionTexts(std::vector<std::string>& out, int itemType) const {
  const ItemAddOptionEntry& e = Entry(itemType);
  out.push_back(ItemAddOptionText(e.optionKind1, e.optionValue1));
  out.push_back(ItemAddOptionText(e.optionKind2, e.optionValue2));
}

ItemAddOptioninfo& GetItemAddOptionInfo() {
  static ItemAddOptioninfo info;
  return info;
}

}  // namespace qx::world
