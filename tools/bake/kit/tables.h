#pragma once

#include "engine/platform/byte_stream.h"

namespace bake {

// A localisation file from the UTF-8 lines of a source in data/, of the form "132 Player", in which \n breaks the
// line. Numbers that are left out get empty texts. A line without a number, a number taken twice and a source without
// texts fail, naming the file.
Bytes StringTable(std::string_view file, std::string_view source);

// The text with every byte XORed with the key.
Bytes Scrambled(std::string_view text, uint8_t key);

// The text without its blank lines and those that start with '#'. The game's readers know no comments.
std::string WithoutComments(std::string_view source);
// The same lines blank instead, so that the rest keep their numbers.
std::string CommentsBlanked(std::string_view source);

}  // namespace bake
