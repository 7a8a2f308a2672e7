/*
 * Defines what each kind of descriptor does with the member that Locate finds in an owner. A
 * descriptor holds the name, type and defaults but not the member's value, so one can serve many
 * owners. Plain values go through the byte copies of VAR2VALUE, texts through VAR2TEXT, switches
 * through the virtual SetBool and GetBool, and pointers through a pair of access functions.
 * CopyOut and CopyIn must agree on the bytes: CopyIn reports how many it took, so values can be
 * stored end to end.
 */
#pragma once

#include "engine/platform/math/vector.h"
#include "engine/property/var.h"

// The kinds of descriptor. Only VARDB2 makes them; everybody else uses them through VAR2.

// A descriptor whose member is a plain value. It is copied as bytes, as its declared type may be any of that layout.
template <class Value>
class VAR2VALUE : public VAR2 {
 public:
  VAR2VALUE(std::string_view name, VarType type, VarLocator member, Value defaultValue)
      : VAR2(name, type, member), defaultValue(defaultValue) {}

  void SetDefault(void* owner) const override { Write(owner, defaultValue); }
  size_t GetSize(const void* owner) const override { return sizeof(Value); }

 protected:
  // Copying bytes lets a VECTOR3 be read as three floats without breaking the aliasing rules. The
  // member must be at least as large as Value, and nothing is converted.
  Value Read(const void* owner) const {
    Value value{};
    std::memcpy(&value, Locate(owner), sizeof value);
    return value;
  }
  void Write(void* owner, Value value) const { std::memcpy(Locate(owner), &value, sizeof value); }

  Value defaultValue{};
};

class VAR2INT : public VAR2VALUE<int> {
 public:
  // VAR2ENUM passes VT_ENUM, which lets access by name tell the two apart.
  VAR2INT(std::string_view name, VarLocator member, int defaultValue, VarType type = VT_INT);

  void SetInt(void* owner, int value) const override { Write(owner, value); }
  std::optional<int> GetInt(const void* owner) const override { return Read(owner); }
  std::string ToText(const void* owner) const override;
  bool FromText(void* owner, std::string_view text) const override;
};

// In text, an enum is its number.
class VAR2ENUM final : public VAR2INT {
 public:
  VAR2ENUM(std::string_view name, VarLocator member, int defaultValue, const ENUMTABLE& table)
      : VAR2INT(name, member, defaultValue, VT_ENUM), table(table) {}

  const ENUMTABLE* EnumTable() const override { return &table; }

 private:
  // Held by reference, so the table has to outlive the descriptor.
  const ENUMTABLE& table;
};

class VAR2INTARRAY final : public VAR2 {
 public:
  VAR2INTARRAY(std::string_view name, VarLocator member, int fill, size_t maxCount)
      : VAR2(name, VT_INTARRAY, member), fill(fill), maxCount(maxCount) {}

  // As many entries as the last parse read, for whichever owner.
  std::string ToText(const void* owner) const override { return Print(owner, count); }
  bool FromText(void* owner, std::string_view text) const override;
  // Empty text fills all maxCount entries and sets count to 0, after which ToText gives an empty
  // string until the next parse with numbers.
  void SetDefault(void* owner) const override { FromText(owner, {}); }
  bool SaveIni(const void* owner, std::string_view section) const override;
  bool LoadIni(void* owner) const override;
  size_t GetSize(const void* owner) const override { return maxCount * sizeof(int); }

 private:
  std::span<int> Entries(const void* owner) const { return {static_cast<int*>(Locate(owner)), maxCount}; }
  std::string Print(const void* owner, size_t entryCount) const;

  int fill = 0;
  size_t maxCount = 0;
  // Mutable because FromText, a const method, uses it as its loop counter.
  mutable size_t count = 0;
};

// What a bool and a bit flag share.
class VAR2SWITCH : public VAR2 {
 public:
  VAR2SWITCH(std::string_view name, VarType type, VarLocator member, bool defaultValue)
      : VAR2(name, type, member), defaultValue(defaultValue) {}

  // Dereferences the optional unchecked, so a subclass must give a value from GetBool for every
  // owner.
  std::string ToText(const void* owner) const override { return *GetBool(owner) ? "TRUE" : "FALSE"; }
  bool FromText(void* owner, std::string_view text) const override;
  void SetDefault(void* owner) const override { SetBool(owner, defaultValue); }

 private:
  bool defaultValue = false;
};

class VAR2BOOL final : public VAR2SWITCH {
 public:
  VAR2BOOL(std::string_view name, VarLocator member, bool defaultValue)
      : VAR2SWITCH(name, VT_BOOL, member, defaultValue) {}

  // Unlike VAR2VALUE, this accesses the member as its declared type, so it has to be a real bool.
  void SetBool(void* owner, bool value) const override { *static_cast<bool*>(Locate(owner)) = value; }
  std::optional<bool> GetBool(const void* owner) const override { return *static_cast<bool*>(Locate(owner)); }
  size_t GetSize(const void* owner) const override { return sizeof(bool); }
};

