/*
 * Turns an installation folder into what a launcher downloads: one zip per file, a signed full
 * manifest and a signed short one, and a version marker. Release drives it: worker threads pack
 * and describe the files, the result is compared with the manifest of the previous release, and a
 * hash of the resulting lines becomes the version. The order matters, because the old manifest
 * must be read before it is replaced, and the version must exist before its marker can be
 * described. A failed step throws std::runtime_error through Require. MakeKey supplies the seed
 * file from which the signing key pair is derived.
 */
#include "tools/publish/publish.h"

#include <sodium.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <ctime>
#include <future>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/update/checksum.h"
#include "launcher/update/launch_file.h"
#include "launcher/update/manifest.h"

namespace publish {
namespace {

using namespace launcher;
namespace fs = std::filesystem;

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// What running the programs leaves in an installation, and the player's own choices.
constexpr std::string_view kLocalFiles[] = {kNewLauncherProgram, kLastUpdate, kDownloadLog,    kLanguageFile,
                                            kVersionMarker,      "Debug.txt", "httpquery3.out"};

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// The text goes to a neighbour, such as LastUpdate.dat.new, which then takes the place of the real
// file. A failed write throws before that exchange, so the earlier contents stay.
void Write(const Path& file, std::string_view contents) {
  const Path written = file.string() + ".new";
  OutputFile output(written, OutputFile::kEmptied);
  Require(output.Write(contents), "cannot write " + written.string() + ": " + FileErrorText(output.Error()));
  Require(ReplaceFile(written, file) == kNoFileError, "cannot write " + file.string());
}

uint32_t SumOf(const Path& file) {
  const std::optional<uint32_t> sum = WordSum(file);
  Require(sum.has_value(), "cannot read " + file.string());
  return *sum;
}

// Holds an Ed25519 key pair for the length of a run. The key file stores just the raw seed, and
// the same seed gives the same pair each time.
class Signer {
 public:
  explicit Signer(const Path& keyFile) {
    const std::optional<std::string> seed = ReadFile(keyFile);
    Require(seed.has_value(), "cannot read the key " + keyFile.string());
    // sodium_init returns 1 when it has run before, as it has after MakeKey created a key, so only
    // a negative result is a failure. The size must match exactly: a 32-byte seed with a newline
    // added is refused.
    Require(sodium_init() >= 0 && seed->size() == crypto_sign_SEEDBYTES, keyFile.string() + " holds no key");
    crypto_sign_seed_keypair(publicKey, secretKey, Bytes(*seed));
  }

  std::string PublicKey() const { return ToHex(publicKey, sizeof publicKey); }

  std::string Sign(const std::string& message) const {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, Bytes(message), message.size(), secretKey);
    return ToHex(signature, sizeof signature) + "\n";
  }

 private:
  static const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
  }

  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES] = {};
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES] = {};
};

// The launcher comes first: a manifest is read no further than a new one.
std::vector<std::string> FilesOf(const Path& installation) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(installation)) {
    const std::string name = entry.path().lexically_relative(installation);
    // The listed names are compared with the whole relative path, so Debug.txt is skipped at the
    // top but Data/Debug.txt is published. Likewise a leading dot counts only at the top:
    // .git/config is skipped, Data/.x is not. The version marker is left out here because Release
    // adds its line itself.
    const bool local = std::ranges::count(kLocalFiles, name) || name.starts_with("Saves/") || name.starts_with('.') ||
                       name.ends_with(std::string(kArchiveEnding) + kDownloadEnding);
    if (!entry.is_regular_file() || local) continue;
    // A quote would end the quoted path in ManifestText, and a backslash would look like the
    // separator that ManifestPath puts in. One such name stops the whole release; local files are
    // skipped earlier and may be called anything.
    Require(name.find_first_of("':\\?#%\xFF") == name.npos, "a manifest cannot name " + name);
    names.push_back(name);
  }
  // False sorts before true, so the launcher leads and the rest follow by name. The fixed order
  // also keeps VersionOf independent of the order in which the folder is read.
  std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(name != kLauncherProgram, name); });
  return names;
}

