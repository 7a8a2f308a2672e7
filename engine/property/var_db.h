#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math/vector.h"
#include "engine/property/var.h"

// In place of a file name: the file that the caller has open already.
inline constexpr std::string_view kOpenFile;

// A property database: the descriptors of one class of objects, in the order of registration. Main thread only.
// It is filled through PropertyList, which checks the types; RecordDb wraps it for plain records.
class VARDB2 {
 public:
  explicit VARDB2(std::string_view className = {});
  ~VARDB2();
  VARDB2(const VARDB2&) = delete;
  VARDB2& operator=(const VARDB2&) = delete;

  void SetClassName(std::string_view name) { className = name; }
  const std::string& ClassName() const { return className; }

  std::span<const std::unique_ptr<VAR2>> Vars() const { return vars; }
  // Names are compared in their first 24 characters.
  const VAR2* FindVar(std::string_view name) const;

  // Each gives null, and adds nothing, when the name is taken. A maxLen counts the terminator.
  VAR2* AddInt(std::string_view name, VarLocator member, int defaultValue);
  VAR2* AddEnum(std::string_view name, VarLocator member, int defaultValue, const ENUMTABLE& table);
  VAR2* AddIntArray(std::string_view name, VarLocator member, int fill, size_t maxCount);
  VAR2* AddBool(std::string_view name, VarLocator member, bool defaultValue);
  VAR2* AddBitFlag(std::string_view name, VarLocator word, uint32_t mask);
  VAR2* AddFloat(std::string_view name, VarLocator member, float defaultValue);
  VAR2* AddAngle(std::string_view name, VarLocator member, float defaultValue);
  VAR2* AddString(std::string_view name, VarLocator member, size_t maxLen, std::string_view defaultText);
  VAR2* AddWcs(std::string_view name, VarLocator member, size_t maxLen);
  VAR2* AddVoid(std::string_view name, VarLocator member, VarPointerAccess access);
  VAR2* AddVector3(std::string_view name, VarLocator member, VECTOR3 defaultValue);
  VAR2* AddColor3f(std::string_view name, VarLocator member, std::array<float, 3> defaultRgb);
  VAR2* AddColor4f(std::string_view name, VarLocator member, std::array<float, 4> defaultRgba);
  VAR2* AddColor4b(std::string_view name, VarLocator member, uint32_t defaultArgb);
  VAR2* AddSeparator(std::string_view caption);
  VAR2* AddCommand(std::string_view name, VarCommand command);

  void SetDefaults(void* owner) const;
  // A missing key, section or file gives the defaults.
  void Load(void* owner, std::string_view file, std::string_view section) const;
  // One write. When it fails, the file is as it was.
  [[nodiscard]] bool Save(const void* owner, std::string_view file, std::string_view section) const;

  // Every value as raw bytes, for another object of the same class in the same run.
  std::string Snapshot(const void* owner) const;
  void RestoreValues(void* owner, std::string_view snapshot) const;

  // Access by name is strict about the type: an angle is no float, an enum no int, a bit flag no bool.
  bool SetInt(void* owner, std::string_view name, int value) const;
  bool SetEnum(void* owner, std::string_view name, int value) const;
  bool SetFloat(void* owner, std::string_view name, float value) const;
  bool SetAngle(void* owner, std::string_view name, float radians) const;
  bool SetString(void* owner, std::string_view name, std::string_view text) const;
  bool SetVoid(void* owner, std::string_view name, const void* value) const;
  bool SetBool(void* owner, std::string_view name, bool value) const;
  bool SetVector3(void* owner, std::string_view name, VECTOR3 value) const;
  bool SetColor3(void* owner, std::string_view name, VECTOR3 rgb) const;
  bool SetColor4b(void* owner, std::string_view name, uint32_t argb) const;

  std::optional<int> GetInt(const void* owner, std::string_view name) const;
  std::optional<int> GetEnum(const void* owner, std::string_view name) const;
  std::optional<float> GetFloat(const void* owner, std::string_view name) const;
  std::optional<float> GetAngle(const void* owner, std::string_view name) const;
  std::optional<std::string> GetString(const void* owner, std::string_view name) const;
  std::optional<void*> GetVoid(const void* owner, std::string_view name) const;
  std::optional<bool> GetBool(const void* owner, std::string_view name) const;
  std::optional<VECTOR3> GetVector3(const void* owner, std::string_view name) const;
  // The member itself.
  VECTOR3* GetVector3Ref(void* owner, std::string_view name) const;

  // The command's result; 0 when there is no such command.
  int Command(void* owner, std::string_view name) const;

  // To the log.
  void DumpValues(const void* owner) const;
  void DumpFields() const;
  static void DumpAll();

 private:
  VAR2* Append(std::unique_ptr<VAR2> var);
  const VAR2* FindVar(std::string_view name, VarType type) const;

  std::string className;
  std::vector<std::unique_ptr<VAR2>> vars;
  VARDB2* older = nullptr;  // in the list of all databases
};
