/*
 * Carries out the edits of the open editor: moving, randomizing, duplicating, creating and saving
 * entities, and steering the view. Edits of the selection go through ChangeSelected, which calls
 * Changed for each entity that took the edit; Changed sets the flag by which SaveAllChanged finds
 * its entities. A save writes the entity's properties and its place in the file's entity list.
 * Names noted by RememberName before a renaming let the save find the old entry. Calls into an
 * entity may destroy it, so it is pinned or tested around them.
 */
#include "tools/editor/edit_session.h"

#include <algorithm>
#include <filesystem>

#include "engine/entity/engine_state.h"
#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/math/random_vector.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/system.h"
#include "engine/platform/text/value_text.h"
#include "tools/editor/entity_list.h"

namespace {

// Takes the entities that have no source path.
constexpr std::string_view kFileOfStrays = "TemporaryEntitySave.ini";

std::string Numbered(std::string_view prefix, const std::string& number) {
  // Shortens the prefix and not the number, so the name fits the limit and still ends in the
  // digits that make it differ.
  return std::string(prefix.substr(0, ENTBASE::kMaxNameLength - number.size())) + number;
}

// False when the entity lacks the property or does not take the value; ChangeSelected then does
// not mark it as changed.
bool AddToVector(ENTBASE& entity, std::string_view property, VECTOR3 amount) {
  const std::optional<VECTOR3> value = entity.GetPropVector3(property);
  return value && entity.SetPropVector3(property, *value + amount);
}

// A name is one word of the list, and the text of a section header.
bool CanBeStored(std::string_view name) { return !name.empty() && name.find_first_of(" \t[]/=") == name.npos; }

// Where the bytes land: a whole path, spelled as the disk spells it, through any link.
std::string RealPathOf(std::string_view file) {
  const std::string resolved = host::ResolvePath(file);
  std::error_code error;
  // Also works for a file that does not exist yet, as in a first save. On an error the merely
  // resolved path is used.
  const std::filesystem::path real = std::filesystem::weakly_canonical(resolved, error);
  return error || real.empty() ? resolved : real.string();
}

// What one save wrote: "Saved Lid to /x/Yard.ini", or "Saved 3 entities to /x/Yard.ini, /x/Pond.ini".
class SaveSummary {
 public:
  void Add(const std::string& name, const std::string& file) {
    if (count++ == 0) first = name;
    // Entities saved to the same file name it once in the report.
    if (std::ranges::find(files, file) == files.end()) files.push_back(file);
  }

  std::string Text() const {
    // The empty text tells Save that nothing was written before a failure.
    if (count == 0) return {};
    std::string text = "Saved " + (count == 1 ? first : Format("%zu entities", count)) + " to ";
    for (const std::string& file : files) text += (&file == &files.front() ? "" : ", ") + file;
    return text;
  }

 private:
  size_t count = 0;
  std::string first;
  std::vector<std::string> files;  // in the order of saving
};

}  // namespace

std::string DevUniqueName(ENTBASE* root, std::string_view name) {
  // "Rock0001" has the prefix "Rock". A name of digits alone has an empty prefix, since npos + 1
  // is 0.
  const std::string_view prefix = name.substr(0, name.find_last_not_of("0123456789") + 1);
  // Starts below zero, so that a prefix nobody uses gets 0000. With Rock0001 and Rock0007 in the
  // tree the next name is Rock0008.
  int64_t largest = -1;
  EntVisitAll(root, [&](ENTBASE& other) {
    const std::string_view otherName = other.GetName();
    if (otherName.starts_with(prefix)) largest = std::max<int64_t>(largest, ParseInt(otherName.substr(prefix.size())));
  });
  // A prefix that has to be shortened may meet other names.
  std::string unique;
  do unique = Numbered(prefix, Format("%04li", ++largest));
  while (EntFindName(root, unique));
  return unique;
}

std::string DevRandomName(ENTBASE* root, std::string_view className) {
  std::string name;
  // Draws again while the name is taken.
  do name = Numbered(className, Format("-%i", SlRandInt(65000)));
  while (EntFindName(root, name));
  return name;
}

void DevTellFileProblems(const std::string& headline, const std::string& logStart,
                         const std::vector<host::FileProblem>& problems) {
  std::string text = headline;
  // Logs a line for each problem but gathers them in a single box.
  for (const host::FileProblem& problem : problems) {
    const std::string real = RealPathOf(problem.file);
    SlLog(SLLOG_GENERAL, "** WARNING ** %s %s: %s\n", logStart.c_str(), real.c_str(), problem.reason.c_str());
    text += "\n" + real + ": " + problem.reason + ".";
  }
  SlMessageBox(text, "Error!");
}

