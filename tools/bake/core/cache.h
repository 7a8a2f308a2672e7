#pragma once

#include "tools/bake/core/files.h"

namespace bake {

class Output;

// A file of the installation: its path and the digest of its contents.
struct Product {
  std::string path;
  std::string digest;
};

// Products as lines of text, and back.
std::string ListProducts(const std::vector<Product>& products);
std::vector<Product> ParseProducts(std::string_view text);

// The results of earlier runs. Every file in it is named after what it holds or was made from and appears whole, so
// any number of bakers may share the folder, and it may be deleted between bakes.
class Cache {
 public:
  Cache(Path folder, Path dataFolder) : folder(std::move(folder)), dataFolder(std::move(dataFolder)) {}

  // What the recipe with this key made, if it has run on the data files as they are now.
  std::optional<std::vector<Product>> Find(const std::string& key) const;
  void Remember(const std::string& key, const Output& output, const std::vector<Product>& products) const;

  // Keeps the contents and gives their digest.
  std::string Store(std::string_view contents) const;
  Path ContentsOf(const std::string& digest) const { return folder / "contents" / digest; }

 private:
  Path InputList(const std::string& key) const { return folder / "inputs" / key; }
  Path ProductList(const std::string& key, const std::vector<std::string>& inputs) const;

  Path folder;
  Path dataFolder;
};

}  // namespace bake
