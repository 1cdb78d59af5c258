find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_library(FMT_LIBRARY fmt REQUIRED)

# GLM and fmt are vocabulary: every layer may include them.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(${FMT_LIBRARY} Threads::Threads ${CMAKE_DL_LIBS})

# Everything else is for the platform layer's .cpp files alone.
pkg_check_modules(THIRD_PARTY REQUIRED sdl2 glesv2 egl bullet libenet openal freetype2 fontconfig libcurl libcrypto
                  pugixml stb)
add_library(qv_third_party INTERFACE)
target_include_directories(qv_third_party SYSTEM INTERFACE ${THIRD_PARTY_INCLUDE_DIRS})
target_link_libraries(qv_third_party INTERFACE ${THIRD_PARTY_LINK_LIBRARIES})
