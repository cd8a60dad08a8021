# Fills bin/ with the data the program expects beside its executable.

# Installed version file.
file(WRITE ${LUMENO_BIN_DIR}/version.ini "[version]\r\ndate=30.10.13\r\n")

# Preset pictures, per language.
file(GLOB LUMENO_PRESET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/presets/*/*.lnp)
set(LUMENO_PRESET_OUTPUTS)
foreach(src ${LUMENO_PRESET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${LUMENO_BIN_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst} DEPENDS ${src} VERBATIM)
  list(APPEND LUMENO_PRESET_OUTPUTS ${dst})
endforeach()
add_custom_target(lumeno_presets ALL DEPENDS ${LUMENO_PRESET_OUTPUTS})

# The generator of those pictures is built with everything else so it keeps compiling;
# it is run by hand, as the pictures are committed.
add_executable(make_preset_pictures tools/make_preset_pictures.cpp)
target_link_libraries(make_preset_pictures PRIVATE Qt6::Gui)
set_target_properties(make_preset_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Synthetic header templates, regenerated as the tables change; never replaces a
# file that the generator did not write.
add_executable(make_header_templates tools/make_header_templates.cpp)
target_link_libraries(make_header_templates PRIVATE lumeno_logic)
set_target_properties(make_header_templates PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(lumeno_header_templates ALL
  COMMAND make_header_templates ${LUMENO_BIN_DIR}/header
  DEPENDS make_header_templates
  COMMENT "Writing synthetic header templates" VERBATIM)
