find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET sqlite3 libmd)
# Only their headers: the game opens these libraries itself, off the launch's main thread or on
# its first real request, rather than paying for their loading before `main`.
pkg_check_modules(opened_headers REQUIRED IMPORTED_TARGET libcurl libzip SDL2_image SDL2_ttf)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET sdl2 zlib)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(bare_sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)

# Their -pthread and feature macros would clash with the precompiled header, and are not needed.
foreach(library platform_libraries engine_libraries httplib fluidsynth bare_sdl)
  get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -pthread -D_XOPEN_SOURCE=600)
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
  endif()
endforeach()

find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
