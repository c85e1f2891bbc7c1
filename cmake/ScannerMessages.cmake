# Names a generated scanner's own functions in its fatal messages.
#
# usage: cmake -D SCANNER=Scanner.cpp -P ScannerMessages.cmake
#
# Flex writes the messages of its template as they stand, "out of dynamic memory in
# yy_create_buffer()", whatever the prefix. This renames each function in them as the prefix renames
# it in the code (flex's "#define yy_create_buffer vqil_create_buffer"), so that the message reads
# "out of dynamic memory in vqil_create_buffer()". A function that the prefix leaves alone, such as
# yy_get_next_buffer, keeps its name in the messages too. Only the texts given to YY_FATAL_ERROR
# change.

file(READ "${SCANNER}" code)

# Pairs of the template's name and the scanner's, one a line. Some releases write them as
# consecutive lines, so a match must not take the newline that the next one starts after.
string(REGEX MATCHALL "#define yy[A-Za-z_]+ [A-Za-z_]+\n" renames "${code}")

# Each message with the call that gives it, so that no other text is touched.
string(REGEX MATCHALL "YY_FATAL_ERROR\\([ \t\n]*\"[^\";\n]*\"" messages "${code}")

set(renamed 0)
foreach(message IN LISTS messages)
  set(rewritten "${message}")
  foreach(rename IN LISTS renames)
    string(REGEX MATCH "(yy[A-Za-z_]+) ([A-Za-z_]+)" pair "${rename}")
    string(REGEX REPLACE "([^A-Za-z0-9_])${CMAKE_MATCH_1}([^A-Za-z0-9_])" "\\1${CMAKE_MATCH_2}\\2"
                         rewritten "${rewritten}")
  endforeach()
  if(NOT rewritten STREQUAL message)
    string(REPLACE "${message}" "${rewritten}" code "${code}")
    math(EXPR renamed "${renamed} + 1")
  endif()
endforeach()

# A template whose messages changed shape would otherwise pass through unnoticed.
if(renamed EQUAL 0)
  message(FATAL_ERROR "${SCANNER}: no fatal message names a function of the scanner")
endif()
# Nor would a rename that was not found: only the template's static helper keeps its name.
string(REGEX MATCHALL "YY_FATAL_ERROR\\([ \t\n]*\"[^\";\n]*\"" messages "${code}")
foreach(message IN LISTS messages)
  string(REPLACE "yy_get_next_buffer" "" rest "${message}")
  if(rest MATCHES "[^A-Za-z0-9_](yy[A-Za-z_]+)")
    message(FATAL_ERROR "${SCANNER}: a fatal message still names ${CMAKE_MATCH_1}: ${message}")
  endif()
endforeach()
file(WRITE "${SCANNER}" "${code}")
