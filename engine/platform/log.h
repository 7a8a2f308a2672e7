#pragma once

#include <string_view>

// The program's one log. It is set up on the main thread before any worker starts; after that any thread may write.
// Messages bring their own line ends and are cut to 2047 characters.

// Categories.
constexpr int SLLOG_GENERAL = 1;  // start-up, devices, sound, errors
constexpr int SLLOG_MODEL = 2;    // model resources
constexpr int SLLOG_LOAD = 4;     // loading, class creation, progress, missing files
constexpr int SLLOG_D3D = 16;     // textures and device size
constexpr int kLogEverything = ~0;

// Outputs.
constexpr int SLLOG_TOFILE = 2;
constexpr int SLLOG_TODEBUGGER = 4;

// At first every category goes to "Debug.txt" in the current folder.
void SlLogSetMask(int mask);
void SlLogSetOutput(int flags);
// An empty or over-long name means no file.
void SlLogSetFile(std::string_view name);
void SlLogDeleteFile();

// A message that begins "** " ("** ERROR **", "** WARNING **") tells of a failure: it reaches the terminal even where
// the category, the outputs or a quiet debugger would keep it from there, so that no run hides one.
[[gnu::format(printf, 2, 3)]] void SlLog(int category, const char* format, ...);

// To the debugger, whatever the log's state.
[[gnu::format(printf, 1, 2)]] void SlDebugPrintf(const char* format, ...);
void SlDebugString(std::string_view text);

// The debugger is the terminal, which is the player's: while this is off nothing at all goes to it, neither the texts
// above nor the log's SLLOG_TODEBUGGER. It is on at first; the game keeps it on in debug runs alone.
void SlDebugSetListening(bool on);