void EditSession::Changed(ENTBASE& entity) const {
  // Recalc may destroy the entity. The pin keeps it valid for the calls that follow, and the
  // listeners hear of it only if it is still alive.
  const EntPin pin(entity);
  entity.Recalc();
  entity.SetFlags(EF_MODIFIED);
  if (entity.IsAlive()) EntNotifyChanged(entity.GetRoot(), entity);
}

void EditSession::RememberName(ENTBASE& entity) {
  // Drops the entries of destroyed entities, so the list does not grow with them.
  std::erase_if(storedNames, [](const StoredName& stored) { return !stored.entity; });
  // Keeps the first name noted. Typing changes the name letter by letter, but the file still has
  // the one from before the first letter.
  if (std::ranges::none_of(storedNames, [&](const StoredName& stored) { return stored.entity.Get() == &entity; }))
    storedNames.push_back({&entity, entity.GetName()});
}

void EditSession::ChangeSelected(const std::function<bool(ENTBASE&)>& change) const {
  // A copy, because a change may destroy entities.
  for (ENTBASE* entity : std::vector(selection.Entities().begin(), selection.Entities().end()))
    if (entity && change(*entity)) Changed(*entity);
}

void EditSession::MoveSelectionXZ(float dx, float dz) const {
  ChangeSelected([&](ENTBASE& entity) {
    if (entity.GetPos()) entity.SetPos(*entity.GetPos() + VECTOR3{dx, 0, dz});
    // An entity without a position reports no change and stays unmarked.
    return entity.GetPos() != nullptr;
  });
}

void EditSession::TurnSelection(std::string_view angle, float radians) const {
  ChangeSelected([&](ENTBASE& entity) {
    const std::optional<float> value = entity.GetPropAngle(angle);
    return value && entity.SetPropAngle(angle, *value + radians);
  });
}

void EditSession::ScaleSelection(float amount) const {
  ChangeSelected([&](ENTBASE& entity) { return AddToVector(entity, "scale", {amount, amount, amount}); });
}

void EditSession::Randomize(Aspect aspect) const {
  // Runs once for each entity, so each draws its own values. Yaw, pitch and scale are replaced,
  // whereas a position is shifted by the drawn amount, so repeated use adds up.
  ChangeSelected([&](ENTBASE& entity) {
    switch (aspect) {
      case Aspect::kYaw:
        return entity.SetPropAngle("yaw", SlRandFloatRange(settings.rndYawMin, settings.rndYawMax));
      case Aspect::kPitch:
        return entity.SetPropAngle("pitch", SlRandFloatRange(settings.rndPitchMin, settings.rndPitchMax));
      case Aspect::kScale:
        return entity.SetPropVector3("scale", Vec3RandomRange(settings.rndScaleMin, settings.rndScaleMax));
      case Aspect::kPosition:
        return AddToVector(entity, "pos", Vec3RandomRange(settings.rndPosMin, settings.rndPosMax));
    }
    return false;
  });
}

void EditSession::SnapToObserver() const {
  ENTBASE* const entity = selection.First();
  const ENTTYPICAL* const observer = EntCast<ENTTYPICAL>(Observer());
  // Nothing is touched unless both ends are usable: an entity with a position, and an observer of
  // the type that has the angles.
  if (!entity || !entity->GetPos() || !observer) return;
  entity->SetPos(observer->pos);
  if (ENTTYPICAL* const typical = EntCast<ENTTYPICAL>(entity)) typical->SetPitch(observer->GetPitch());
  entity->SetYaw(observer->GetYaw());
  // Writes the placement to the named properties as well as through the setters above. The results
  // are ignored, so an entity that lacks one property still takes the others.
  entity->SetPropVector3("pos", observer->pos);
  entity->SetPropAngle("yaw", observer->GetYaw());
  entity->SetPropAngle("pitch", observer->GetPitch());
  entity->SetPropAngle("roll", 0);
  Changed(*entity);
}

ENTBASE* EditSession::DuplicateEntity(ENTBASE* entity) {
  // The root has no parent to put a copy under.
  if (!entity || !entity->Parent()) return nullptr;
  const EntPin pin(*entity);
  // The name and the values are taken before the copy exists, so the copy cannot affect either.
  const std::string name = DevUniqueName(root, entity->GetName());
  const std::string snapshot = entity->ClassDb().Snapshot(entity);
  ENTBASE* const copy = EntCreate(entity->GetClassDesc(), entity->Parent());
  if (!copy) return nullptr;
  copy->ClassDb().RestoreValues(copy, snapshot);
  // The snapshot may come from a selected entity, but the copy is not in the selection yet.
  copy->ClearFlags(EF_SELECTED);
  return Introduce(*copy, name, *entity);
}

