/*
 * Looks up what a recipe made in two steps: the key leads to the list of data files read by the
 * run last remembered, and the key together with the present contents of those files leads to the
 * list of products. Contents are stored under their digest, so equal files share one entry. All of
 * this state is on disk.
 */
#include "tools/bake/core/cache.h"

#include "tools/bake/core/recipe.h"

namespace bake {

std::string ListProducts(const std::vector<Product>& products) {
  std::string text;
  for (const Product& product : products) text += product.digest + ' ' + product.path + '\n';
  return text;
}

std::vector<Product> ParseProducts(std::string_view text) {
  std::vector<Product> products;
  // Splits at the first blank, so a path may hold blanks itself; a line without one is skipped.
  for (const std::string& line : SplitLines(text))
    if (const size_t blank = line.find(' '); blank != std::string::npos)
      products.push_back({line.substr(blank + 1), line.substr(0, blank)});
  return products;
}

std::optional<std::vector<Product>> Cache::Find(const std::string& key) const {
  const std::optional<std::string> inputs = ReadFile(InputList(key));
  const std::optional<std::string> list = inputs ? ReadFile(ProductList(key, SplitLines(*inputs))) : std::nullopt;
  if (!list) return std::nullopt;
  std::vector<Product> products = ParseProducts(*list);
  // A product list can outlive the contents that it names, so one missing file makes the whole
  // lookup a miss.
  for (const Product& product : products)
    if (!std::filesystem::exists(ContentsOf(product.digest))) return std::nullopt;
  return products;
}

void Cache::Remember(const std::string& key, const Output& output, const std::vector<Product>& products) const {
  std::string inputs;
  for (const std::string& input : output.Inputs()) inputs += input + '\n';
  ReplaceFile(ProductList(key, output.Inputs()), ListProducts(products));
  // Find starts from this list, so it is written once the product list that it leads to is there.
  ReplaceFile(InputList(key), inputs);
}

std::string Cache::Store(std::string_view contents) const {
  std::string digest = Digest(contents);
  if (!std::filesystem::exists(ContentsOf(digest))) ReplaceFile(ContentsOf(digest), contents);
  return digest;
}

Path Cache::ProductList(const std::string& key, const std::vector<std::string>& inputs) const {
  std::string state = key;
  for (const std::string& input : inputs) {
    const std::optional<std::string> contents = ReadFile(dataFolder / input);
    state += input + (contents ? Digest(*contents) : "missing");
  }
  return folder / "products" / Digest(state);
}

}  // namespace bake
