#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/entity/entity.h"
#include "engine/entity/script/lua_script.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/sound/sample.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/menu/menu_base.h"
#include "engine/ui/menu/menu_stack.h"
#include "game/menus/menu_header.h"

class ENTKVT1GAME;

// The ids that layouts give the standard buttons.
constexpr int C_BUYPREMIUM = 1004;
constexpr int C_CONVERT = 1005;
constexpr int C_PREV = 2000;
constexpr int C_NEXT = 2001;
constexpr int C_BACK = 2002;
constexpr int C_SELECT = 2003;
constexpr int C_CHOSEN = 2004;
constexpr int C_MENUHELP = 2005;

inline constexpr std::string_view kTopBarLayout = "Menu\\MenuBarTop.ini";
inline constexpr std::string_view kBottomBarLayout = "Menu\\MenuBarBottom.ini";

// The pages of MENUMENUHELP.
enum HelpTopic { kHelpMainMenu, kHelpSports, kHelpEvents, kHelpWeapons, kHelpLoadout };

// The first line of a screen, in place of ENT_CLASS. The screen may declare its own AcquireShared, ReleaseShared and
// AddProperties.
#define KVT1_MENU_CLASS(Class, Base, registeredName)           \
  ENT_CLASS(Class, Base, registeredName);                      \
  static void OnRegisterClass(std::string_view dataPath) {     \
    ClassInit(dataPath);                                       \
    AcquireShared();                                           \
  }                                                            \
  static void OnResetClass() { ClassReset(); }                 \
  static void OnUnloadClass() {                                \
    ReleaseShared();                                           \
    ClassShutdown();                                           \
  }                                                            \
  static void RegisterProperties(PropertyList<Class>& props) { \
    AddName(props);                                            \
    AddProperties(props);                                      \
  }                                                            \
  static_assert(std::is_base_of_v<KVT1MENUBASE, Base>)

// The base of the game's screens: it loads their layouts, keeps the header bar up to date and works the standard
// buttons. docs/menus.md shows how to write one.
class KVT1MENUBASE : public MENU3BASE {
  ENT_BASE_CLASS(KVT1MENUBASE, MENU3BASE);

 public:
  static void ClassShutdown();

  // Set `layoutFiles` first.
  int Init() override;
  int Start() override;
  // Refreshes the header.
  void Activate() override;
  int Update(float dt) override;
  // While the screen is active, clicks go to OnClick and all other events to OnInput.
  int HandleInput(const SLINPUTEVENT& event) override;

  static void ShowCursor();
  static void HideCursor();

  // A stage is paused, so the screens that the pause menu opens lead back to it.
  static inline bool pauseMenuOpen = false;

 protected:
  // Whether the screen below is activated before the next one opens.
  enum Below { kLeaveBelow, kActivateBelow };

  // Tables that the class holds while it is registered. ReleaseShared also puts its statics back as they were at first.
  static void AcquireShared() {}
  static void ReleaseShared() {}
  static void AddProperties(auto& props) {}

  // Answers like HandleInput. This one works C_BUYPREMIUM, C_CONVERT and C_MENUHELP.
  virtual int OnClick(int id);
  static void PostClick(int id);
  // The press of a key or of one of the two main mouse buttons.
  static bool IsAnyKey(const SLINPUTEVENT& event) {
    return event.type == SLEV_KEYDOWN || event.type == SLEV_MOUSE0DOWN || event.type == SLEV_MOUSE1DOWN;
  }
  // Escape, Pause and the pad's B all arrive as this one event.
  static bool IsBack(const SLINPUTEVENT& event) { return event.type == SLEV_PADB_PRESS; }

  // Pops the top screen and pushes another. It gives 0, which is the right answer from input, Update and GameEvent.
  // A caller that is no walk of the tree must not touch the popped screen again.
  static int SwitchTo(std::string_view className, Below below = kActivateBelow, int argument = kNoMenuArgument);
  // The same, for a screen that comes back to this one's class when it has finished.
  int DetourTo(std::string_view className);
  // For a timer or an answer of the service, when this screen may not be the top one: those above it close too.
  int ReplaceWith(std::string_view className);

  // Controls, by their names below this screen. All of these skip a control that is null or missing.

  template <class T = CTL4BASE>
  T* Find(std::string_view name) {
    return EntFind<T>(this, name);
  }
  CTL4BASE* InitControl(std::string_view name, std::u16string_view caption, int id);
  // Of a label or a button, or the text of a text box.
  static void SetText(CTL4BASE* control, std::u16string_view text);
  void SetText(std::string_view name, std::u16string_view text) { SetText(Find(name), text); }
  // With its digits grouped.
  void SetNumber(std::string_view name, int number);
  void SetTitle(std::u16string_view title) { SetText("TxtMenuTitle", title); }
  static void SetPicture(CTL4STATICGRAPHIC* graphic, std::string_view texture);
  void SetPicture(std::string_view name, std::string_view texture) {
    SetPicture(Find<CTL4STATICGRAPHIC>(name), texture);
  }
  // Shows and enables, or hides and disables. It overrules a button's `initState`.
  static void ShowControl(CTL4BASE* control, bool shown = true);
  void ShowControl(std::string_view name, bool shown = true) { ShowControl(Find(name), shown); }
  void ShowControls(std::initializer_list<std::string_view> names, bool shown = true);
  void HideIds(std::initializer_list<int> ids);
  static void SetControlEnabled(CTL4BASE* control, bool enabled);
  void SetControlEnabled(std::string_view name, bool enabled) { SetControlEnabled(Find(name), enabled); }
  // A started picture at the parent's top left corner: the texture from (0, 0) to (right, bottom).
  static CTL4STATICGRAPHIC* CreatePicture(ENTBASE* parent, std::string_view texture, int right, int bottom);
  // Puts its middle that far from the middle of its parent.
  static void Centre(CTL4BASE* control, float x = 0, float y = 0);
  // Turns "GfxStarburst1" and "GfxStarburst2" against each other by one frame.
  void TurnStarbursts(float radiansPerSecond = 0.25f);

  void PlayMenuSong();
  void PlayReleaseSound();

  void LoadLayouts();
  void RefreshHeader();
  void SetDisciplineGraphic(int discipline) { header.SetDisciplineGraphic(discipline); }
  // Runs `scriptFile` up to its first wait. False when there is no such file.
  bool LoadScript();
  // Calls the script's "Start" with this screen. False without a script.
  bool ScriptStart();
  // Empty, or what the last LoadScript and ScriptStart failed on, naming the file. Such a failure shows no box: the
  // screen judges whether it can go on. One once the script waits shows the script's box, as always.
  const std::string& ScriptProblem() const { return scriptProblem; }

  EntRef<ENTKVT1GAME> game;  // it outlives every screen
  std::array<std::string_view, 4> layoutFiles;
  std::string musicFile;                // played from Start on
  HelpTopic helpTopic = kHelpMainMenu;  // what C_MENUHELP opens

 private:
  OwnedScript menuScript;
  std::string scriptProblem;
  MenuHeader header;
  ResRef<DS2SAMPLE> releaseSound;
  float starburstAngle = 0;
};
