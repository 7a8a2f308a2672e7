/*
 * Reads the input as a string table and aborts if a string takes more bytes than the whole input.
 */
#include <cstdlib>

#include "engine/platform/text/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SLSTRINGTABLE table;
  const int count = table.Read({data, size});
  // The numbers -1 and count are asked for too.
  for (int number = -1; number <= count; ++number)
    if (table.Get(number).size() * sizeof(char16_t) > size) std::abort();
  return 0;
}
