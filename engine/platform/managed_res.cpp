/*
 * Finds shared resources by name through intrusive lists and destroys each one when its last
 * reference goes, with the entry itself remembering its list's head so that it can unlink without
 * being told where it is.
 */
#include "engine/platform/managed_res.h"

#include "engine/host/text.h"
#include "engine/platform/files/path_text.h"

namespace {

bool IsNamed(const MANAGEDRES& resource, std::string_view name) {
  return EqualsNoCase(resource.Name(), name.substr(0, MANAGEDRES::kMaxNameLength));
}

int gLiveCount = 0;

}  // namespace

MANAGEDRES::MANAGEDRES() { ++gLiveCount; }

MANAGEDRES::~MANAGEDRES() {
  Unlink();
  --gLiveCount;
}

int MANAGEDRES::LiveCount() { return gLiveCount; }

MANAGEDRES* MANAGEDRES::LookupFrom(MANAGEDRES* first, std::string_view name) {
  for (MANAGEDRES* entry = first; entry; entry = entry->next)
    if (entry->active && IsNamed(*entry, name)) return entry;
  return nullptr;
}

bool MANAGEDRES::MatchesFile(const MANAGEDRES* resource, std::string_view path) {
  return resource && IsNamed(*resource, SlGetFileTitle(path));
}

void MANAGEDRES::SetName(std::string_view text) { name = UpperCase(text.substr(0, kMaxNameLength)); }

void MANAGEDRES::LinkAt(MANAGEDRES*& head) {
  Unlink();
  owner = &head;
  next = std::exchange(head, this);
}

void MANAGEDRES::Unlink() {
  if (!owner) return;
  // Follows the links rather than the entries, so taking out the first one also moves the head and
  // needs no case of its own. Clearing owner makes a second call harmless, as when Release unlinks
  // and the destructor does so again.
  MANAGEDRES** link = std::exchange(owner, nullptr);
  while (*link != this) link = &(*link)->next;
  *link = std::exchange(next, nullptr);
}

int MANAGEDRES::Release() {
  if (--refCount > 0) return refCount;
  // First, so that nothing the destructor calls can find it.
  Unlink();
  delete this;
  return 0;
}
