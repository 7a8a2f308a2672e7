#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/entity/ent_ref.h"

class DEVWIN;
class VAR2;

// A row of the properties dialog: a label, and controls that write straight to a member of an entity. This one has
// only the label.
class CVARWIN {
 public:
  struct Binding {
    DEVWIN& editor;
    EntRef<ENTBASE> owner;
    const VAR2& descriptor;
    size_t component = 0;  // of a vector or a colour
  };

  explicit CVARWIN(const Binding& binding);
  virtual ~CVARWIN() = default;

  const std::string& Label() const { return label; }
  // The owner must be alive.
  virtual void Draw();

 protected:
  virtual void DrawControls() {}
  void Changed() const;
  void* Owner() const { return bound.owner.Get(); }

  const Binding bound;
  std::string label;
};

// An edit box and a scroll bar. Neither keeps the value within the descriptor's range.
class CVARWINNUMBER : public CVARWIN {
 public:
  using CVARWIN::CVARWIN;

  virtual std::string Text() const = 0;
  void OnEdit(std::string_view text);
  // By a step or a tenth of the range; the direction is 1 or -1.
  void OnLine(int direction);
  void OnPage(int direction);
  // From 0 to 1.
  float Position() const;
  void OnThumb(float position);

 protected:
  virtual double Value() const = 0;
  virtual void Store(double value) const = 0;
  virtual double Parse(std::string_view text) const;
  virtual double PageSize() const;

 private:
  void DrawControls() override;
  void ScrollTo(double value);
};

// The rows of an entity's editable properties, in the order of its class's list.
std::vector<std::unique_ptr<CVARWIN>> MakePropertyRows(DEVWIN& editor, ENTBASE& entity);
