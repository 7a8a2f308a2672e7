#pragma once

#include <string>
#include <string_view>

#include "engine/platform/byte_stream.h"

// The user's settings and saves, by names relative to one root. Results are 0 or -1.

// The root becomes the folder `title` in the user's documents, or else `fallback` beside the program; it is created.
// Drafts that killed saves left in it and in its folders are removed.
int SlUserRootInit(std::string_view title, std::string_view fallback);
// Ends with a separator.
const std::string& SlUserRootPath();

// The real path, for messages.
std::string SlUserFileRealPath(std::string_view name);

// A failure leaves the old file whole, and the system's error number in `error` when one is given.
[[nodiscard]] int SlUserFileWrite(std::string_view name, ByteSpan bytes, int* error = nullptr);
// Fails, and leaves the buffer untouched, unless the file is exactly as long.
[[nodiscard]] int SlUserFileRead(std::string_view name, std::span<uint8_t> buffer);

enum class SlUserFileReading { kRead, kMissing, kOtherLength, kFailed };
// The same, saying how it went; `error` receives the system's error number when the file could not be read.
SlUserFileReading SlUserFileReadExactly(std::string_view name, std::span<uint8_t> buffer, int& error);

// Keeps a file out of the way under a name of its own beside it, "<name>.<tag>-1" or the next number that is free.
// The new name, relative to the root; empty when it could not be moved, with the system's error number in `error`.
std::string SlUserFileSetAside(std::string_view name, std::string_view tag, int& error);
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
