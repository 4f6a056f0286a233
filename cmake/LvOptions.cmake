# Warnings and checks every target of ours carries.
add_library(lv_options INTERFACE)
target_compile_options(lv_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override>)
# No Shift-JIS byte string may be read as UTF-8 by accident.
target_compile_definitions(lv_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII>)

if(LV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in every library; only the fuzz targets link the fuzzer's main.
if(LV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# lv_folder_sources(<var> <folder> [EXCLUDE names...]): the .cpp/.h files of a folder,
# so that later work only adds files.
function(lv_folder_sources var folder)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    foreach(name IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "/${name}$")
    endforeach()
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# lv_add_folder_library(<name> <folder> [EXCLUDE names...]): a static library of a folder's
# sources. A folder without sources is an error, so a folder whose files vanished is noticed.
function(lv_add_folder_library name folder)
    lv_folder_sources(sources ${folder} ${ARGN})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        message(FATAL_ERROR "${name}: no sources in ${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endif()
    lv_folder_sources(all ${folder} ${ARGN})
    add_library(${name} STATIC ${all})
    target_include_directories(${name} PUBLIC ${folder})
    target_link_libraries(${name} PRIVATE lv_options)
endfunction()
