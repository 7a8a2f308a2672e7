/*
 * Builds and draws the rows that edit an entity's properties. MakePropertyRows walks the class's
 * descriptors, and MakeRow picks the row type that suits each one's value. A control reads the
 * value anew at each drawing and writes an edit back through the descriptor at once. Changed then
 * queues the notice to the edit session, so that the entity is recalculated outside the drawing of
 * its rows.
 */
#include "tools/editor/dialogs/property_rows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "engine/app/dialogs/tool_style.h"
#include "engine/entity/ent_base.h"
#include "engine/host/files.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/enum_table.h"
#include "engine/platform/text/value_text.h"
#include "engine/property/var_db.h"
#include "tools/editor/dev_win.h"

namespace {

constexpr size_t kMaxRows = 400;
constexpr float kValueX = 150;
constexpr float kEditWidth = 70;
constexpr float kThumbWidth = 100;
constexpr float kWideWidth = 246;
constexpr int kThumbPositions = 1024;

VarRange RangeOf(const CVARWIN::Binding& bound) { return bound.descriptor.Components()[bound.component].range; }

class CVARWININT : public CVARWINNUMBER {
  using CVARWINNUMBER::CVARWINNUMBER;
  std::string Text() const override { return Format("%i", ToInt(Value())); }
  double Value() const override { return bound.descriptor.GetInt(Owner()).value_or(0); }
  // Rounds before the conversion, so a thumb position that works out at 2.6 stores 3.
  void Store(double value) const override { bound.descriptor.SetInt(Owner(), ToInt(std::round(value))); }
};

class CVARWINFLOAT : public CVARWINNUMBER {
  using CVARWINNUMBER::CVARWINNUMBER;
  std::string Text() const override { return SlFormatFloat(static_cast<float>(Value())); }
  double Value() const override { return bound.descriptor.GetComponent(Owner(), bound.component); }
  void Store(double value) const override {
    bound.descriptor.SetComponent(Owner(), bound.component, static_cast<float>(value));
  }
  double Parse(std::string_view text) const override { return ParseFloat(text); }
  // Not truncated as in the base class: a range from 0 to 1 has pages of 0.1, which truncation
  // would turn into 0.
  double PageSize() const override { return (RangeOf(bound).max - RangeOf(bound).min) * 0.1; }
};

// One byte of a packed colour. It wraps.
class CVARWINUBYTE : public CVARWINNUMBER {
  using CVARWINNUMBER::CVARWINNUMBER;
  std::string Text() const override { return Format("%i", ToInt(Value())); }
  double Value() const override { return bound.descriptor.GetComponent(Owner(), bound.component); }
  void Store(double value) const override {
    // Keeps the low eight bits, so a step up from 255 stores 0.
    bound.descriptor.SetComponent(Owner(), bound.component, ToBits(std::round(value)) & 0xFF);
  }
};

class CVARWINSTRING : public CVARWIN {
  using CVARWIN::CVARWIN;
  void DrawControls() override {
    std::string text = bound.descriptor.ToText(Owner());
    ImGui::SetNextItemWidth(kWideWidth);
    if (!ImGui::InputText("##text", &text)) return;
    // The text may be the entity's name. The old one has to be noted before it is overwritten,
    // because saving needs it to find the entity's entry in the file.
    bound.editor.edit.RememberName(*bound.owner);
    bound.descriptor.FromText(Owner(), text);
    Changed();
  }
};

class CVARWINBOOL : public CVARWIN {
  using CVARWIN::CVARWIN;
  void DrawControls() override {
    bool ticked = bound.descriptor.GetBool(Owner()).value_or(false);
    if (!ImGui::Checkbox("##box", &ticked)) return;
    bound.descriptor.SetBool(Owner(), ticked);
    Changed();
  }
};

// The descriptor hides the difference.
using CVARWINBITFLAG = CVARWINBOOL;

class CVARWINENUM : public CVARWIN {
  using CVARWIN::CVARWIN;
  void DrawControls() override {
    const ENUMTABLE& table = *bound.descriptor.EnumTable();
    // Negative when the value is not in the table; the box then shows a blank preview and no
    // choice is marked.
    const int selected = table.IndexOf(bound.descriptor.GetInt(Owner()).value_or(0));
    ImGui::SetNextItemWidth(kWideWidth);
    if (!ImGui::BeginCombo("##choices", selected < 0 ? "" : table.entries[selected].name)) return;
    for (int i = 0; i < std::ssize(table.entries); ++i) {
      if (!ImGui::Selectable(table.entries[i].name, i == selected)) continue;
      // Stores the entry's value, which need not be its index.
      bound.descriptor.SetInt(Owner(), table.entries[i].value);
      Changed();
    }
    ImGui::EndCombo();
  }
};

class CVARWINCOMMAND : public CVARWIN {
  using CVARWIN::CVARWIN;
  void DrawControls() override {
    if (!ImGui::Button(label.c_str(), {kWideWidth, 0})) return;
    // The command runs later, when this row may be gone, so the call holds copies of the binding
    // and the label. The owner may have been destroyed by then, too, and is tested first.
    bound.editor.Later([bound = bound, label = label] {
      if (!bound.owner) return;
      // The command may destroy its own entity, whose name is still read below.
      const EntPin pin(*bound.owner);
      // Must exist before Execute, as it gathers the file problems met during the command.
      host::FileProblems problems;
      bound.descriptor.Execute(bound.owner.Get());
      if (problems.problems.empty()) return;
      const std::string& name = bound.owner->GetName();
      DevTellFileProblems(Format("'%s' of %s could not use every file.", label.c_str(), name.c_str()),
                          label + " of " + name + " could not use", problems.problems);
    });
    Changed();
  }
};

class CVARWINGROUP : public CVARWIN {
  using CVARWIN::CVARWIN;
  void Draw() override {
    ImGui::Spacing();
    ImGui::TextUnformatted(label.c_str());
    ImGui::Separator();
  }
};

// Vectors, angles and float colours share the float row, because each row edits a single
// component. A type without a case gets the plain row, which has a label and no controls.
std::unique_ptr<CVARWIN> MakeRow(const CVARWIN::Binding& binding) {
  switch (binding.descriptor.Type()) {
    case VT_INT:
      return std::make_unique<CVARWININT>(binding);
    case VT_FLOAT:
    case VT_ANGLE:
    case VT_VECTOR3:
    case VT_COLOR3F:
    case VT_COLOR4F:
      return std::make_unique<CVARWINFLOAT>(binding);
    case VT_COLOR4B:
      return std::make_unique<CVARWINUBYTE>(binding);
    case VT_STRING:
      return std::make_unique<CVARWINSTRING>(binding);
    case VT_BOOL:
      return std::make_unique<CVARWINBOOL>(binding);
    case VT_BITFLAG:
      return std::make_unique<CVARWINBITFLAG>(binding);
    case VT_ENUM:
      return std::make_unique<CVARWINENUM>(binding);
    case VT_COMMAND:
      return std::make_unique<CVARWINCOMMAND>(binding);
    case VT_SEPARATOR:
      return std::make_unique<CVARWINGROUP>(binding);
    default:
      return std::make_unique<CVARWIN>(binding);
  }
}

}  // namespace

