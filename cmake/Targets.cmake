# A precompiled header that many targets share. It holds library headers only, so it is rarely rebuilt.
function(qv_shared_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <set>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()
qv_shared_header(qv_header)

function(qv_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT found)
        set(found ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Compiles the files of each folder as one, which parses and instantiates their headers once and cuts a cold build to a
# third. The price: names in anonymous namespaces must not repeat within a folder.
function(qv_compile_by_folder target)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${QV_COMPILE_BY_FOLDER} UNITY_BUILD_MODE GROUP)
endfunction()

# The library qv_<folder> from src/<folder>, standing on the layers named after it.
function(qv_layer folder)
    string(REPLACE / _ name qv_${folder})
    qv_sources(sources src/${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM qv_header)
    qv_compile_by_folder(${name})
    list(TRANSFORM ARGN PREPEND qv_)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

function(qv_executable name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qv_header)
    # Exported names make the log's back traces readable.
    target_link_options(${name} PRIVATE -rdynamic)
endfunction()
