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

# The library qv_<folder> from src/<folder>, standing on the layers named after it.
function(qv_layer folder)
    string(REPLACE / _ name qv_${folder})
    qv_sources(sources src/${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM qv_header)
    list(TRANSFORM ARGN PREPEND qv_)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

function(qv_executable name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qv_header)
    # Exported names make the log's back traces readable.
    target_link_options(${name} PRIVATE -rdynamic)
endfunction()