CVARWIN::CVARWIN(const Binding& binding) : bound(binding), label(binding.descriptor.Name()) {
  // The suffix tells the rows of one vector or colour apart; a value with a single component keeps
  // the bare name.
  if (bound.descriptor.Components().size() > 1) label += bound.descriptor.Components()[bound.component].suffix;
}

void CVARWIN::Draw() {
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  const ImVec2 opposite = {corner.x + kValueX - 4, corner.y + ImGui::GetFrameHeight()};
  ImDrawList& drawing = *ImGui::GetWindowDrawList();
  drawing.AddRectFilled(corner, opposite, kControlColor);
  // Cuts off a long label at the edge of its box, before it can run into the controls.
  drawing.PushClipRect(corner, opposite, true);
  drawing.AddText({corner.x + 4, corner.y + ImGui::GetStyle().FramePadding.y}, kDialogTextColor, label.c_str());
  drawing.PopClipRect();
  // Drawing into the list does not move the layout on, so an empty item of the label's size takes
  // up the space.
  ImGui::Dummy({kValueX - 4, ImGui::GetFrameHeight()});
  ImGui::SameLine(kValueX);
  ImGui::BeginGroup();
  DrawControls();
  ImGui::EndGroup();
}

void CVARWIN::Changed() const {
  // The value is already stored; just the notice waits. The call copies the binding, because the
  // row may be replaced before it runs, and tests the owner, which may be destroyed.
  bound.editor.Later([bound = bound] {
    if (bound.owner) bound.editor.edit.Changed(*bound.owner);
  });
}

