# Lays out "assets" beside the programs: data and pictures as links to the sources, the sounds
# baked from their scores, and the files of the stand-in content server.
set(assets ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assets})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${assets}/data SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/art/pictures ${assets}/pictures SYMBOLIC)

merrymaze_program(bake_sounds tools/bake_sounds src/platform/files.cpp src/platform/files_placed_ahead.cpp src/platform/strings.cpp
                  LINK PkgConfig::fluidsynth)
merrymaze_program(bake_content tools/bake_content LINK engine)

set(stamps ${PROJECT_BINARY_DIR}/stamps)
file(MAKE_DIRECTORY ${stamps})

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/art/sounds art/sounds/*.score)
foreach(score IN LISTS scores)
  string(REGEX REPLACE "\\.score$" "" bank ${score})
  string(MAKE_C_IDENTIFIER ${bank} stamp)
  add_custom_command(
    OUTPUT ${stamps}/${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${assets}/sounds/${bank}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${assets}/sounds/${bank}
    COMMAND bake_sounds ${SOUNDFONT} ${PROJECT_SOURCE_DIR}/art/sounds/${score} ${assets}/sounds/${bank}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}/${stamp}
    DEPENDS bake_sounds art/sounds/${score}
    COMMENT "Baking ${score}")
  list(APPEND baked ${stamps}/${stamp})
endforeach()

# The tool itself tells which files are out of date, so this runs with every build.
add_custom_target(content COMMAND bake_content ${PROJECT_SOURCE_DIR}/art ${assets}/content
                                          ${assets}/gallery
                  COMMENT "Baking the content server's files and the test gallery's photos")

add_custom_target(assets DEPENDS ${baked})
add_dependencies(assets content)

install(DIRECTORY data art/pictures ${assets}/sounds ${assets}/content ${assets}/gallery
        DESTINATION share/merrymaze)
