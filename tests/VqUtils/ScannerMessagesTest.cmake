# The renaming of a scanner's fatal messages, on a small scanner whose renames are consecutive
# lines, as some releases of flex write them, and on one whose messages name a function that no
# rename covers. Run as: cmake -D WORK=folder -P ScannerMessagesTest.cmake
set(script ${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScannerMessages.cmake)
file(MAKE_DIRECTORY "${WORK}")

set(renames "/* renames */
#define yy_create_buffer vq_create_buffer
#define yyensure_buffer_stack vqensure_buffer_stack
#define yy_scan_bytes vq_scan_bytes
#define yyset_lineno vqset_lineno
")
set(messages "void yy_create_buffer(void);
YY_FATAL_ERROR( \"out of dynamic memory in yy_create_buffer()\" );
YY_FATAL_ERROR( \"out of dynamic memory in yyensure_buffer_stack()\" );
YY_FATAL_ERROR( \"bad buffer in yy_scan_bytes()\" );
YY_FATAL_ERROR( \"yyset_lineno called with no buffer\" );
YY_FATAL_ERROR( \"out of dynamic memory in yy_get_next_buffer()\" );
")
set(expected "void yy_create_buffer(void);
YY_FATAL_ERROR( \"out of dynamic memory in vq_create_buffer()\" );
YY_FATAL_ERROR( \"out of dynamic memory in vqensure_buffer_stack()\" );
YY_FATAL_ERROR( \"bad buffer in vq_scan_bytes()\" );
YY_FATAL_ERROR( \"vqset_lineno called with no buffer\" );
YY_FATAL_ERROR( \"out of dynamic memory in yy_get_next_buffer()\" );
")

# (case, scanner text, whether the script must succeed, what the text must then be)
function(run name text succeeds result)
  set(scanner "${WORK}/${name}.cpp")
  file(WRITE "${scanner}" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -D SCANNER=${scanner} -P ${script}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(succeeds AND NOT status EQUAL 0)
    message(SEND_ERROR "${name}: the script failed: ${errors}")
  elseif(NOT succeeds AND status EQUAL 0)
    message(SEND_ERROR "${name}: the script succeeded")
  endif()
  file(READ "${scanner}" written)
  if(NOT written STREQUAL "${result}")
    message(SEND_ERROR "${name}: the scanner reads\n${written}")
  endif()
endfunction()

run(consecutive "${renames}${messages}" TRUE "${renames}${expected}")

# Without the rename of yyensure_buffer_stack its message would keep the template's name.
string(REPLACE "#define yyensure_buffer_stack vqensure_buffer_stack\n" "" partial "${renames}")
run(unrenamed "${partial}${messages}" FALSE "${partial}${messages}")

run(nothing "${renames}YY_FATAL_ERROR( \"flex scanner jammed\" );\n" FALSE
    "${renames}YY_FATAL_ERROR( \"flex scanner jammed\" );\n")
