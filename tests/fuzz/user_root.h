#pragma once

#include "engine/host/paths.h"
#include "engine/platform/files/user_files.h"
#include "tests/support/folders.h"

// A temporary user root.
class FuzzUserRoot {
 public:
  FuzzUserRoot() {
    host::RedirectDocumentsFolder(folder.Path().string());
    SlUserRootInit("User", "Saves");
  }

  void Write(const std::string& name, ByteSpan bytes) const { folder.Write("User/" + name, AsText(bytes)); }

 private:
  TempFolder folder;
};

// The input, repeated to the size of a file.
inline Bytes Repeated(ByteSpan input, size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size && !input.empty(); ++i) bytes[i] = input[i % input.size()];
  return bytes;
}
