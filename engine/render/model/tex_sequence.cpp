#include "engine/render/model/tex_sequence.h"

#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/render/texture/texture.h"

int TEXSEQUENCE::Load(std::string_view base) {
  // The old frames go last, so that those which stay are not read again.
  TEXSEQUENCE loaded;
  for (ResRef<I3DTEXTURE2>& frame : loaded.frames) {
    const std::string name = std::string(base) + Format("%03i", loaded.count);
    // After its first frame a sequence ends where its files do: no file is missing there.
    if (loaded.count > 0 && !SlFileExists(SlSetExt(name, "dds"))) break;
    frame = I3DTEXTURE2::Load(name, kTexReuse | kTexNoDefault);
    if (!frame) break;
    ++loaded.count;
  }
  *this = std::move(loaded);
  return count;
}

I3DTEXTURE2* TEXSEQUENCE::Frame(int index) const { return IsIndexOf(index, frames) ? frames[index].Get() : nullptr; }
