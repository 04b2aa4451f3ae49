# The layers and the checks that hold them (docs/architecture.md, Layers).
#
# Every target has a rank: its layer, named by the top folder it is defined
# in (velta_layers), and its place in that layer, from the layer's order
# (velta_layer_order) or, in a layer without one, libraries first and
# executables after them. A target links only targets below it: of a lower
# layer, or of its own layer at an earlier place. velta_check_layers refuses
# any other link at configure time, and checks each target's calls against
# its links in the build.

set(VELTA_CHECK_LINKS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/check_links.sh)

# velta_layers(<folder>... [UNCHECKED <folder>...])
# The layers, lowest first. `<folder>/*` makes each child folder a layer of
# its own, all at the same height, none below another (programs/<name>). The
# calls of the targets in the layers before UNCHECKED are checked in the
# build; those after it (tests, benchmarks) are only ranked.
function(velta_layers)
  cmake_parse_arguments(L "" "" "UNCHECKED" ${ARGN})
  set_property(GLOBAL PROPERTY VELTA_LAYERS ${L_UNPARSED_ARGUMENTS} ${L_UNCHECKED})
  list(LENGTH L_UNPARSED_ARGUMENTS checked)
  set_property(GLOBAL PROPERTY VELTA_CHECKED_HEIGHTS ${checked})
endfunction()

# velta_layer_order(<layer> <target>...)
# The targets of a layer (`platform`, or `programs/shell` in a layer of
# folders), lowest first; each target of the layer must be listed.
function(velta_layer_order layer)
  set_property(GLOBAL PROPERTY VELTA_ORDER_${layer} ${ARGN})
  set_property(GLOBAL PROPERTY VELTA_ORDERED_${layer} TRUE)
endfunction()

