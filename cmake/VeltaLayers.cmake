# The layers and the checks that hold them (docs/architecture.md, Layers).
#
# Every target has a rank: its layer, named by the top folder it is defined
# in (velta_layers), and its place in that layer: in the layer's order
# (velta_layer_order), or, in a layer without one, above every target of
# the layer that it links, directly or through others. A target links only
# targets below it: of a lower layer, or of its own layer at an earlier
# place; the targets of a cycle of links stand at one place, so that none of
# them is below another. velta_check_layers refuses any other link at
# configure time, and any link it cannot read (a generator expression other
# than $<LINK_ONLY:...>), and checks each target's calls against its links
# in the build.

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
# folders), lowest first; each target of the layer must be listed. A layer
# without an order ranks its targets by their links.
function(velta_layer_order layer)
  set_property(GLOBAL PROPERTY VELTA_ORDER_${layer} ${ARGN})
  set_property(GLOBAL PROPERTY VELTA_ORDERED_${layer} TRUE)
endfunction()

# The layer of `target` in `out`: its height (0 the lowest) and its name.
function(velta_layer_of target out)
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
  set(${out} ${height} ${layer} PARENT_SCOPE)
endfunction()

# The place of `target` in the ordered layer `layer` (1 the first), in `out`.
function(velta_ordered_place target layer out)
  get_property(order GLOBAL PROPERTY VELTA_ORDER_${layer})
  list(FIND order ${target} place)
  if(place LESS 0)
    message(FATAL_ERROR "Layers: ${target} has no place in the order of the layer ${layer} "
                        "(velta_layer_order(${layer} ${order}))")
  endif()
  math(EXPR place "${place} + 1")
  set(${out} ${place} PARENT_SCOPE)
endfunction()