// Has no size: the word travels through a descriptor of its own.
class VAR2BITFLAG final : public VAR2SWITCH {
 public:
  VAR2BITFLAG(std::string_view name, VarLocator word, uint32_t mask);

  void SetBool(void* owner, bool value) const override;
  // With several bits in the mask, one that is set is enough for true, while SetBool sets or
  // clears them all: mask 0x6 reads true from 0x2, and switching it on gives 0x6.
  std::optional<bool> GetBool(const void* owner) const override { return (Word(owner) & mask) != 0; }

 private:
  uint32_t& Word(const void* owner) const { return *static_cast<uint32_t*>(Locate(owner)); }

  uint32_t mask = 0;
};

class VAR2FLOAT : public VAR2VALUE<float> {
 public:
  VAR2FLOAT(std::string_view name, VarLocator member, float defaultValue, VarType type = VT_FLOAT);

  void SetFloat(void* owner, float value) const override { Write(owner, value); }
  std::optional<float> GetFloat(const void* owner) const override { return Read(owner); }
  float GetComponent(const void* owner, size_t index) const override { return Read(owner); }
  void SetComponent(void* owner, size_t index, float value) const override { Write(owner, value); }
  std::string ToText(const void* owner) const override;
  bool FromText(void* owner, std::string_view text) const override;
};

// In radians, in text too.
class VAR2ANGLE final : public VAR2FLOAT {
 public:
  VAR2ANGLE(std::string_view name, VarLocator member, float defaultValue);
};

// A text of at most maxLen - 1 characters.
template <class Char>
class VAR2TEXT : public VAR2 {
 public:
  // A maxLen of 16 gives 15 characters. The test for 0 keeps the unsigned subtraction from
  // wrapping to a huge limit.
  VAR2TEXT(std::string_view name, VarType type, VarLocator member, size_t maxLen)
      : VAR2(name, type, member), maxLength(maxLen > 0 ? maxLen - 1 : 0) {}

  // In bytes, terminator included: five char16_t characters take 12.
  size_t GetSize(const void* owner) const override { return (Text(owner).size() + 1) * sizeof(Char); }

  void CopyOut(const void* owner, std::string& bytes) const override {
    const Char* const characters = Text(owner).c_str();
    // Measures to the first zero rather than by size(), because CopyIn stops there. Characters
    // after an embedded zero would otherwise be left over and taken for the next value.
    bytes.append(reinterpret_cast<const char*>(characters), (Traits::length(characters) + 1) * sizeof(Char));
  }

  size_t CopyIn(void* owner, std::string_view bytes) const override {
    std::basic_string<Char> text;
    size_t taken = 0;
    // Stops at the terminator or when less than one whole character is left. The bytes may lie at
    // an odd address, where a char16_t could not be read directly, hence memcpy.
    while (taken + sizeof(Char) <= bytes.size()) {
      Char character = 0;
      std::memcpy(&character, &bytes[taken], sizeof character);
      taken += sizeof character;
      if (character == 0) break;
      text += character;
    }
    Assign(owner, text);
    return taken;
  }

 protected:
  // The cast demands that the member is exactly a std::basic_string of Char; an array or a view
  // there would be undefined behaviour.
  std::basic_string<Char>& Text(const void* owner) const {
    return *static_cast<std::basic_string<Char>*>(Locate(owner));
  }
  // Cuts silently: with maxLen 4, "north" becomes "nor".
  void Assign(void* owner, std::basic_string_view<Char> text) const { Text(owner) = text.substr(0, maxLength); }

 private:
  using Traits = std::char_traits<Char>;

  size_t maxLength = 0;
};

class VAR2STRING final : public VAR2TEXT<char> {
 public:
  VAR2STRING(std::string_view name, VarLocator member, size_t maxLen, std::string_view defaultText)
      : VAR2TEXT(name, VT_STRING, member, maxLen), defaultText(defaultText) {}

  std::string ToText(const void* owner) const override { return Text(owner); }
  bool FromText(void* owner, std::string_view text) const override;
  void SetDefault(void* owner) const override { Assign(owner, defaultText); }

 private:
  // A copy of its own, so the text given to the constructor need not live on.
  std::string defaultText;
};

// Files hold a newline as backslash-n.
class VAR2WCS final : public VAR2TEXT<char16_t> {
 public:
  VAR2WCS(std::string_view name, VarLocator member, size_t maxLen) : VAR2TEXT(name, VT_WCS, member, maxLen) {}

  void SetWcs(void* owner, std::u16string_view text) const override { Assign(owner, text); }
  std::string ToText(const void* owner) const override;
  bool FromText(void* owner, std::string_view text) const override;
  void SetDefault(void* owner) const override { Assign(owner, {}); }
  bool SaveIni(const void* owner, std::string_view section) const override;
  bool LoadIni(void* owner) const override;
};