void EditSession::DuplicateSelection() {
  // Puts each copy in its original's slot, so the user goes on with the copies. Making a copy may
  // shrink the selection, so the size is read anew on each round and the slot is tested again
  // before the replacement.
  for (size_t i = 0; i < selection.Entities().size(); ++i) {
    ENTBASE* const copy = DuplicateEntity(selection.Entities()[i]);
    if (copy && i < selection.Entities().size()) selection.Replace(i, *copy);
  }
}

// The new entity becomes a sibling of the first selected one and takes its position, if it has
// one. Without a selected entity that has a parent there is no place for it, and the result is
// null.
ENTBASE* EditSession::DevCreateEntityNear(std::string_view className, std::string_view name) {
  ENTBASE* const sibling = selection.First();
  if (!sibling || !sibling->Parent()) return nullptr;
  const EntPin pin(*sibling);
  ENTBASE* const entity = EntCreate(className, sibling->Parent());
  if (!entity) return nullptr;
  if (sibling->GetPos()) entity->SetPos(*sibling->GetPos());
  return Introduce(*entity, name, *sibling);
}

// Last step for both new and duplicated entities. The name is set before Start, so the entity
// starts under its final name. The flag and the sibling's source path make the next save of
// changes write it to the sibling's file. Start may destroy the entity, hence the pin and the null
// result.
ENTBASE* EditSession::Introduce(ENTBASE& entity, std::string_view name, const ENTBASE& sibling) {
  const EntPin pin(entity);
  entity.SetName(name);
  entity.Start();
  entity.SetFlags(EF_MODIFIED);
  entity.SetSourcePath(sibling.SourcePath());
  return entity.IsAlive() ? &entity : nullptr;
}

void EditSession::SaveSelected() { Save({selection.Entities().begin(), selection.Entities().end()}); }

void EditSession::SaveAllChanged() {
  // Gathers first and saves afterwards, so no saving happens during the walk through the tree.
  std::vector<EntRef<ENTBASE>> changed;
  EntVisitAll(root, [&](ENTBASE& entity) {
    if (entity.TestFlags(EF_MODIFIED)) changed.push_back(&entity);
  });
  Save(changed);
}

void EditSession::Save(const std::vector<EntRef<ENTBASE>>& entities) {
  SaveSummary saved;
  // Stays as the report when the list is empty or its entities have been destroyed.
  saveReport = "No entity to save";
  for (ENTBASE* entity : entities) {
    if (!entity) continue;
    const std::string file(entity->SourcePath().empty() ? kFileOfStrays : entity->SourcePath());
    const std::string real = RealPathOf(file);
    const std::string name = entity->GetName();
    // Must be in place before the call below, because the problems are noted through a static
    // function and read from here.
    host::FileProblems problems;
    if (!Save(*entity, file)) {
      // The entity still has unsaved changes, so the next save of changes must find it again.
      entity->SetFlags(EF_MODIFIED);
      const std::string before = saved.Text();
      // Reads like "Saved Lid to /x/Yard.ini; could not save Gate to ", and TellFailure adds the
      // file. The first failure ends the run, so later entities are not tried.
      saveReport = (before.empty() ? "" : before + "; ") + "could not save " + name + " to ";
      TellFailure(name, real, problems.problems);
      return;
    }
    SlLog(SLLOG_GENERAL, "Saved %s to %s\n", name.c_str(), real.c_str());
    saved.Add(name, real);
    saveReport = saved.Text();
    SlBeep(440, 100);
  }
}

// The box names each file that the save left undone, and why; a save that failed on none failed on the name.
void EditSession::TellFailure(const std::string& name, const std::string& file,
                              const std::vector<host::FileProblem>& problems) {
  if (problems.empty()) {
    SlLog(SLLOG_GENERAL, "** WARNING ** could not save %s to %s\n", name.c_str(), file.c_str());
    saveReport += file;
    SlMessageBox(Format("'%s' could not be saved to %s.\nThe file must be writable, and the name one word that no "
                        "other entity in it has.",
                        name.c_str(), file.c_str()),
                 "Error!");
    return;
  }
  // The tool bar's line has room for the first file; the box lists them all.
  saveReport += RealPathOf(problems.front().file);
  DevTellFileProblems(Format("'%s' could not be saved.", name.c_str()), "could not save " + name + " to", problems);
}

