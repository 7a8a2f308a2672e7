#pragma once

#include <memory>
#include <vector>

#include "engine/gpu/resource.h"

namespace gpu {

// What a device keeps for one resource.
class DeviceObject {
 public:
  DeviceObject() = default;
  DeviceObject(const DeviceObject&) = delete;
  DeviceObject& operator=(const DeviceObject&) = delete;
  virtual ~DeviceObject() = default;
};

// The device's copies of resources. A resource that dies only gives notice here, so it never calls the driver, whose
// context may be gone or not current. One table at a time.
class CopyTable {
 public:
  CopyTable();
  ~CopyTable();
  CopyTable(const CopyTable&) = delete;
  CopyTable& operator=(const CopyTable&) = delete;

  // The copy of a resource, empty when it is new. Each kind of resource has one kind of object.
  template <class Object>
  Object& Of(const Resource& resource) {
    Resource::Copy& copy = resource.DeviceCopy();
    if (copy.device != serial) copy = {.device = serial, .slot = Add(std::make_unique<Object>())};
    return static_cast<Object&>(*objects[copy.slot]);
  }
  // After Of: true once for each change of the contents.
  static bool TakeChange(const Resource& resource);

  static void Abandon(const Resource::Copy& copy);
  // Destroys the copies of dead resources; false when there were none.
  bool Collect();
  void Clear();
  int Count() const;

 private:
  uint32_t Add(std::unique_ptr<DeviceObject> object);

  uint32_t serial = 0;
  std::vector<std::unique_ptr<DeviceObject>> objects;
  std::vector<uint32_t> abandoned;
  std::vector<uint32_t> freeSlots;
};

}  // namespace gpu
