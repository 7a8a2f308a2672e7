#pragma once

#include <string_view>

// Typed settings in one INI file, chosen for the whole program. Unlike in the text database, names match as whole words
// in any letter case. With no file chosen, reads give the fallback and writes fail. Main thread only.

void SlConfigSetFile(std::string_view path);
void SlConfigClearFile();

// False for a value that starts with '0', 'F' or 'f'; true for any other, even an empty one.
bool SlConfigGetBool(std::string_view section, std::string_view key, bool fallback);
int SlConfigGetInt(std::string_view section, std::string_view key, int fallback);
// The fallback is rounded to six decimals.
float SlConfigGetFloat(std::string_view section, std::string_view key, float fallback);

// 0 or -1. Outside a batch each call rewrites the file.
int SlConfigSetString(std::string_view section, std::string_view key, std::string_view text);
int SlConfigSetFloat(std::string_view section, std::string_view key, float value);

// While one exists, settings are collected in memory; Commit then writes each file once, whole or not at all. What is
// not committed is dropped. A batch within another leaves both to the outer one.
class SLCONFIGBATCH {
 public:
  SLCONFIGBATCH();
  ~SLCONFIGBATCH();
  SLCONFIGBATCH(const SLCONFIGBATCH&) = delete;
  SLCONFIGBATCH& operator=(const SLCONFIGBATCH&) = delete;

  // 0 or -1. After a failure `error`, when given, holds the error number of the first file that could not be written,
  // of host::WriteFile's kind.
  [[nodiscard]] int Commit(int* error = nullptr);

 private:
  bool outermost = false;
};