bool EditSession::Save(ENTBASE& entity, const std::string& file) {
  // A file that cannot be read is never written over with a list of only this entity, and one that the loader calls
  // damaged is never made to look whole.
  const auto read = [&]() -> std::optional<EntityList> {
    int error = 0;
    const std::optional<Bytes> bytes = host::ReadFile(file, &error);
    // A file that does not exist is no failure: the save starts it with an empty list.
    if (!bytes && !host::FileExists(file)) return EntityList("");
    const std::string text(bytes ? AsText(*bytes) : "");
    const std::string wrong = SlNotTextReason(text);
    if (bytes && wrong.empty()) return EntityList(text);
    host::FileProblems::Note(file, bytes ? host::KeptReason(wrong) : host::KeptReason(error));
    return std::nullopt;
  };
  const auto write = [&](const EntityList& list) { return SlSaveFile(file, AsBytes(list.Text())) == 0; };
  const std::string& name = entity.GetName();
  // Tested before anything is written, so a bad name leaves the file as it was.
  if (!CanBeStored(name)) return false;

  std::optional<EntityList> list = read();
  if (!list) return false;
  // An entry exists only if the name was edited. If "Lid" became "Cover", the entry is renamed in
  // the file first, so that the properties do not end up beside an old "Lid". A "Cover" already in
  // the list makes the save fail instead of merging the two.
  const auto stored = std::ranges::find(storedNames, &entity, [](const StoredName& each) { return each.entity.Get(); });
  if (stored != storedNames.end() && stored->name != name) {
    if (list->Lists(name)) return false;
    list->Rename(stored->name, name);
    if (!write(*list)) return false;
    // Updated as soon as the file has the new name. If a later step fails, the next try does not
    // rename again.
    stored->name = name;
  }

  if (!entity.SaveProps(file)) return false;
  // SaveProps has written to the same file, so the list read earlier is out of date and writing it
  // back would lose the properties.
  list = read();
  if (!list) return false;
  if (list->Lists(name)) return true;
  // A layout's own menu is the default parent, whatever it is called.
  const ENTBASE* const parent = entity.Parent();
  // In a layout, a parent that the file does not list is left blank; in other files the parent is
  // named whether listed or not.
  const bool namesParent = parent && (!list->IsLayout() || list->Lists(parent->GetName()));
  list->Add(name, entity.GetClassName(), namesParent ? parent->GetName() : "");
  return write(*list);
}

void EditSession::ViewFromSelection() const {
  ENTBASE* const camera = selection.First();
  if (!camera) return;
  // Prefers a SceneView and falls back on a Viewport; with neither, nothing happens.
  ENTBASE* view = EntFindClass(camera->GetRoot(), "SceneView");
  if (!view) view = EntFindClass(camera->GetRoot(), "Viewport");
  if (view) view->SetPropVoid("entCamera", camera);
}

void EditSession::AttachObserver() const {
  ENTBASE* const observer = Observer();
  ENTBASE* const view = observer ? EntFindClass(observer->GetRoot(), "SceneView") : nullptr;
  // Covers two failures, no observer and no view for it; the message depends on which one is
  // missing.
  if (!view) {
    SlMessageBox(observer ? "Can not find a valid ENTSCENEVIEW entity to attach 'Observer' to"
                          : "Can not find a valid entity named 'Observer0' to attach to view.",
                 "Error!");
    return;
  }
  view->SetPropVoid("entCamera", observer);
  // Seeing through the observer is not enough to steer it: it also needs its controls enabled and
  // the keyboard.
  if (ENTTYPICAL* const typical = EntCast<ENTTYPICAL>(observer)) typical->EnableControl(true);
  GameSetKeyboardEntity(observer);
}

void EditSession::ObserveSelection() const {
  std::optional<BOX3> all;
  for (const ENTBASE* entity : selection.Entities()) {
    const BOX3* const box = entity ? entity->GetCollisionBox() : nullptr;
    // The first box starts the union and later ones widen it. Entities without a box are passed
    // over, and if none has one the observer stays where it is.
    if (box && all) BoxAddBox(*all, *box);
    if (box && !all) all = *box;
  }
  ENTBASE* const observer = Observer();
  if (!all || !observer) return;
  // The equal offsets in y and z match the pitch below, about a quarter of pi or 45 degrees, so
  // the observer looks at the centre. For a centre of (10, 0, 20) it stands at (10, 15, 5).
  observer->SetPos(BoxCenter(*all) + VECTOR3{0, 15, -15});
  observer->SetPropFloat("yaw", 0);
  observer->SetPropFloat("pitch", 0.785385f);
}

// Looked up by name at each use, so a destroyed or renamed observer gives null and no stale
// pointer.
ENTBASE* EditSession::Observer() const { return EntFindName(root, "Observer0"); }
