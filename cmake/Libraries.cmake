# The system's libraries; packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GIF REQUIRED)

foreach(library sdl2 glesv2 egl bullet openal sndfile tinygltf stb freetype2 libcurl libcrypto
                librsvg-2.0 cairo fluidsynth libzstd)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
