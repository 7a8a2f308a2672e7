/*
 * Gathers the recipes in one list and holds what a run writes in memory, next to the names of the
 * data files that it read. Those names matter beyond the run, since the cache builds its product
 * key from them. Every fault ends in Fail, which throws.
 */
#include "tools/bake/core/recipe.h"

#include <algorithm>
#include <stdexcept>

#include "engine/host/text.h"
#include "tools/bake/core/files.h"

namespace bake {
namespace {

// Created on the first call, because Register runs from static initialisers in several files,
// whose order is not fixed.
std::vector<Recipe>& Registry() {
  static std::vector<Recipe> recipes;
  return recipes;
}

}  // namespace

void Fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string SourceFault(std::string_view file, int line, std::string_view reason) {
  const std::string place = "data/" + std::string(file) + (line > 0 ? Format(":%d", line) : "");
  return place + ": " + std::string(reason);
}

void FailIn(std::string_view file, int line, std::string_view reason) { Fail(SourceFault(file, line, reason)); }

void Output::Write(std::string_view path, Bytes contents) {
  std::string name(path);
  std::ranges::replace(name, '\\', '/');
  // Checked after the slashes are made alike, so "a\b" and "a/b" count as the same file.
  if (!files.emplace(name, std::move(contents)).second) Fail(name + " is written twice");
}

void Output::Write(std::string_view path, std::string_view text) { Write(path, Bytes(text.begin(), text.end())); }

void Output::WriteThrough(std::string_view path, const std::function<void(const std::string& file)>& save) {
  // Savers choose their format by the extension.
  const Path file = std::filesystem::temp_directory_path() / (UniqueName() + Path(path).extension().string());
  save(file);
  const std::optional<std::string> contents = ReadFile(file);
  std::filesystem::remove(file);
  if (!contents) Fail(std::string(path) + " was not saved");
  Write(path, *contents);
}

std::string Output::Read(std::string_view path) {
  std::optional<std::string> contents = ReadFile(Path(dataFolder) / path);
  if (!contents) Fail("cannot read " + std::string(path));
  // Each path is listed once, in the order of first reading; a read that fails is not listed.
  if (std::ranges::find(inputs, path) == inputs.end()) inputs.emplace_back(path);
  return std::move(*contents);
}

bool Register(Recipe recipe) {
  Registry().push_back(std::move(recipe));
  return true;
}

const std::vector<Recipe>& RegisteredRecipes() { return Registry(); }

}  // namespace bake
