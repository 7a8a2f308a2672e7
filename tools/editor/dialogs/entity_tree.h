#pragma once

#include <string_view>
#include <vector>

#include "engine/entity/ent_ref.h"
#include "tools/editor/dialogs/dialog_dev.h"

// The entity tree as it was at the last refresh, without what has been destroyed since.
class DEVDIALOGENTITYTREE2 : public CDIALOGDEV {
 public:
  DEVDIALOGENTITYTREE2(DEVWIN& owner, const WindowPlace& firstPlace) : CDIALOGDEV(owner, firstPlace) { Refresh(); }

  void Refresh();
  // The tree has changed: it is built again before it is next drawn.
  void MarkStale() { stale = true; }
  bool Lists(const ENTBASE& entity) const;
  // Opens the branches above the entity's entry and scrolls to it.
  void Reveal(ENTBASE* entity) { revealed = entity; }
  // Selects the first entity whose name begins with the text.
  void SelectByName(std::string_view start) const;

 private:
  struct Entry {
    EntRef<ENTBASE> entity;
    size_t end = 0;  // the entry after its descendants
  };

  std::string Caption() const override { return "Entities"; }
  void DlgProc() override;
  void Add(ENTBASE& entity);
  void SearchBox();
  void DrawEntry(size_t index, size_t revealedIndex);

  std::vector<Entry> entries;  // parents before children
  EntRef<ENTBASE> revealed;
  bool stale = false;
  char search[64] = {};
};
