#pragma once

#include "engine/platform/byte_stream.h"

namespace bake {

// A localisation file from UTF-8 lines of the form "132 Player", in which \n breaks the line. Numbers that are left
// out get empty texts.
Bytes StringTable(std::string_view source);

// The text with every byte XORed with the key.
Bytes Scrambled(std::string_view text, uint8_t key);

// The text without its blank lines and those that start with '#'. The game's readers know no comments.
std::string WithoutComments(std::string_view source);

}  // namespace bake
