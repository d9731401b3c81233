# The libraries that the product calls. packaging/debian-packages.txt names their packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Widgets PrintSupport Network Svg)
find_package(LibXml2 REQUIRED)
find_package(LibXslt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenJpeg REQUIRED IMPORTED_TARGET libopenjp2)
find_package(Threads REQUIRED)

# libjpeg 6b with the lossless extension, built once for each sample precision.
find_path(LOSSLESS_JPEG_INCLUDE_DIR gdcmjpeg/8/jpeglib.h PATH_SUFFIXES gdcm-3.0 REQUIRED)
add_library(lossless_jpeg INTERFACE)
target_include_directories(lossless_jpeg SYSTEM INTERFACE ${LOSSLESS_JPEG_INCLUDE_DIR})
foreach(bits 8 12 16)
    find_library(LOSSLESS_JPEG_${bits} gdcmjpeg${bits} REQUIRED)
    target_link_libraries(lossless_jpeg INTERFACE ${LOSSLESS_JPEG_${bits}})
endforeach()
