# The banner's build date for a few days, each named through SOURCE_DATE_EPOCH as noon UTC.
# Run as: cmake -P BuildDateTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/BuildDate.cmake)

set(ENV{TZ} UTC)
foreach(case IN ITEMS "1796817600=Dec  9 2026" "1798545600=Dec 29 2026" "1798804800=Jan  1 2027"
                      "1799236800=Jan  6 2027" "1799755200=Jan 12 2027")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 epoch)
  list(GET case 1 expected)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  vq_build_date(date)
  if(NOT date STREQUAL expected)
    message(SEND_ERROR "day ${epoch}: \"${date}\", expected \"${expected}\"")
  endif()
endforeach()
