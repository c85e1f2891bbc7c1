# vq_build_date(variable): today's date as compilers give theirs, "Mmm dd yyyy" with a day below 10
# padded by a blank ("Dec  9 2026"). SOURCE_DATE_EPOCH, when set, names the day instead.
function(vq_build_date variable)
  string(TIMESTAMP date "%b %d %Y")
  string(REGEX REPLACE " 0([1-9]) " "  \\1 " date "${date}")
  set(${variable} "${date}" PARENT_SCOPE)
endfunction()
