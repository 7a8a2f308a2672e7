#pragma once

#include <filesystem>
#include <string>

// Both throw std::runtime_error when they fail.
namespace publish {

// The public key, in hexadecimal, of the secret key in the file. The file is made if there is none.
std::string MakeKey(const std::filesystem::path& keyFile);

// Writes what the launcher needs to bring any folder up to this installation: the archives, both manifests with their
// signatures, and LastUpdate.dat. They go under `site`, where the installation's launch.qyb looks for them. Files of
// earlier releases there are listed for deletion. The installation gets the release's version marker.
void Release(const std::filesystem::path& installation, const std::filesystem::path& site,
             const std::filesystem::path& keyFile);

}  // namespace publish
