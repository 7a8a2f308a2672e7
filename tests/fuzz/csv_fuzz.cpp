/*
 * Reads the input as CSV, cycling through the int, bool, vector and string readers until one
 * fails, then goes on until NextLine gives false.
 */
#include "engine/platform/byte_stream.h"
#include "engine/platform/text/csv.h"
#include "tests/support/folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  SLCSVFILE file;
  file.Open(folder.Write("input.csv", AsText({data, size})));
  do {
    int number = 0;
    bool flag = false;
    VECTOR3 vector;
    while (file.ReadInt(number) && file.ReadBool(flag) && file.ReadVector3(vector) && file.ReadString()) continue;
  } while (file.NextLine());
  return 0;
}