// The archive's comment is the digest of its member, so that an unchanged file is not packed again.
void Pack(const Path& file, const std::string& member, const Path& archive) {
  // This digest is of the unpacked file. The one that Describe puts in the manifest line is of the
  // finished archive.
  const std::string digest = FileDigest(file);
  // The archive library would open a pipe there, and wait for its other end.
  const FileError odd = OddFileAt(archive);
  Require(odd == kNoFileError, "cannot write " + archive.string() + ": " + FileErrorText(odd));
  if (const Zip old(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard); old) {
    const char* comment = zip_get_archive_comment(old.get(), nullptr, 0);
    if (comment && digest == comment) return;
  }
  std::error_code ignored;
  // A failure here needs no check of its own: the archive then cannot be opened below, and that
  // complaint names it.
  fs::create_directories(archive.parent_path(), ignored);
  Zip zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  zip_source_t* source = zip ? zip_source_file(zip.get(), file.c_str(), 0, 0) : nullptr;
  // The archive starts empty, so its single member has index 0. libzip reads and compresses the
  // file in zip_close, so a read error can surface as late as that. Until zip_close succeeds,
  // zip_discard still owns the handle.
  Require(source && zip_file_add(zip.get(), member.c_str(), source, 0) == 0 &&
              zip_set_file_compression(zip.get(), 0, ZIP_CM_DEFLATE, 6) == 0 &&
              zip_set_archive_comment(zip.get(), digest.data(), digest.size()) == 0 && zip_close(zip.get()) == 0,
          "cannot write " + archive.string());
  static_cast<void>(zip.release());  // zip_close has freed it
}

std::string ManifestPath(std::string name) {
  std::ranges::replace(name, '/', '\\');
  return name;
}

ManifestLine Describe(const std::string& name, const Path& file, const Path& download) {
  ManifestLine line{.path = ManifestPath(name), .checksum = SumOf(file), .mandatory = true};
  // Without a separate archive the zip sum stays unset, and ManifestText writes it as 0. The size
  // and comment describe the download, while the checksum describes the installed file.
  if (download != file) line.zipChecksum = SumOf(download);
  line.size = fs::file_size(download);
  // Launchers read the size as a signed 32-bit number, and would refuse the file for ever.
  Require(line.size <= INT32_MAX, "a manifest cannot list " + name + ", which takes 2 GiB or more");
  line.comment = FileDigest(download);
  return line;
}

std::vector<ManifestLine> PackAll(const Path& installation, const Path& folder) {
  const std::vector<std::string> names = FilesOf(installation);
  std::vector<ManifestLine> lines(names.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Workers share one counter. With three files they draw 0, 1 and 2 between them, and a worker
    // that draws 3 or more stops. Each index is drawn once and `lines` already has its full size,
    // so the elements are filled without a lock and keep the order of `names`.
    for (size_t i; (i = next++) < names.size();) {
      const Path file = installation / names[i];
      const Path archive = folder / (names[i] + kArchiveEnding);
      Pack(file, names[i] == kLauncherProgram ? kNewLauncherProgram : file.filename().string(), archive);
      lines[i] = Describe(names[i], file, archive);
    }
  };
  // The archive library asks for local time from every worker; the time zone is read once, here, before them.
  tzset();
  // hardware_concurrency may return 0, and with no workers nothing would be packed.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get rethrows what a worker threw. The remaining futures then wait in their destructors, so no
  // worker outlives the locals that it refers to.
  for (auto& worker : workers) worker.get();
  return lines;
}