// A descriptor that files know nothing of, whatever its flags.
class VAR2UNSTORED : public VAR2 {
 public:
  using VAR2::VAR2;

  // True, so that skipping the value does not count as a failed save.
  bool SaveIni(const void* owner, std::string_view section) const override { return true; }
  bool LoadIni(void* owner) const override { return false; }
};

class VAR2VOID final : public VAR2UNSTORED {
 public:
  VAR2VOID(std::string_view name, VarLocator member, VarPointerAccess access)
      : VAR2UNSTORED(name, VT_VOID, member), access(access) {}

  void SetPointer(void* owner, const void* value) const override { access.set(Locate(owner), value); }
  std::optional<void*> GetPointer(const void* owner) const override { return access.get(Locate(owner)); }
  std::string ToText(const void* owner) const override;
  // Ignores the text and still reports success: an address printed by ToText in one run means
  // nothing in another.
  bool FromText(void* owner, std::string_view text) const override { return true; }
  void SetDefault(void* owner) const override { SetPointer(owner, nullptr); }
  size_t GetSize(const void* owner) const override { return sizeof(void*); }
  void CopyOut(const void* owner, std::string& bytes) const override;
  size_t CopyIn(void* owner, std::string_view bytes) const override;

 private:
  VarPointerAccess access;
};

// Several floats, each under a key of its own. The member holds N of them; text, keys and rows start with its float
// number `first` and wrap around.
template <size_t N, size_t first = 0>
class VAR2FLOATS : public VAR2VALUE<std::array<float, N>> {
 public:
  using VAR2VALUE<std::array<float, N>>::VAR2VALUE;

  float GetComponent(const void* owner, size_t index) const override { return this->Read(owner)[Place(index)]; }
  void SetComponent(void* owner, size_t index, float value) const override;
  std::string ToText(const void* owner) const override { return Print(owner, " "); }
  bool FromText(void* owner, std::string_view text) const override;
  bool SaveIni(const void* owner, std::string_view section) const override;
  bool LoadIni(void* owner) const override;

 protected:
  std::string Print(const void* owner, std::string_view separator) const;

 private:
  // For VAR2COLOR4F, with N 4 and first 3, indices 0 to 3 map to 3, 0, 1, 2, that is a, r, g, b.
  // With first 0 the index is unchanged.
  static size_t Place(size_t index) { return (first + index) % N; }
};

extern template class VAR2FLOATS<3>;
extern template class VAR2FLOATS<4, 3>;

class VAR2VECTOR3 final : public VAR2FLOATS<3> {
 public:
  VAR2VECTOR3(std::string_view name, VarLocator member, VECTOR3 defaultValue);

  // For display only. ToText keeps spaces, the form that FromText splits with SlNextToken.
  std::string ToDisplayText(const void* owner) const override { return Print(owner, ", "); }
};

class VAR2COLOR3F final : public VAR2FLOATS<3> {
 public:
  VAR2COLOR3F(std::string_view name, VarLocator member, std::array<float, 3> defaultRgb);
};

// The member holds r, g, b, a; everything else puts alpha first.
class VAR2COLOR4F final : public VAR2FLOATS<4, 3> {
 public:
  // The default is given in the order of the member, r, g, b, a, not in that of the components.
  VAR2COLOR4F(std::string_view name, VarLocator member, std::array<float, 4> defaultRgba);
};

// Files hold the four bytes as fractions of 255, or else all as whole numbers.
class VAR2COLOR4B final : public VAR2VALUE<uint32_t> {
 public:
  VAR2COLOR4B(std::string_view name, VarLocator member, uint32_t defaultArgb);

  // Gives 0 to 255, not a fraction, with alpha at index 0, then red, green and blue.
  float GetComponent(const void* owner, size_t index) const override;
  // Wraps at 256.
  void SetComponent(void* owner, size_t index, float value) const override;
  std::string ToText(const void* owner) const override;
  bool FromText(void* owner, std::string_view text) const override;
  bool SaveIni(const void* owner, std::string_view section) const override;
  bool LoadIni(void* owner) const override;
};

class VAR2SEPARATOR final : public VAR2UNSTORED {
 public:
  // The caption takes the place of the name, and no member is given, so there is nothing to
  // locate.
  explicit VAR2SEPARATOR(std::string_view caption) : VAR2UNSTORED(caption, VT_SEPARATOR) { flags = VF_EDIT; }
};

class VAR2COMMAND final : public VAR2UNSTORED {
 public:
  VAR2COMMAND(std::string_view name, VarCommand command) : VAR2UNSTORED(name, VT_COMMAND), command(command) {}

  // Passes the owner itself, not a member, and hands back the command's own result.
  int Execute(void* owner) const override { return command(owner); }

 private:
  VarCommand command;
};
