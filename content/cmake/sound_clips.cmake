# Build-time sound clips: nothing generated is committed.
#
#   content/sound/narration/*.tsv   key<TAB>Korean line<TAB>English line, spoken by espeak-ng
#                                   (voices "ko" and "en-us") into Sound/Narration/<key>.wav and
#                                   <key>_en.wav (no English line: no English clip), resampled by
#                                   sox to the mixer's 44,100 Hz mono
#   content/sound/tones/*.tsv and content/sound/tones.tsv
#                                   resource path<TAB>sox effects, into <path>.wav
#
# Clips land under ${HP_GENERATED_DIR}/resources/, the content root the game and the tests
# search after content/. Each line's text is kept in a small file that is rewritten only when the
# line changes, and each clip is a build rule of its own depending on it: an edit regenerates
# that line alone, and the build tool runs the voices in parallel. Editing a table re-runs
# CMake. The target is `content_clips`; whatever plays these clips depends on it.
#
# Lines starting with "#" and a first line whose first field is "key" or "path" are skipped.
# Keys are letters, digits and "_". A ";" in a spoken line is read as ",", brackets as round ones.

set(HP_CLIP_ROOT "${HP_GENERATED_DIR}/resources")
set(HP_CLIP_TEXT_DIR "${CMAKE_CURRENT_BINARY_DIR}/clip-text")

find_program(HP_ESPEAK_NG espeak-ng)
find_program(HP_SOX sox)

# Writes `content` to `file` unless it already holds exactly that, so its time stamp moves only
# when the line changed.
function(hp_write_if_changed file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# The lines of a table as a list; ";" becomes "," and brackets round ones, so the list keeps
# its shape (none of them is spoken).
function(hp_read_table_lines table out_var)
  file(READ "${table}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

function(hp_add_sound_clips)
  set(sound_dir "${CMAKE_CURRENT_SOURCE_DIR}/sound")
  file(GLOB narration_tables CONFIGURE_DEPENDS "${sound_dir}/narration/*.tsv")
  file(GLOB tone_tables CONFIGURE_DEPENDS "${sound_dir}/tones.tsv" "${sound_dir}/tones/*.tsv")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${narration_tables} ${tone_tables})

  if(NOT HP_ESPEAK_NG OR NOT HP_SOX)
    set(missing "")
    if(NOT HP_ESPEAK_NG)
      list(APPEND missing espeak-ng)
    endif()
    if(NOT HP_SOX)
      list(APPEND missing sox)
    endif()
    list(JOIN missing " and " missing_text)
    add_custom_target(content_clips ALL
      COMMAND ${CMAKE_COMMAND} -E echo
        "content_clips: ${missing_text} not found; the sound clips cannot be made. Run scripts/deps (or: apt-get install espeak-ng sox), then configure again."
      COMMAND ${CMAKE_COMMAND} -E false
      VERBATIM)
    return()
  endif()

  set(outputs "")
  set(seen_keys "")

  foreach(table IN LISTS narration_tables)
    get_filename_component(table_name "${table}" NAME)
    hp_read_table_lines("${table}" lines)
    set(line_no 0)
    foreach(line IN LISTS lines)
      math(EXPR line_no "${line_no} + 1")
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      string(REPLACE "\t" ";" fields "${line}")
      list(LENGTH fields field_count)
      list(GET fields 0 key)
      if(key STREQUAL "key")
        continue()
      endif()
      if(field_count LESS 2 OR NOT key MATCHES "^[A-Za-z0-9_]+$")
        message(WARNING "${table_name}:${line_no}: expected key<TAB>Korean<TAB>English; line skipped")
        continue()
      endif()
      if(key IN_LIST seen_keys)
        message(WARNING "${table_name}:${line_no}: narration key \"${key}\" was given before; line skipped")
        continue()
      endif()
      list(APPEND seen_keys "${key}")
      list(GET fields 1 korean)
      set(english "")
      if(field_count GREATER 2)
        list(GET fields 2 english)
      endif()

      foreach(voice ko en)
        if(voice STREQUAL "ko")
          set(text "${korean}")
          set(espeak_voice ko)
          set(clip "${HP_CLIP_ROOT}/Sound/Narration/${key}.wav")
        else()
          set(text "${english}")
          set(espeak_voice en-us)
          set(clip "${HP_CLIP_ROOT}/Sound/Narration/${key}_en.wav")
        endif()
        string(STRIP "${text}" text)
        if(text STREQUAL "")
          continue()
        endif()
        set(text_file "${HP_CLIP_TEXT_DIR}/Narration/${key}.${voice}.txt")
        hp_write_if_changed("${text_file}" "${text}\n")
        # espeak-ng speaks at 22,050 Hz; the clip is stored at the mixer's rate, so loading it
        # converts nothing.
        set(spoken "${HP_CLIP_TEXT_DIR}/Narration/${key}.${voice}.wav")
        add_custom_command(OUTPUT "${clip}"
          COMMAND "${HP_ESPEAK_NG}" -v ${espeak_voice} -s 150 -f "${text_file}" -w "${spoken}"
          COMMAND "${HP_SOX}" -q "${spoken}" -r 44100 -b 16 -c 1 "${clip}"
          COMMAND ${CMAKE_COMMAND} -E remove "${spoken}"
          DEPENDS "${text_file}"
          COMMENT "narration ${key} (${voice})"
          VERBATIM)
        list(APPEND outputs "${clip}")
      endforeach()
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY "${HP_CLIP_ROOT}/Sound/Narration")

  set(seen_paths "")
  foreach(table IN LISTS tone_tables)
    get_filename_component(table_name "${table}" NAME)
    hp_read_table_lines("${table}" lines)
    set(line_no 0)
    foreach(line IN LISTS lines)
      math(EXPR line_no "${line_no} + 1")
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      endif()
      string(FIND "${line}" "\t" tab)
      if(tab LESS 1)
        message(WARNING "${table_name}:${line_no}: expected path<TAB>sox effects; line skipped")
        continue()
      endif()
      string(SUBSTRING "${line}" 0 ${tab} path)
      math(EXPR recipe_at "${tab} + 1")
      string(SUBSTRING "${line}" ${recipe_at} -1 recipe)
      string(STRIP "${recipe}" recipe)
      if(path STREQUAL "path")
        continue()
      endif()
      if(NOT path MATCHES "^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*$" OR recipe STREQUAL "")
        message(WARNING "${table_name}:${line_no}: \"${path}\" is not a resource path with a recipe; line skipped")
        continue()
      endif()
      if(path IN_LIST seen_paths)
        message(WARNING "${table_name}:${line_no}: clip \"${path}\" was given before; line skipped")
        continue()
      endif()
      list(APPEND seen_paths "${path}")
      set(clip "${HP_CLIP_ROOT}/${path}.wav")
      get_filename_component(clip_dir "${clip}" DIRECTORY)
      file(MAKE_DIRECTORY "${clip_dir}")
      set(recipe_file "${HP_CLIP_TEXT_DIR}/Tones/${path}.sox")
      hp_write_if_changed("${recipe_file}" "${recipe}\n")
      separate_arguments(effects UNIX_COMMAND "${recipe}")
      add_custom_command(OUTPUT "${clip}"
        COMMAND "${HP_SOX}" -q -n -r 44100 -b 16 -c 1 "${clip}" ${effects}
        DEPENDS "${recipe_file}"
        COMMENT "tone ${path}"
        VERBATIM)
      list(APPEND outputs "${clip}")
    endforeach()
  endforeach()

  add_custom_target(content_clips ALL DEPENDS ${outputs})
endfunction()
