#pragma once

#include <string_view>

#include "engine/property/property_list.h"

// The property database of a plain record, such as a row of a data table or a page of settings:
//
//   struct Window {
//     static void RegisterProperties(PropertyList<Window>& props) { props.Int("width", &Window::width, 640); }
//     int width = 0;
//   };
//   const RecordDb<Window> db("Window");
//   db.Load(window, path, "Main");
template <class T>
class RecordDb {
 public:
  using Registrar = void (*)(PropertyList<T>&);

  explicit RecordDb(std::string_view name, Registrar registrar = &PropertyAccess::Register<T, PropertyList<T>>)
      : db(name) {
    PropertyList<T> props(db);
    registrar(props);
  }

  const VARDB2& Db() const { return db; }

  void SetDefaults(T& record) const { db.SetDefaults(&record); }
  // The file may be kOpenFile.
  void Load(T& record, std::string_view file, std::string_view section) const { db.Load(&record, file, section); }
  [[nodiscard]] bool Save(const T& record, std::string_view file, std::string_view section) const {
    return db.Save(&record, file, section);
  }
  void DumpValues(const T& record) const { db.DumpValues(&record); }

 private:
  VARDB2 db;
};
