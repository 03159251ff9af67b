set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Contraction is off because the rules' arithmetic must round the same way on every processor.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict) # GCC 12 reports it falsely inside std::string
    add_compile_options(-Wno-subobject-linkage) # takes the sources of a unity build for headers
else()
    add_compile_options(-Wno-return-type-c-linkage) # the bridge functions have C names and return texts
endif()

set(QUIMBO_SANITIZE "" CACHE STRING "Sanitizers to build with")
if(QUIMBO_SANITIZE)
    add_compile_options(-fsanitize=${QUIMBO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUIMBO_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-Wno-maybe-uninitialized) # unreliable on instrumented code
    endif()
endif()

# Paths are made relative so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Sets `result` to every .cpp file below the given folders. In a unity build each folder is compiled as one unit, which
# is several times faster from cold; so file-local names must differ within a folder.
function(quimbo_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    foreach(file ${files})
        cmake_path(GET file PARENT_PATH folder)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(REPLACE / _ group ${folder})
        set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes every target at or below `directory` follow those groups.
function(quimbo_unite_by_folder directory)
    get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    set_property(TARGET ${targets} PROPERTY UNITY_BUILD_MODE GROUP)
    get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        quimbo_unite_by_folder(${subdirectory})
    endforeach()
endfunction()
