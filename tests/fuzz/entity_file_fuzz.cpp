// Loads the input as a world file and as a menu layout, with a class that has a property of every stored type.

#include <cstdlib>

#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/platform/log.h"
#include "tests/support/folders.h"

namespace {

class Sample : public ENTTYPICAL {
  ENT_CLASS(Sample, ENTTYPICAL, "S");

  static void RegisterProperties(PropertyList<Sample>& props) {
    AddName(props);
    props.Int("i", &Sample::intValue);
    props.IntArray("n", &Sample::numbers, -1);
    props.Bool("b", &Sample::agl);
    props.Float("f", &Sample::aglOffset);
    props.WideString("w", &Sample::text, 8);
    props.Vector3("v", &Sample::pos);
    props.Color4("c", &Sample::tint);
    props.PackedColor("p", &Sample::ink);
    AddFlags(props, {EF_DRAW});
  }

  std::array<int, 4> numbers{};
  std::u16string text;
  VECTOR4 tint;
  uint32_t ink = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  SlLogSetMask(0);
  EntCreateClasses<Sample>();

  const std::string path = folder.Write("entities.ini", {reinterpret_cast<const char*>(data), size});
  ENTBASE* const root = EntCreate<Sample>(nullptr, "R");
  {
    ENTLOADER loader(50, root, root);
    loader.Open(path);
    loader.ReadEntities();
    loader.StartAll();
  }
  EntLoadLayoutFile(path, root, root);
  EntDestroyTree(root);

  // Whatever was created must have been in the tree.
  if (EntFirstInstance<Sample>()) std::abort();
  return 0;
}
