#pragma once

#include <cstdint>

namespace gpu {

// What buffers, textures and effects share. Each keeps its contents in main memory, and the device makes a copy of its
// own when it first draws with it. So they can be made before there is a device, and they outlive it.
class Resource {
 public:
  // The device's notes on its copy.
  struct Copy {
    uint32_t device = 0;   // the serial number of the device that holds it; 0 for none
    uint32_t slot = 0;     // where that device keeps it
    uint32_t version = 0;  // of the contents that were copied
  };

  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  // Call it after writing to the contents.
  void MarkChanged() { ++version; }
  uint32_t Version() const { return version; }
  Copy& DeviceCopy() const { return copy; }

  // Buffers, textures and effects, on any thread.
  static int LiveCount();

 protected:
  Resource();
  ~Resource();

 private:
  uint32_t version = 1;
  mutable Copy copy;
};

}  // namespace gpu
