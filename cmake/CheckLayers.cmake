# Fails when a source file includes a header of a layer it may not use:
#   foundation: app/common < app/platform
#   services:   app/calendar, app/data, app/settings and every other app folder not named
#               here; they use app/common and each other, never a widget folder
#   windows:    app/notice (below) app/mainwindow
# koyomi's modules (koyomi/src) are reachable only from koyomi itself and its tests; the
# program and the tools see the public header alone.
# Usage: cmake -DSOURCE_DIR=<project root> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(foundation common platform)
set(windows notice mainwindow)

# The folders each kind of folder may include from.
function(allowed_folders folder services result)
    if(folder STREQUAL "common")
        set(allowed common)
    elseif(folder STREQUAL "platform")
        set(allowed common platform)
    elseif(folder STREQUAL "notice")
        set(allowed common platform ${services} notice)
    elseif(folder STREQUAL "mainwindow")
        set(allowed common platform ${services} notice mainwindow)
    else()
        set(allowed common ${services})
    endif()
    set(${result} ${allowed} PARENT_SCOPE)
endfunction()

file(GLOB app_folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/app ${SOURCE_DIR}/app/*)
set(services)
foreach(folder IN LISTS app_folders)
    if(IS_DIRECTORY ${SOURCE_DIR}/app/${folder} AND NOT folder IN_LIST foundation
       AND NOT folder IN_LIST windows AND NOT folder STREQUAL "resources")
        list(APPEND services ${folder})
    endif()
endforeach()

# Which folder owns each header name.
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/koyomi/src/*.h)
foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    string(REGEX REPLACE "^app/([^/]+)/.*" "\\1" owner ${header})
    string(REGEX REPLACE "^koyomi/src/.*" "koyomi/src" owner ${owner})
    set(owner_of_${name} ${owner})
endforeach()

set(faults)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(source IN LISTS sources)
    if(source MATCHES "^app/([^/]+)/")
        set(folder ${CMAKE_MATCH_1})
        allowed_folders(${folder} "${services}" allowed)
    else()
        # The tools stand beside the program: services and common only.
        set(allowed common ${services})
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included ${line})
        if(included MATCHES "koyomi/src/")
            list(APPEND faults "${source}: ${included} is inside koyomi")
            continue()
        endif()
        get_filename_component(name ${included} NAME)
        if(NOT DEFINED owner_of_${name})
            continue() # generated, Qt or the tool's own header
        endif()
        set(owner ${owner_of_${name}})
        if(owner STREQUAL "koyomi/src")
            list(APPEND faults "${source}: ${included} is inside koyomi")
        elseif(NOT owner IN_LIST allowed AND NOT source MATCHES "^tools/.*/${name}$")
            list(APPEND faults "${source}: ${included} belongs to app/${owner}, a layer it may not use")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layers kept by ${count} files")
