/*
 * Holds fixed key material for model files and prints the same values as the [Model] section of a
 * deployment file. The accessors hand out references to function-local statics, built on first
 * call and valid until the program ends. The section writer reads through them, so a model
 * scrambled with these values and a settings file written here agree.
 */
#include "tools/writers/ModelTestKeys.h"

#include <cstdio>
#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"

namespace qx::test {

const std::array<uint8_t, 32>& TestModelCipherKey() {
  static const std::array<uint8_t, 32> key = [] {
    // The array has 33 elements, 32 characters and the terminating zero; the loop stops at
    // bytes.size(), so the terminator stays out of the key.
    const char text[] = "Vq7#pL2@xR9!mK4$wT6&zN8*bH3^cJ5%";
    std::array<uint8_t, 32> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(text[i]);
    return bytes;
  }();
  return key;
}

const ModelScrambleValues& TestModelScrambleA() {
  static const ModelScrambleValues values{{0xD1u, 0x4Au, 0x97u, 0x2Cu, 0xE8u, 0x35u, 0x7Bu, 0x06u, 0xC4u, 0x59u,
                                           0xAEu, 0x13u, 0x80u, 0x6Fu, 0xF2u, 0x3Du},
                                          0x5Au,
                                          0x3Bu};
  return values;
}

const ModelScrambleValues& TestModelScrambleB() {
  static const ModelScrambleValues values{{0x27u, 0xB9u, 0x64u, 0x0Eu, 0xDAu, 0x81u, 0x4Cu, 0xF7u, 0x1Bu, 0x92u,
                                           0x3Eu, 0xC5u, 0x68u, 0xA0u, 0x57u, 0xEDu},
                                          0x9Cu,
                                          0x00u};
  return values;
}

void WriteModelKeysSection(IniWriter& ini) {
  // Two padded hex digits: 13 becomes "0x0D", four characters and a terminator in the buffer of
  // eight.
  auto hex8 = [](uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof(text), "0x%02X", value);
    return std::string(text);
  };
  auto byteList = [&](const uint8_t* bytes, size_t count) {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + hex8(bytes[i]);
    return list;
  };
  const ModelScrambleValues& scrambleA = TestModelScrambleA();
  const ModelScrambleValues& scrambleB = TestModelScrambleB();
  // B gets a key and a seed but no step entry; its step value above is 0.
  ini.Section("Model")
      .Key("CipherKey", byteList(TestModelCipherKey().data(), TestModelCipherKey().size()))
      .Key("ScrambleKeyA", byteList(scrambleA.key.data(), scrambleA.key.size()))
      .Key("ScrambleSeedA", hex8(scrambleA.seed))
      .Key("ScrambleStepA", hex8(scrambleA.step))
      .Key("ScrambleKeyB", byteList(scrambleB.key.data(), scrambleB.key.size()))
      .Key("ScrambleSeedB", hex8(scrambleB.seed));
}

}  // namespace qx::test
