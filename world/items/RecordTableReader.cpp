/*
 * Turns a file of fixed-size records into descrambled bytes. ReadRecordTable loads the whole file
 * within a size limit and hands it to ParseRecordTable, which settles the record count, checks
 * that the records fit, compares the checksum if asked and only then descrambles. The 16-bit key
 * is shared by the keyed tables and is fetched from the deployment file when one first needs it,
 * unless SetItemTableKey has set it before.
 */
#include "world/items/RecordTableReader.h"

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/ExitPaths.h"
#include "assets/GameDataTables.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/TextConversion.h"

namespace qx::world {

namespace {

constexpr const char16_t* kCaption = u"RazOveradave";
// No table of the family comes near this; a larger file is refused before
// anything is allocated for it.
constexpr size_t kLargestTableFile = size_t{64} << 20;

uint16_t g_key = 0;
// A separate flag, because SetItemTableKey may be given 0, which would otherwise look the same as
// no key.
bool g_keyKnown = false;

// The start-up failure code: the client cannot run without the table.
constexpr int kTableExitCode = 1;

void QuitWithBox(const std::string& text) {
  client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), kCaption, 0, kTableExitCode);
}

bool EnsureKey(const std::string& path) {
  if (g_keyKnown) return true;
  std::string error;
  if (LoadItemTableKey(error)) return true;
  ClientLogWrite("[ItemTable] %s: no checksum key (%s)\r\n", path.c_str(), error.c_str());
  QuitWithBox(path + " - sem chave de verificação em " + client::kDeploymentPath + ".");
  return false;
}

}  // namespace

bool LoadItemTableKey(std::string& error) {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    error = std::string("cannot read ") + client::kDeploymentPath;
    return false;
  }
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, "Data", "ItemTableKey", 1, 0xFFFFull, values, error)) return false;
  SetItemTableKey(static_cast<uint16_t>(values[0]));
  return true;
}

void SetItemTableKey(uint16_t key) {
  g_key = key;
  g_keyKnown = true;
}
uint16_t GetItemTableKey() { return g_key; }
void ForgetItemTableKey() {
  g_key = 0;
  g_keyKnown = false;
}

int ReadRecordTable(const std::string& path, std::vector<uint8_t>& records, int expectedCount, size_t recordSize,
                    bool useKey) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ClientLogWrite("[ItemTable] %s cannot be opened\r\n", path.c_str());
    assets::ReportDataTableMissing(path);
    return 0;
  }
  const int fileSize = file.Size();
  if (fileSize < 0 || static_cast<size_t>(fileSize) > kLargestTableFile) {
    ClientLogWrite("[ItemTable] %s: %d bytes is no table of this kind\r\n", path.c_str(), fileSize);
    QuitWithBox(path + " - Arquivo corrompido: " + std::to_string(fileSize) + " bytes não formam uma tabela.");
    return 0;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(fileSize));
  // An empty file skips the read and goes on to ParseRecordTable, which reports it as empty.
  if (!bytes.empty() && !file.ReadExact(bytes.data(), fileSize)) {
    ClientLogWrite("[ItemTable] %s: short read\r\n", path.c_str());
    QuitWithBox(path + " - Arquivo ilegível: a leitura parou antes do fim.");
    return 0;
  }
  return ParseRecordTable(bytes.data(), bytes.size(), path, records, expectedCount, recordSize, useKey);
}

int ParseRecordTable(const uint8_t* data, size_t size, const std::string& path, std::vector<uint8_t>& records,
                     int expectedCount, size_t recordSize, bool useKey) {
  if (recordSize == 0) return 0;
  client::ByteReader reader(data, size);
  uint64_t count = 0;
  if (expectedCount != 0) {
    // The file size decides, not the caller's number. A file without room
    // for one whole record (and its checksum) holds no table.
    const size_t checksumBytes = useKey ? 4 : 0;
    // With a key, 1004 bytes and records of 100 give (1004 - 4) / 100 = 10. At 1050 bytes the
    // result is still 10, and the checksum is then read right after the tenth record, not from the
    // file's end. The comparison keeps the subtraction from wrapping on files below four bytes.
    count = size > checksumBytes ? (size - checksumBytes) / recordSize : 0;
  } else {
    uint32_t stored = 0;
    if (!reader.U32(stored)) stored = 0;
    count = stored;
  }
  if (count == 0) {
    ClientLogWrite("[ItemTable] %s holds no whole record\r\n", path.c_str());
    QuitWithBox(size == 0 ? path + " - Arquivo vazio."
                          : path + " - Arquivo incompleto: " + std::to_string(size) + " bytes, nenhum registro inteiro.");
    return 0;
  }
  // CanHold comes first, so that the product is formed only for a count it accepted; a count
  // stored in the file may be any 32-bit number. With a key, four more bytes must remain after the
  // records.
  if (!reader.CanHold(count, recordSize) || (useKey && reader.Remaining() - count * recordSize < 4)) {
    ClientLogWrite("[ItemTable] %s: %llu records do not fit in %zu bytes\r\n", path.c_str(),
                   static_cast<unsigned long long>(count), size);
    QuitWithBox(path + " - Arquivo incompleto: " + std::to_string(count) + " registros não cabem em " +
                std::to_string(size) + " bytes.");
    return 0;
  }
  std::vector<uint8_t> block(static_cast<size_t>(count) * recordSize);
  reader.Bytes(block.data(), block.size());
  if (useKey) {
    if (!EnsureKey(path)) return 0;
    uint32_t stored = 0;
    reader.U32(stored);
    // The checksum covers the stored, still scrambled bytes, so it has to be computed before the
    // mask comes off. A leading count is not part of it.
    if (client::ComputeDataChecksum(block.data(), block.size(), g_key) != stored) {
      ClientLogWrite("[ItemTable] %s: check value does not match\r\n", path.c_str());
      // A table written whole is whole records and its check value; bytes
      // over tell a file cut short.
      const bool cut = expectedCount != 0 && (size - 4) % recordSize != 0;
      // For 1050 bytes and records of 100, 1046 % 100 leaves 46, so the file is reported as
      // incomplete; with no remainder it is reported as corrupt.
      QuitWithBox(cut ? path + " - Arquivo incompleto: " + std::to_string(size) +
                            " bytes não formam registros inteiros; o valor de verificação não confere."
                      : path + " - Arquivo corrompido: o valor de verificação não confere.");
      return 0;
    }
  }
  for (size_t at = 0; at < block.size(); at += recordSize) client::ApplyXorMask3(block.data() + at, recordSize);
  // Reached only after the checks have passed, so on failure the caller's records keep their old
  // content.
  records = std::move(block);
  return static_cast<int>(count);
}

}  // namespace qx::world
