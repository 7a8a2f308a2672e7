# The installed libraries, each as PkgConfig::<name>. packages.txt lists the Debian packages behind them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(module sdl2 xcb epoxy imgui libsodium openal freealut ogg vorbis vorbisfile vorbisenc cal3d stb libzip sqlite3)
  pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.1-c++)
pkg_check_modules(webkit REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
