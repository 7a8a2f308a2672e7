#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/files.h"
#include "tools/editor/editor_settings.h"
#include "tools/editor/selection.h"

// The name of a copy: the entity's own, without its trailing digits, and a number above all others with that prefix.
std::string DevUniqueName(ENTBASE* root, std::string_view name);
// The class's name and a random number; no entity of the tree has it yet.
std::string DevRandomName(ENTBASE* root, std::string_view className);
// One box, headed by `headline`, with a line for each file that some work left undone: its whole path and the reason.
// The log gets "<logStart> <path>: <reason>" for each.
void DevTellFileProblems(const std::string& headline, const std::string& logStart,
                         const std::vector<host::FileProblem>& problems);

// What the editor does to the tree, whichever window asked for it. Entities that lack what an operation needs are
// skipped.
class EditSession {
 public:
  enum class Aspect { kYaw, kPitch, kScale, kPosition };

  // After any change to an entity's properties.
  void Changed(ENTBASE& entity) const;
  // Before a change that may rename it, so that saving finds its old section.
  void RememberName(ENTBASE& entity);

  void MoveSelectionXZ(float dx, float dz) const;
  void TurnSelection(std::string_view angle, float radians) const;
  void ScaleSelection(float amount) const;
  void Randomize(Aspect aspect) const;
  void SnapToObserver() const;

  // Null when it cannot be copied.
  ENTBASE* DuplicateEntity(ENTBASE* entity);
  // The copies take the places of the selected entities.
  void DuplicateSelection();
  // Beside the first selected entity, in the tree and in the world.
  ENTBASE* DevCreateEntityNear(std::string_view className, std::string_view name);

  // Each shows a message, and stops, at an entity that cannot be written. They log each entity saved with the file's
  // real path, and sum up in saveReport.
  void SaveSelected();
  void SaveAllChanged();

  void ViewFromSelection() const;
  void AttachObserver() const;
  void ObserveSelection() const;

  EntRef<ENTBASE> root;
  Selection selection;
  EditorSettings settings;
  // What the last save wrote and where, on one line for the tool bar.
  std::string saveReport;

 private:
  struct StoredName {
    EntRef<ENTBASE> entity;
    std::string name;
  };

  // `change` says whether it changed the entity.
  void ChangeSelected(const std::function<bool(ENTBASE&)>& change) const;
  ENTBASE* Introduce(ENTBASE& entity, std::string_view name, const ENTBASE& sibling);
  void Save(const std::vector<EntRef<ENTBASE>>& entities);
  bool Save(ENTBASE& entity, const std::string& file);
  // In a box and the log; the tool bar's line ends with the first file.
  void TellFailure(const std::string& name, const std::string& file, const std::vector<host::FileProblem>& problems);
  ENTBASE* Observer() const;

  std::vector<StoredName> storedNames;
};
