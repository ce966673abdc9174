# What every target compiles against.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# One precompiled header of the standard library, fmt and JSON serves all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_compile_options(precompiled PRIVATE -pthread)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <nlohmann/json.hpp>)

function(gin_use_common target)
    target_link_libraries(${target} PUBLIC common)
    target_compile_options(${target} PRIVATE -pthread)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# gin_sources(VARIABLE FOLDER): the source files below FOLDER.
function(gin_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# gin_library(FOLDER): a static library of the source files below FOLDER, named after it.
function(gin_library folder)
    gin_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${folder} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    gin_use_common(${folder})
endfunction()
