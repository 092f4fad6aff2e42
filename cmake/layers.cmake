# One precompiled header serves every target. Sharing it needs equal compiler flags, so all of them
# take their Qt modules from this one interface.
add_library(qt_modules INTERFACE)
target_link_libraries(qt_modules INTERFACE Qt6::Widgets Qt6::Network Qt6::Sql Qt6::Multimedia)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE qt_modules)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QColor> <QHash> <QObject> <QPainterPath> <QPen> <QPointer> <QStringList> <QTransform>)

function(use_precompiled_header target)
    target_link_libraries(${target} PRIVATE qt_modules)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        # Compiled like the libraries, or the header could not be shared with them.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# Makes the library of one folder of src/. It sees the headers of its own folder and of the layers
# added before it, and no others, so an include against the order does not compile.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    use_precompiled_header(${name})

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC qt_modules ${previous_layer})
    set(previous_layer ${name} PARENT_SCOPE)
endfunction()
