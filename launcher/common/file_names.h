/*
 * Gathers the launcher's fixed file names and endings as inline constants, so that sources
 * including them share a single definition of each.
 */
#pragma once

namespace launcher {

inline constexpr const char* kGameProgram = "Kvt1.exe";
inline constexpr const char* kLauncherProgram = "QybLauncher.exe";
inline constexpr const char* kNewLauncherProgram = "QybLauncher2.exe";
inline constexpr const char* kLaunchFile = "launch.qyb";
inline constexpr const char* kVersionMarker = "kvversion.txt";
inline constexpr const char* kReleaseNotes = "changes.txt";
inline constexpr const char* kLastUpdate = "LastUpdate.dat";
inline constexpr const char* kManifest = "manifest.txt";
inline constexpr const char* kMiniManifest = "manifest_mini.txt";
inline constexpr const char* kDownloadLog = "dlfiles.log";
inline constexpr const char* kLanguageFile = "language.cfg";

// Endings.
inline constexpr const char* kDownloadEnding = "dl";
// Unlike kDownloadEnding, these two hold their own dot, so the endings are not interchangeable in
// code that joins or compares them.
inline constexpr const char* kArchiveEnding = ".zip";
inline constexpr const char* kSignatureEnding = ".sig";

}  // namespace launcher
