find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SYSTEM_LIBS REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer libpng glesv2 pangocairo libcjson jsoncpp pugixml libwebsockets openssl)

# Debian's own JDK 17 and python3, whatever else is installed or comes first on PATH.
file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
find_path(QUIMBO_JDK include/jni.h PATHS ${jdk_candidates} NO_DEFAULT_PATH REQUIRED)
set(QUIMBO_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with Pillow and numpy")

add_library(quimbo_libraries INTERFACE)
target_link_libraries(quimbo_libraries INTERFACE PkgConfig::SYSTEM_LIBS Threads::Threads)
target_include_directories(quimbo_libraries SYSTEM INTERFACE ${QUIMBO_JDK}/include ${QUIMBO_JDK}/include/linux)