# The rank of `target` in `out`: its layer's height (0 the lowest), the
# layer's name and the target's place in it (1 the first).
function(velta_rank target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${dir})
  string(REPLACE "/" ";" parts "${path}/")
  list(GET parts 0 top)
  get_property(layers GLOBAL PROPERTY VELTA_LAYERS)
  set(height -1)
  list(FIND layers ${top} height)
  set(layer ${top})
  if(height LESS 0)
    list(FIND layers ${top}/* height)
    list(LENGTH parts depth)
    if(height GREATER_EQUAL 0 AND depth GREATER 2)
      list(GET parts 1 child)
      set(layer ${top}/${child})
    else()
      set(height -1)
    endif()
  endif()
  if(height LESS 0)
    message(FATAL_ERROR "Layers: ${target} is defined in ${path}/, which is in no layer (velta_layers: ${layers})")
  endif()
  get_property(ordered GLOBAL PROPERTY VELTA_ORDERED_${layer})
  if(ordered)
    get_property(order GLOBAL PROPERTY VELTA_ORDER_${layer})
    list(FIND order ${target} place)
    if(place LESS 0)
      message(FATAL_ERROR "Layers: ${target} has no place in the order of the layer ${layer} "
                          "(velta_layer_order(${layer} ${order}))")
    endif()
    math(EXPR place "${place} + 1")
  else()
    get_target_property(type ${target} TYPE)
    set(place 1)
    if(type STREQUAL "EXECUTABLE")
      set(place 2)
    endif()
  endif()
  set(${out} ${height} ${layer} ${place} PARENT_SCOPE)
endfunction()

# TRUE in `out` when the rank `lower` is below the rank `upper`.
function(velta_rank_below lower upper out)
  list(GET lower 0 lower_height)
  list(GET upper 0 upper_height)
  list(GET lower 1 lower_layer)
  list(GET upper 1 upper_layer)
  list(GET lower 2 lower_place)
  list(GET upper 2 upper_place)
  set(below FALSE)
  if(lower_height LESS upper_height)
    set(below TRUE)
  elseif(lower_layer STREQUAL upper_layer AND lower_place LESS upper_place)
    set(below TRUE)
  endif()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The targets of the project's own that `target` names in its links, in `out`.
function(velta_named_links target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(named "")
  foreach(link ${links} ${interface})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(TARGET "${link}")
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported AND NOT link IN_LIST named)
        list(APPEND named ${link})
      endif()
    endif()
  endforeach()
  set(${out} ${named} PARENT_SCOPE)
endfunction()

# The libraries with code that `target` links directly, in `out`: an
# interface library stands for the libraries it names.
function(velta_direct_links target out)
  velta_named_links(${target} named)
  set(direct "")
  foreach(link ${named})
    get_target_property(type ${link} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      velta_direct_links(${link} inner)
      list(APPEND direct ${inner})
    else()
      list(APPEND direct ${link})
    endif()
  endforeach()
  set(${out} ${direct} PARENT_SCOPE)
endfunction()

# Every library and executable defined in `dir` and the folders under it, in `out`.
function(velta_targets_in dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(targets "")
  foreach(target ${found})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "_LIBRARY$|^EXECUTABLE$")
      list(APPEND targets ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    velta_targets_in(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# "name (layer, place n)" for messages, in `out`.
function(velta_rank_text target rank out)
  list(GET rank 1 layer)
  list(GET rank 2 place)
  set(${out} "${target} (layer ${layer}, place ${place})" PARENT_SCOPE)
endfunction()

# Refuses every link to a target that is not below the linking one, then
# sets up the build's check of the calls (one target `<name>_links` for each
# target with code in a checked layer, built by default). Called once, after
# every folder is added.
function(velta_check_layers)
  get_property(layers GLOBAL PROPERTY VELTA_LAYERS)
  string(REPLACE ";" " < " order "${layers}")
  velta_targets_in(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    velta_rank(${target} rank_${target})
  endforeach()
  set(refused "")
  foreach(target ${targets})
    velta_named_links(${target} named)
    foreach(link ${named})
      velta_rank_below("${rank_${link}}" "${rank_${target}}" below)
      if(NOT below)
        velta_rank_text(${target} "${rank_${target}}" from)
        velta_rank_text(${link} "${rank_${link}}" to)
        string(APPEND refused "  ${from} links ${to}, which is not below it\n")
      endif()
    endforeach()
  endforeach()
  if(refused)
    message(FATAL_ERROR "Layers: a target links only targets below it: of a lower layer (${order}), or of its "
                        "own layer at an earlier place (velta_layer_order; libraries before executables in a layer "
                        "without one). Refused:\n${refused}"
                        "Move the code that the lower target needs into it or below it (docs/architecture.md, Layers).")
  endif()

  get_property(checked_heights GLOBAL PROPERTY VELTA_CHECKED_HEIGHTS)
  set(checked "")
  set(libraries "")
  foreach(target ${targets})
    list(GET rank_${target} 0 height)
    get_target_property(type ${target} TYPE)
    if(height LESS checked_heights AND type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      list(APPEND checked ${target})
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND libraries ${target})
      endif()
    endif()
  endforeach()
  foreach(target ${checked})
    velta_direct_links(${target} direct)
    set(linked "")
    set(lower "")
    set(others "")
    foreach(library ${libraries})
      velta_rank_below("${rank_${library}}" "${rank_${target}}" below)
      if(library IN_LIST direct)
        list(APPEND linked $<TARGET_FILE:${library}>)
      elseif(below)
        list(APPEND lower $<TARGET_FILE:${library}>)
      elseif(NOT library STREQUAL target)
        list(APPEND others $<TARGET_FILE:${library}>)
      endif()
    endforeach()
    set(stamp ${CMAKE_BINARY_DIR}/link_checks/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/link_checks
      COMMAND ${VELTA_CHECK_LINKS_SCRIPT} ${stamp} ${target} $<TARGET_OBJECTS:${target}>
              --linked ${linked} --below ${lower} --not-below ${others}
      DEPENDS ${target} ${libraries} ${VELTA_CHECK_LINKS_SCRIPT}
      COMMENT "Checking that ${target} calls only the libraries it links"
      COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(${target}_links ALL DEPENDS ${stamp})
  endforeach()
endfunction()
