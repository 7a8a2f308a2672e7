#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/byte_stream.h"

// Whole files. Nothing is logged here, and any thread may call these.

// None when the file is missing or cannot be read to its end.
std::optional<Bytes> SlLoadFile(std::string_view path);
// The same as a text, descrambled with the low byte of the key. It may hold zero characters.
std::optional<std::string> SlLoadTextFile(std::string_view path, int key = 0);
// 0 or -1. A failure leaves the old file whole, and an error number of host::WriteFile's kind in `error` when given.
[[nodiscard]] int SlSaveFile(std::string_view path, ByteSpan bytes, int* error = nullptr);

// Scrambles or descrambles with the low byte of the key.
void SlXorBytes(std::span<uint8_t> bytes, int key);

bool SlFileExists(std::string_view path);
// Whether this one folder was created.
bool SlMakeDir(std::string_view path);
// Creates every folder that leads to a file.
void SlMakeDirsForFile(std::string_view path);
