/*
 * Unpacks a zip archive with libzip, member by member in stored order, streaming each in blocks
 * into the file that `place` names. The first result other than kDone ends the run, and what was
 * written by then, even part of a file, stays on disk.
 */
#include "launcher/host/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <memory>

namespace launcher {
namespace {

bool IsLink(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
  // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0120777, a link.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

Extraction Extract(zip_t* zip, zip_uint64_t index, const Path& to, const std::function<bool()>& keepGoing) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> member(zip_fopen_index(zip, index, 0), zip_fclose);
  if (!member) return Extraction::kFailed;
  OutputFile file(to, OutputFile::kEmptied);
  if (HoldsNoFile(file.Error())) return Extraction::kNotAFile;
  std::array<char, 65536> block;
  while (file.Ok() && keepGoing()) {
    const zip_int64_t length = zip_fread(member.get(), block.data(), block.size());
    // Zero marks the end of the member, so an empty one still leaves an empty file.
    if (length <= 0) return length == 0 ? Extraction::kDone : Extraction::kFailed;
    file.Write({block.data(), static_cast<size_t>(length)});
  }
  // Reached when a write failed or keepGoing said no.
  return file.Error() == kDiskFull ? Extraction::kDiskFull : Extraction::kFailed;
}

}  // namespace

Extraction BszipExtractAll(const Path& archive, const std::function<std::optional<Path>(const std::string&)>& place,
                           const std::function<bool()>& keepGoing) {
  const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  if (!zip) return Extraction::kFailed;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    const char* name = zip_get_name(zip.get(), index, ZIP_FL_ENC_RAW);
    if (!name || IsLink(zip.get(), index)) return Extraction::kFailed;
    // Folder entries are skipped without asking `place`.
    if (std::string_view(name).ends_with('/')) continue;
    const std::optional<Path> to = place(name);
    if (!to) return Extraction::kFailed;
    if (const Extraction result = Extract(zip.get(), index, *to, keepGoing); result != Extraction::kDone) return result;
  }
  return Extraction::kDone;
}

}  // namespace launcher
