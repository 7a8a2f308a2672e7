#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "launcher/host/files.h"

namespace launcher {

// The methods of a page's global objects, by object and name. They take nothing and return nothing.
class MethodDispatcher {
 public:
  using Key = std::pair<std::string, std::string>;

  void Bind(const Key& key, std::function<void()> method) { methods[key] = std::move(method); }
  const std::map<Key, std::function<void()>>& Methods() const { return methods; }

  // A method that is not bound reaches nothing.
  void OnMethodCall(const Key& key) const {
    if (const auto found = methods.find(key); found != methods.end()) found->second();
  }

 private:
  std::map<Key, std::function<void()>> methods;
};

// A window without a frame that shows one web page.
class View {
 public:
  virtual ~View() = default;

  // Gives every page the dispatcher's objects before its own scripts run.
  virtual void SetMethodHandler(const MethodDispatcher& dispatcher) = 0;
  // Shows the HTML text `fallback` when the address cannot be loaded, when what it holds lacks any of the elements
  // with these ids, or when it has not shown them within seconds. The fallback takes the place of a page that ends.
  virtual void LoadUrl(const std::string& address, const std::string& fallback,
                       std::span<const char* const> elements) = 0;
  // How many pages have been shown with those elements. Each has missed the statements executed before.
  virtual int PagesLoaded() const = 0;
  virtual void ExecuteJavascript(const std::string& statement) = 0;
  virtual void Minimize() = 0;
};

// The program's loop, and all that it shows or starts.
class Application {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnLoaded() = 0;
    // Every 15 ms.
    virtual void OnUpdate() = 0;
    // After the last update, however the loop ended.
    virtual void OnShutdown() = 0;
  };

  enum class Buttons { kOk, kOkCancel, kYesNo };

  virtual ~Application() = default;

  virtual void Run(Listener& listener) = 0;
  // Ends the loop at its next turn.
  virtual void Quit() = 0;
  virtual std::unique_ptr<View> CreateView(int width, int height) = 0;
  // Empty once the program has started; otherwise why it could not be.
  virtual std::string Start(const Path& program, const std::vector<std::string>& arguments) = 0;
  virtual void Open(const std::string& addressOrFile) = 0;

  // These two wait for the answer, on the loop's thread as on another. After Quit the answer is no, at once.
  virtual bool ShowMessage(const std::string& text, const std::string& caption, Buttons buttons) = 0;
  virtual std::optional<Path> ChooseFolder(const std::string& title) = 0;
};

}  // namespace launcher
