#pragma once

#include <string>
#include <string_view>

#include "engine/platform/byte_stream.h"

// The user's settings and saves, by names relative to one root. Results are 0 or -1.

// The root becomes the folder `title` in the user's documents, or else `fallback` beside the program; it is created.
int SlUserRootInit(std::string_view title, std::string_view fallback);
// Ends with a separator.
const std::string& SlUserRootPath();

// A failure leaves the old file whole.
[[nodiscard]] int SlUserFileWrite(std::string_view name, ByteSpan bytes);
// Fails, and leaves the buffer untouched, unless the file is exactly as long.
[[nodiscard]] int SlUserFileRead(std::string_view name, std::span<uint8_t> buffer);
// 0 for a missing file.
int SlUserFileSize(std::string_view name);
bool SlUserFileExists(std::string_view name);
// Always 0.
int SlUserFileDelete(std::string_view name);

// Storage services that only consoles have. Here they do nothing.
constexpr bool SlSaveNeedsInit() { return false; }
constexpr int SlSaveSetBanner(std::string_view bannerFile, std::string_view iconFile, std::u16string_view title) {
  return 0;
}
constexpr int SlSaveCheckSpace(int blocks, int files) { return 0; }
constexpr int SlSaveSetAttribute(std::string_view name) { return 0; }
constexpr int SlSaveShutdown() { return 0; }
constexpr int SlSysStart() { return 0; }