// Adds a deleting line for each file that only an earlier release has.
void CompareWithLastRelease(std::vector<ManifestLine>& lines, const Path& folder) {
  std::map<std::string, ManifestLine> current;
  // Keys are in lower case, so a file renamed from A.dat to a.dat counts as still present and gets
  // no deleting line.
  for (const ManifestLine& line : lines) current[Lowered(line.path)] = line;
  // Without the last manifest, what this release drops would stay with every player: only a first release has none.
  const Path lastManifest = folder / kManifest;
  const std::optional<std::string> last = ReadFile(lastManifest);
  std::error_code unknown;
  if (!last && fs::symlink_status(lastManifest, unknown).type() != fs::file_type::not_found) {
    const FileError odd = OddFileAt(lastManifest);
    throw std::runtime_error("cannot read the last release's " + lastManifest.string() +
                             (odd ? ": " + FileErrorText(odd) : ""));
  }
  // Deleting lines of the last manifest pass through here too. A file dropped in release 2 is
  // therefore listed again in release 3, for players who skipped a release, until a file of that
  // name returns.
  for (const ManifestLine& old : ParseManifest(last.value_or(""))) {
    const auto found = current.find(Lowered(old.path));
    if (found == current.end()) {
      // The marker is not among the current lines yet, and would otherwise be listed for deletion.
      if (old.path != kVersionMarker) lines.push_back({.path = old.path, .flags = ManifestLine::kDelete});
    } else if (old.checksum == found->second.checksum && old.comment != found->second.comment && !old.flags) {
      std::fprintf(stderr, "publish: %s changed but has its old word sum, so launchers will not notice\n",
                   old.path.c_str());
    }
  }
}

std::string ManifestText(const std::vector<ManifestLine>& lines) {
  std::string text = "'MajorVersion' 1\n";
  for (const ManifestLine& line : lines)
    text += Printed("'%s' %u %d %d %u %lu '%s' %d\n", line.path.c_str(), line.checksum, line.mandatory, line.component,
                    line.zipChecksum.value_or(0), line.size, line.comment.c_str(), line.flags);
  return text;
}

void WriteManifest(const Path& folder, const std::string& name, const std::vector<ManifestLine>& lines,
                   const Signer& signer) {
  const std::string text = ManifestText(lines);
  Write(folder / name, text);
  Write(folder / (name + kSignatureEnding), signer.Sign(SignedMessage(name, text)));
}

// A hash of the release. Its length is a multiple of four, as the word sum sees no bytes left over.
std::string VersionOf(const std::vector<ManifestLine>& lines) {
  const std::string text = ManifestText(lines);
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // That is 3 characters, 64 hexadecimal digits and a newline: 68, or 17 words of four bytes.
  return "v1 " + ToHex(hash, sizeof hash) + "\n";
}

}  // namespace

std::string MakeKey(const fs::path& keyFile) {
  if (!fs::exists(keyFile)) {
    Require(sodium_init() >= 0, "cannot start libsodium");
    std::string seed(crypto_sign_SEEDBYTES, '\0');
    randombytes_buf(seed.data(), seed.size());
    OutputFile file(keyFile, OutputFile::kEmptied);
    // Access is narrowed to the owner while the file is still empty, before the seed goes in.
    fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
    Require(file.Write(seed), "cannot write " + keyFile.string());
  }
  return Signer(keyFile).PublicKey();
}

void Release(const fs::path& installation, const fs::path& site, const fs::path& keyFile) {
  // The key is read first, so a bad one stops the release before anything on the site changes.
  const Signer signer(keyFile);
  LaunchFile launchFile;
  Require(launchFile.Parse(ReadFile(installation / kLaunchFile).value_or("")),
          "the installation needs a launch.qyb with a GUID");
  // The first character dropped must be the leading slash: joined to an absolute path, `site`
  // would be discarded.
  const Path folder = site / launchFile.ProductPath().substr(1);
  fs::create_directories(folder);

  std::vector<ManifestLine> lines = PackAll(installation, folder);
  CompareWithLastRelease(lines, folder);

  // The marker comes last, so that it is installed only after all that it stands for.
  const std::string version = VersionOf(lines);
  for (const Path& file : {installation / kVersionMarker, folder / kVersionMarker, folder / kLastUpdate})
    Write(file, version);
  // File and download are the same here, so the marker is offered unpacked.
  lines.push_back(Describe(kVersionMarker, folder / kVersionMarker, folder / kVersionMarker));
  WriteManifest(folder, kManifest, lines, signer);

  std::erase_if(lines,
                [](const ManifestLine& line) { return line.path != kLauncherProgram && line.path != kVersionMarker; });
  WriteManifest(folder, kMiniManifest, lines, signer);
}

}  // namespace publish
