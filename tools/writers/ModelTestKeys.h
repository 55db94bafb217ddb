// The [Model] section of the test and sample game folders' deployment file,
// with the model keys that GameFolderWriter.h declares (their values live
// beside this writer, in ModelTestKeys.cpp).
#pragma once

namespace qx::test {

class IniWriter;

// Adds the [Model] section with the test model keys to a deployment file.
void WriteModelKeysSection(IniWriter& ini);

}  // namespace qx::test
