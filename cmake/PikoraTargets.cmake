# Shared compile settings and the helper that turns one src/ folder into one library.
add_library(pikora_options INTERFACE)
target_compile_options(pikora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                 -Wno-missing-field-initializers)
if(PIKORA_WERROR)
  target_compile_options(pikora_options INTERFACE -Werror)
endif()
target_compile_definitions(pikora_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
                                                     SPDLOG_FMT_EXTERNAL
                                                     PIKORA_VERSION="${PROJECT_VERSION}")
target_include_directories(pikora_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pikora_options INTERFACE fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json
                                               Threads::Threads)

if(PIKORA_SANITIZE)
  target_compile_options(pikora_options INTERFACE -fsanitize=${PIKORA_SANITIZE} -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(pikora_options INTERFACE -fsanitize=${PIKORA_SANITIZE})
  # Timings measured in such a build say nothing of the game's own speed.
  target_compile_definitions(pikora_options INTERFACE PIKORA_SANITIZED)
endif()

# pikora_library(NAME SOURCES ... DEPS ... PRIVATE_DEPS ...)
function(pikora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(pikora_${name} STATIC ${ARG_SOURCES})
  target_link_libraries(pikora_${name} PUBLIC pikora_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# pikora_test(NAME SOURCES ... DEPS ...): one GoogleTest binary, registered with CTest.
function(pikora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} pikora_test_support GTest::gtest GTest::gmock)
  # The tests' own files and the sources they read, wherever a test is started from.
  target_compile_definitions(test_${name} PRIVATE PIKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Suites named Threads* also carry the label "threads", which the TSan preset runs; tests named
  # Soak* carry "soak", which `./check soak` runs in their long form. The discovery splits list
  # values of PROPERTIES into words, so each property here holds one value; the test main sets the
  # SDL drivers.
  set(_properties ENVIRONMENT "PIKORA_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(PIKORA_SANITIZE)
    # GLib's slice allocator hands memory freed on one thread to another through locks of its own
    # that the sanitizers cannot see; GLib reads this when it is loaded, before any main runs.
    list(APPEND _properties ENVIRONMENT_MODIFICATION "G_SLICE=set:always-malloc")
  endif()
  set(_plainProperties ${_properties})
  if(ARG_LABELS)
    list(APPEND _plainProperties LABELS "${ARG_LABELS}")
  endif()
  # Suites or tests named Soak* run short in every run and long under PIKORA_SOAK=1.
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-Threads*:Soak*:*.Soak*"
                       PROPERTIES ${_plainProperties})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "Soak*:*.Soak*" PROPERTIES ${_properties}
                       LABELS soak TIMEOUT 36000)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "Threads*" PROPERTIES ${_properties} LABELS threads)
endfunction()
