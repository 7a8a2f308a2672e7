#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IDXBUFFER;
class VTXBUFFER;

namespace host {
class InstanceLock;
class Window;
struct Event;
}  // namespace host

// The application frame: the window, the graphics device, the main loop, and the order in which they start and stop.
// What the application does is in the virtual operations. There is one at a time, and it belongs to the main thread.
class GAMEAPP {
 public:
  GAMEAPP();
  virtual ~GAMEAPP();
  GAMEAPP(const GAMEAPP&) = delete;
  GAMEAPP& operator=(const GAMEAPP&) = delete;

  // Null when there is none.
  static GAMEAPP* Instance();

  // Start, Run and End. Gives the program's exit code: exitCode, which a start that failed has made 1.
  int Main();

  // -1 when the program already runs, PreInit declines, or there is no window or device. Nothing is left to End then.
  // Only the last two fail the start; PreInit may fail it too, by setting exitCode before it declines.
  int Start();
  // Steps until the window is closed, and sleeps while the application is inactive.
  void Run();
  // One turn of the loop, which never waits: all pending events and then, while active, one frame. False once the
  // window is closed.
  bool Step();
  void End();

  // -1 while the device cannot be reset yet.
  int ResetDevice();

  // The system's cursor. Unless it is asked for, it is hidden over the window.
  void ShowCursor();
  void HideCursor();
  // Mouse look: the cursor stays put and only its motion is reported.
  void SetMouseLock(bool on);
  // The same, but there is no lock while the cursor is shown.
  void RequestMouseLock(bool on);
  // A menu that shows its own pointer needs the real one free, to reach the window's frame and the other windows;
  // a lock asked for meanwhile takes hold once the menu pointer is gone.
  void SetMenuPointerShown(bool shown);
  // Whether the pointer is held in the window now.
  bool PointerHeld() const { return pointerHeld; }
  void CenterCursor();

  virtual int PreInit() { return 0; }  // the window exists, still hidden; -1 ends the start
  virtual void PostShow() {}
  virtual void Init() {}
  virtual void Shutdown() {}
  virtual void Update() {}
  virtual void Render() {}
  virtual void DeviceLost() {}
  virtual void DeviceReset() {}
  virtual void AppActivate();
  virtual void AppDeactivate();
  virtual void Resize(int width, int height);

  // Settings. Those that Start reads before PreInit:
  std::string title = "Vornic App";
  bool nullDevice = false;  // no real window, and nothing is drawn: for logic tests and CPU benchmarks
  // and those that PreInit may still change:
  int backBufferWidth = 648, backBufferHeight = 514;  // the full-screen resolution; replaced when windowed
  int windowWidth = 648, windowHeight = 514;          // the client area, kept current by Resize
  int fullscreenFormat = 22;
  int adapter = 0;
  bool windowed = true;
  bool debugLog = false;
  bool lockVsync = false;
  bool backBufferIsWindowSize = true;  // else it is as large as the desktop, so that the window can grow
  bool runWhileInactive = false;
  bool lockableBackbuffer = false;
  bool selfLaunched = true;
  static constexpr int kExitFailure = 1;
  int exitCode = 0;  // what Main gives back

  bool active = false;         // frames run
  bool ready = false;          // from the end of Start until the window is closed
  bool quitRequested = false;  // set it to close the window after this frame
  bool deviceLost = false;     // set it when a present fails
  bool mouseLock = false;      // asked for; see PointerHeld
  bool cursorShown = false;
  std::unique_ptr<host::Window> window;

 private:
  bool TakeInstanceLock();
  bool CreateMainWindow();
  void PlaceWindow();
  void StartLog();
  bool CreateDevice();
  void ReleaseDevice();
  void CreateDynamicBuffers();
  void ReleaseDynamicBuffers();
  void ReleasePlatform();

  void HoldPointer();
  void HandleEvent(const host::Event& event);
  void HandleMouseMotion(const host::Event& event);
  void Activate();
  void Deactivate();
  void RunFrame();
  void CloseWindow();

  std::unique_ptr<host::InstanceLock> instanceLock;
  std::unique_ptr<VTXBUFFER> dynamicVertexBuffer;
  std::unique_ptr<IDXBUFFER> dynamicIndexBuffer;
  bool minimized = false;
  bool needsRedraw = false;
  bool menuPointerShown = false;
  bool pointerHeld = false;
};
