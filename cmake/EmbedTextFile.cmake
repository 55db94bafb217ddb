# Writes a text file as a NUL-ended byte array a source includes (cmake -P):
#   cmake -DINPUT=<file> -DOUTPUT=<file.inc> -DNAME=<array name> -P EmbedTextFile.cmake
# The array is written through a temporary name, so a stopped build leaves
# no half-written file.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Written by the build from ${INPUT}.\n#include <cstdint>\n"
  "inline constexpr uint8_t ${NAME}[] = {\n    ${bytes}0x00};\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
