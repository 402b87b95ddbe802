# The browser build (configured by tools/web.sh through Emscripten's emcmake): the game core, the level bot
# and the web host compiled to WebAssembly. No SDL, no SQLite, no threads.
set(CMAKE_EXECUTABLE_SUFFIX ".js")
file(GLOB_RECURSE WEB_CORE_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/src/(platform/sdl|platform/web|app)/.*")
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/src/platform/SqlitePreferenceStore\\.cpp$")
# The app's files, but for the desktop's own hosts and tools (they use SDL or the desktop's files).
file(GLOB_RECURSE WEB_HOST_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp src/app/*.cpp)
list(FILTER WEB_HOST_SOURCES EXCLUDE REGEX
     ".*/src/app/(main|DesktopHost|DesktopSave|HeadlessHost|TextInventory|ArtSheet|IconExport|WebArtExport|SoundReport)\\.cpp$")
# The kept sprites' key, made as the desktop build makes it (see CMakeLists.txt).
file(GLOB ART_LOOK_SOURCES CONFIGURE_DEPENDS src/art/* src/platform/SpriteRecipe.h src/platform/SpriteRaster.*)
set(ART_KEY_HEADER ${CMAKE_BINARY_DIR}/generated/ArtKey.h)
add_custom_command(OUTPUT ${ART_KEY_HEADER}
                   COMMAND ${CMAKE_COMMAND} -DOUT=${ART_KEY_HEADER} "-DSOURCES=${ART_LOOK_SOURCES}"
                           -P ${CMAKE_SOURCE_DIR}/tools/art_key.cmake
                   DEPENDS ${ART_LOOK_SOURCES} ${CMAKE_SOURCE_DIR}/tools/art_key.cmake VERBATIM)
list(APPEND WEB_HOST_SOURCES ${ART_KEY_HEADER})

# nlohmann-json is header-only: take Debian's headers alone, not the rest of /usr/include.
set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
if(NOT EXISTS ${WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()

set_source_files_properties(src/state/GameVersion.cpp PROPERTIES COMPILE_DEFINITIONS SPICE_VERSION="${PROJECT_VERSION}")
add_compile_options(-mtail-call -fexceptions -O2)
add_executable(spice-street ${WEB_CORE_SOURCES} ${WEB_HOST_SOURCES})
target_include_directories(spice-street PRIVATE src ${WEB_INCLUDE} ${CMAKE_BINARY_DIR}/generated)
target_link_options(spice-street PRIVATE
  -O2 -fexceptions -mtail-call
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_spice_pointer,_spice_back,_spice_wheel,_spice_visible,_spice_hold,_spice_tap_areas,_spice_emoji_arrived,_spice_sprite_counts,_spice_shown_texts,_spice_adverts,_spice_audio_render,_spice_guide_continue,_spice_pref_int
  -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -lGL -lhtml5
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets)
