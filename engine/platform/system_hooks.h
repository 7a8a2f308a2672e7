#pragma once

#include <string>

// Where a console's system software would have its say. A PC has no overlay, no sign-in and no save indicator.

inline bool SlSysOverlayActive() { return false; }
inline bool SlSysOverlayPauseWanted() { return false; }
inline void SlSysOverlayEnter() {}
inline bool SlSysOverlayCanResume() { return true; }

inline void SlSaveBegin() {}
inline void SlSaveEnd() {}

// 0 is English.
inline int SlSysLanguage() { return 0; }

inline bool SlUserSignedIn(int /*user*/) { return true; }
inline std::string SlGetUserName(int /*user*/) { return "PC User"; }

inline void SlSysInputHook() {}
inline void SlSysMenuHook(int /*value*/) {}

// Switched off around files that may well be missing. A PC shows no report either way.
inline void SlSetFileErrorReport(bool /*on*/) {}