# The targets that `target` reaches through the links `same_<name>` (those
# of its own layer), in `out`: itself among them only through a cycle.
function(velta_reach target out)
  set(reached "")
  set(queue ${same_${target}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND queue ${same_${next}})
    endif()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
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

# The links of `target`, private and interface ones alike, each as written
# once any $<LINK_ONLY:...> around it is taken off, in `out`. CMake's own
# markers of a link made from another folder (::@...) are left out.
function(velta_link_items target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(items "")
  foreach(link ${links} ${interface})
    set(bare "")
    while(NOT bare STREQUAL link)
      set(bare "${link}")
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    endwhile()
    if(NOT link MATCHES "^(::@|.*-NOTFOUND$)" AND NOT link IN_LIST items)
      list(APPEND items "${link}")
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# The targets of the project's own that `target` names in its links, in
# `out`; in `unreadable`, the links that the check cannot read: any other
# generator expression, which may stand for any target.
function(velta_named_links target out unreadable)
  velta_link_items(${target} items)
  set(named "")
  set(hidden "")
  foreach(link ${items})
    if(link MATCHES "\\$<")
      list(APPEND hidden "${link}")
    elseif(TARGET "${link}")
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
  set(${unreadable} ${hidden} PARENT_SCOPE)
endfunction()

# The libraries with code that `target` links directly, in `out`: an
# interface library stands for the libraries it names.
function(velta_direct_links target out)
  velta_named_links(${target} named unreadable)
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

# TRUE in `out` when `target` may link `library`: the library is below it,
# or of its own layer without an order and reaches it through no link.
# Reads the ranks, layers and reaches that velta_check_layers keeps.
function(velta_may_link target library out)
  velta_rank_below("${rank_${library}}" "${rank_${target}}" may)
  if(NOT may AND NOT ordered_${target} AND "${layer_${library}}" STREQUAL "${layer_${target}}"
     AND NOT library STREQUAL target AND NOT target IN_LIST reach_${library})
    set(may TRUE)
  endif()
  set(${out} ${may} PARENT_SCOPE)
endfunction()

# Refuses every link that the check cannot read and every link to a target
# that is not below the linking one, then sets up the build's check of the
# calls (one target `<name>_links` for each target with code in a checked
# layer, built by default). Called once, after every folder is added.
function(velta_check_layers)
  get_property(layers GLOBAL PROPERTY VELTA_LAYERS)
  string(REPLACE ";" " < " order "${layers}")
  velta_targets_in(${CMAKE_SOURCE_DIR} targets)

  set(unread "")
  foreach(target ${targets})
    velta_named_links(${target} links_${target} unreadable)
    foreach(link ${unreadable})
      string(APPEND unread "  ${target} links ${link}\n")
    endforeach()
  endforeach()
  if(unread)
    message(FATAL_ERROR "Layers: the check reads a link as a plain name, or one in $<LINK_ONLY:...>; another generator "
                        "expression may stand for any target, and is refused:\n${unread}"
                        "Name the target plainly, with any condition in an if() around target_link_libraries "
                        "(docs/architecture.md, Layers).")
  endif()

  # Ranks. In an ordered layer a target's place is its order's. In another
  # one it stands above every target of its layer that it reaches through
  # links and that does not reach it back; the targets of a cycle stand at
  # one place, so that none of them is below another.
  set(unordered "")
  foreach(target ${targets})
    velta_layer_of(${target} layer_${target})
    list(GET layer_${target} 1 layer)
    get_property(ordered_${target} GLOBAL PROPERTY VELTA_ORDERED_${layer})
    if(ordered_${target})
      velta_ordered_place(${target} ${layer} place_${target})
    else()
      list(APPEND unordered ${target})
      set(place_${target} 1)
    endif()
  endforeach()
  foreach(target ${unordered})
    set(same_${target} "")
    foreach(link ${links_${target}})
      if("${layer_${link}}" STREQUAL "${layer_${target}}")
        list(APPEND same_${target} ${link})
      endif()
    endforeach()
  endforeach()
  foreach(target ${unordered})
    velta_reach(${target} reach_${target})
  endforeach()
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(target ${unordered})
      set(place 1)
      foreach(link ${reach_${target}})
        if(NOT target IN_LIST reach_${link} AND NOT place_${link} LESS place)
          math(EXPR place "${place_${link}} + 1")
        endif()
      endforeach()
      if(NOT place EQUAL place_${target})
        set(place_${target} ${place})
        set(changed TRUE)
      endif()
    endforeach()
  endwhile()
  foreach(target ${targets})
    set(rank_${target} ${layer_${target}} ${place_${target}})
  endforeach()

  set(refused "")
  foreach(target ${targets})
    foreach(link ${links_${target}})
      velta_rank_below("${rank_${link}}" "${rank_${target}}" below)
      if(NOT below)
        velta_rank_text(${target} "${rank_${target}}" from)
        velta_rank_text(${link} "${rank_${link}}" to)
        list(GET layer_${target} 0 height)
        list(GET layer_${link} 0 link_height)
        if("${layer_${link}}" STREQUAL "${layer_${target}}" AND NOT ordered_${target})
          string(CONCAT why "which links it back, directly or through others: move the code that both need into one "
                            "of them or below both")
        elseif(height EQUAL link_height AND NOT "${layer_${link}}" STREQUAL "${layer_${target}}")
          string(CONCAT why "which is of another layer at the same height: move the code that both need into a layer "
                            "below them")
        else()
          set(why "which is not below it: move the code that ${target} needs into ${target} or below it")
        endif()
        string(APPEND refused "  ${from} links ${to}, ${why}\n")
      endif()
    endforeach()
  endforeach()
  if(refused)
    message(FATAL_ERROR "Layers: a target links only targets below it: of a lower layer (${order}), or of its own "
                        "layer at an earlier place (the order of velta_layer_order; in a layer without one, a place "
                        "above the targets it links, which the targets of a cycle do not have). Refused:\n${refused}"
                        "(docs/architecture.md, Layers)")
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
      velta_may_link(${target} ${library} below)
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
