// The reader of the item table family (Item.bmd and the three tooltip
// tables): fixed-size records, each scrambled on its own, followed by the
// keyed checksum of the stored bytes. The record count comes from the file
// size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {

// The checksum key of the family: [Data] ItemTableKey of the deployment file
// (16 bits). LoadItemTableKey reads it; false with an error text when the file
// or the key is missing.
bool LoadItemTableKey(std::string& error);
void SetItemTableKey(uint16_t key);
uint16_t GetItemTableKey();
// Forgets the key, so the next read takes it from the deployment file again (tests).
void ForgetItemTableKey();

// Reads the table at path into records (count × recordSize bytes,
// descrambled) and returns the count. A non-zero expected count lets the file
// size decide the count; zero reads a 4-byte count from the file's start. A
// non-zero useKey guards the records with the family key. Every failure (no
// file, no whole record, a wrong checksum, no key) returns 0 with records
// untouched, writes a log line naming the file and asks the client to quit
// with the start-up failure code, after the box the failure calls for.
int ReadRecordTable(const std::string& path, std::vector<uint8_t>& records, int expectedCount, size_t recordSize,
                    bool useKey);
// The same over the file's bytes; path only names the file in messages.
int ParseRecordTable(const uint8_t* data, size_t size, const std::string& path, std::vector<uint8_t>& records,
                     int expectedCount, size_t recordSize, bool useKey);

}  // namespace qx::world
