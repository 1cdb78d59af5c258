# The target qv_headers compiles every header of src/ and tests/support/ as a file of its own, without the precompiled
# header, so that a header which leans on what its includer happened to include fails here. It is not part of `all`.
file(GLOB_RECURSE checked_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tests/support/*.h)
set(header_units)
foreach(header ${checked_headers})
    # Included as its own users include it: "platform/core/Log.h", "support/GameTest.h".
    string(REGEX REPLACE "^(src|tests)/" "" name ${header})
    string(MAKE_C_IDENTIFIER ${name} unit)
    set(unit ${PROJECT_BINARY_DIR}/headers/${unit}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${name}\"\n")
    list(APPEND header_units ${unit})
endforeach()
add_library(qv_headers OBJECT EXCLUDE_FROM_ALL ${header_units})
target_include_directories(qv_headers PRIVATE ${PROJECT_SOURCE_DIR}/tests)
# A lone header generates next to nothing, so there is nothing to optimise.
target_compile_options(qv_headers PRIVATE -O0)
