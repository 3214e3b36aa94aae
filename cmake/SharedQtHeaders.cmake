# Reading Qt Core's headers and the standard library's is most of what
# compiling one of the program's sources costs. They are read once, into one
# precompiled header that every static library using Qt shares. A build that
# sets CMAKE_DISABLE_PRECOMPILE_HEADERS reads them in each source instead, as
# clang-tidy does: there each source has to include what it uses.
#
# Qt Core alone: below every library that uses Qt, so that none sees more of
# Qt than it links, and the compiler takes a precompiled header only where
# each Qt module it was made with (QT_CORE_LIB, …) is in use.
set(shared_headers <QCoreApplication> <QObject> <QString> <QStringList>
  <algorithm> <array> <functional> <optional> <vector>)

# Its owner compiles nothing of its own: an empty source to hang it on.
set(owner_source ${CMAKE_BINARY_DIR}/shared_qt_headers.cpp)
file(CONFIGURE OUTPUT ${owner_source} CONTENT "// The owner of the shared precompiled header.\n")
add_library(shared_qt_headers OBJECT ${owner_source})
set_target_properties(shared_qt_headers PROPERTIES AUTOMOC OFF)
target_link_libraries(shared_qt_headers PRIVATE Qt6::Core)
target_precompile_headers(shared_qt_headers PRIVATE ${shared_headers})

# Every static library in DIRECTORY and below that links Qt reuses it,
# except in moc's output where its sources declare no Qt object: reading
# the header would cost more than that empty file.
function(fourier_share_qt_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR NOT links MATCHES "(^|;)Qt6::")
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM shared_qt_headers)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(declares_objects FALSE)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      # Generated sources (resources, translations) do not exist yet on a
      # first configure, and none of them declares a Qt object.
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${source} generated)
      if(generated)
        continue()
      endif()
      file(STRINGS ${source} objects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(objects)
        set(declares_objects TRUE)
      endif()
    endforeach()
    if(NOT declares_objects)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    fourier_share_qt_headers(${subdirectory})
  endforeach()
endfunction()
