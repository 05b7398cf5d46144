find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
# The game opens libcurl with its first web request (WebRequest.cpp), so only its headers are used
# at build time: linked, it and the libraries it needs would be loaded at every start.
add_library(pikora_curl_headers INTERFACE)
target_include_directories(pikora_curl_headers INTERFACE ${CURL_INCLUDE_DIRS})
target_link_libraries(pikora_curl_headers INTERFACE ${CMAKE_DL_LIBS})
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
# SDL_mixer is opened on the sound device's thread (MixerBackend.cpp), and not at all without a
# sound device: linked, it and its decoders, synthesiser and sound servers would be loaded at start.
add_library(pikora_mixer_headers INTERFACE)
target_include_directories(pikora_mixer_headers INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(pikora_mixer_headers INTERFACE ${CMAKE_DL_LIBS} Threads::Threads)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

if(PIKORA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PIKORA_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
