/*
 * Reads accessories and ammunition from a column file into records that are keyed by guid.
 */
#include "game/session/tables/equipment_table.h"

#include "game/session/tables/table_cells.h"
#include "game/session/tables/table_loading.h"

namespace {

// The order of the arguments is the order of the columns. The guid is missing here because kForm
// names it as the key.
void ReadEquipment(SLCSVFILE& line, EquipInfo& e) {
  ReadCells(line, e.slopFactor, e.damageFactor, e.speedFactor, e.modelFile, e.panelFile, e.cardFile, e.iconFile);
}

constexpr ColumnForm<EquipInfo> kForm{&EquipInfo::guid, -1, ReadEquipment, kEquipmentCells};

}  // namespace

void EquipInfo::RegisterProperties(PropertyList<EquipInfo>& props) {
  props.Int("guid", &EquipInfo::guid, -1);
  props.String("modelFile", &EquipInfo::modelFile, kPathField);
}

TableRef<EquipInfoTable> EquipInfoTable::Acquire(std::string_view file, int capacity) {
  return AcquireColumns(file, capacity, kForm);
}