void CVARWINNUMBER::OnEdit(std::string_view text) {
  Store(Parse(text));
  Changed();
}

void CVARWINNUMBER::OnLine(int direction) { ScrollTo(Value() + direction * RangeOf(bound).step); }

void CVARWINNUMBER::OnPage(int direction) { ScrollTo(Value() + direction * PageSize()); }

float CVARWINNUMBER::Position() const {
  const VarRange range = RangeOf(bound);
  // A value outside the range puts the thumb at the nearer end: in a range from 0 to 50, 20 gives
  // 0.4 and 60 gives 1. An empty range gives 0 and avoids a division by zero.
  return range.max > range.min
             ? static_cast<float>(std::clamp((Value() - range.min) / (range.max - range.min), 0.0, 1.0))
             : 0;
}

void CVARWINNUMBER::OnThumb(float position) {
  const VarRange range = RangeOf(bound);
  // In a range from -10 to 10, a position of 0.25 gives -5.
  ScrollTo(range.min + (range.max - range.min) * position);
}

double CVARWINNUMBER::Parse(std::string_view text) const { return ParseInt(text); }

// Keeps the pages of whole-number rows whole: a range from 0 to 255 has pages of 25.
double CVARWINNUMBER::PageSize() const { return std::trunc((RangeOf(bound).max - RangeOf(bound).min) / 10); }

// The common end of steps, pages and thumb moves. Unlike typing, these also ask for a rendering at
// once.
void CVARWINNUMBER::ScrollTo(double value) {
  Store(value);
  Changed();
  bound.editor.DevRenderNow();
}

void CVARWINNUMBER::DrawControls() {
  std::string text = Text();
  ImGui::SetNextItemWidth(kEditWidth);
  if (ImGui::InputText("##value", &text, ImGuiInputTextFlags_AutoSelectAll)) OnEdit(text);

  const auto arrow = [](const char* sign) {
    ImGui::SameLine();
    return ImGui::Button(sign, {16, 0});
  };
  // A held arrow button goes on stepping.
  ImGui::PushButtonRepeat(true);
  if (arrow("«")) OnPage(-1);
  if (arrow("<")) OnLine(-1);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(kThumbWidth - 4);
  int thumb = ToInt(Position() * kThumbPositions);
  // True just when the user moves the thumb. A value that lies between two of its 1024 positions
  // is therefore not rounded by merely being drawn.
  if (ImGui::SliderInt("##thumb", &thumb, 0, kThumbPositions, "", ImGuiSliderFlags_NoInput))
    OnThumb(static_cast<float>(thumb) / kThumbPositions);
  if (arrow(">")) OnLine(1);
  if (arrow("»")) OnPage(1);
  ImGui::PopButtonRepeat();
}

std::vector<std::unique_ptr<CVARWIN>> MakePropertyRows(DEVWIN& editor, ENTBASE& entity) {
  std::vector<std::unique_ptr<CVARWIN>> rows;
  for (const auto& descriptor : entity.ClassDb().Vars()) {
    if (!(descriptor->flags & VF_EDIT)) continue;
    // A descriptor without components still gets one row, as a command or a separator needs. A
    // vector of three gets three rows, and the row limit may fall between them.
    const size_t count = std::max<size_t>(descriptor->Components().size(), 1);
    for (size_t component = 0; component < count && rows.size() < kMaxRows; ++component)
      rows.push_back(MakeRow({editor, &entity, *descriptor, component}));
  }
  return rows;
}
