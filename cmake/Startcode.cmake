# waegen_startcode_vorne(target liste): the code sections named in `liste` (one a line, `#` starts a
# comment) placed together at the head of the target's code, with its static initialisers and the C
# runtime's start code. The symbol waegen_startcode_ende marks where they end, waegen_selten_ende the
# end of the rarely run code (.text.unlikely) that follows them.
#
# The kernel maps a program's file pages in blocks around each page touched. The code a start runs,
# spread over the whole program, would make nearly all of it resident; placed together, it takes a
# few blocks. The link gets the linker's own default script with the list put into its `.text`
# statement, so that the program keeps one `.text` (debuggers and valgrind know no other) and every
# other section where the linker puts it. Needs every function in a section of its own
# (-ffunction-sections); a linker without such a script (or a list gone stale) leaves the order as it
# was, which costs memory, never behaviour.
function(waegen_startcode_vorne target liste)
  set(ordner ${CMAKE_CURRENT_BINARY_DIR}/${target}_startcode)
  file(MAKE_DIRECTORY ${ordner})
  file(WRITE ${ordner}/leer.cpp "int main() {}\n")
  # The script the linker would take for this program: same driver, same hardening options.
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -Wl,-z,relro,-z,now -Wl,--verbose leer.cpp -o leer
    WORKING_DIRECTORY ${ordner}
    OUTPUT_VARIABLE ausgabe ERROR_QUIET RESULT_VARIABLE ergebnis)
  set(trenner "==================================================")
  string(FIND "${ausgabe}" "${trenner}" anfang)
  string(FIND "${ausgabe}" "${trenner}" ende REVERSE)
  set(kopf "    *(.text.unlikely .text.*_unlikely .text.unlikely.*)")
  string(FIND "${ausgabe}" "${kopf}" stelle)
  if(NOT ergebnis EQUAL 0 OR anfang EQUAL -1 OR ende LESS_EQUAL anfang OR stelle EQUAL -1)
    message(STATUS "${target}: the linker gives no default script to order the start's code in")
    return()
  endif()
  string(LENGTH "${trenner}" laenge)
  math(EXPR anfang "${anfang} + ${laenge}")
  math(EXPR laenge "${ende} - ${anfang}")
  string(SUBSTRING "${ausgabe}" ${anfang} ${laenge} skript)

  file(STRINGS ${liste} funktionen REGEX "^[^#]")
  list(TRANSFORM funktionen REPLACE "^(.+)$" "    *(\\1)")
  list(JOIN funktionen "\n" funktionen)
  string(REPLACE "${kopf}" "    *(.text.startup .text.startup.*)
    *crt1.o(.text) *crti.o(.text) *crtbegin*.o(.text)
${funktionen}
    HIDDEN(waegen_startcode_ende = .);
${kopf}
    HIDDEN(waegen_selten_ende = .);" skript "${skript}")

  # Written only when it changed, so that a new configure run does not relink.
  set(datei ${ordner}/Startcode.ld)
  set(bisher "")
  if(EXISTS ${datei})
    file(READ ${datei} bisher)
  endif()
  if(NOT bisher STREQUAL skript)
    file(WRITE ${datei} "${skript}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${liste})
  target_link_options(${target} PRIVATE LINKER:-T,${datei})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${datei})
  set_property(TARGET ${target} PROPERTY WAEGEN_STARTCODE_VORNE ${liste})
endfunction()
