#pragma once

// The table of spoken lines and songs. Rows 0 to 201 are the lines, and the last row has no file.
constexpr int MUSIC_MENU = 202;
constexpr int MUSIC_ENDOFROUND = 203;
constexpr int kVoiceRowCount = 205;

// A row's path below the data root; empty outside the table. The text lasts for nine more calls.
const char* GameVoicePath(int row);
// The path of one of the rows from first to last, both included.
const char* GameRandomVoicePath(int first, int last);
