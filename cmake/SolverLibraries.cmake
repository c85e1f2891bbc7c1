# The linear solvers and their utilities, as targets named Coin::<library>.
#
# They are linked statically where their archives are installed: resolving their thousands of
# symbols at start-up takes longer than solving a small problem.

pkg_check_modules(coin REQUIRED cbc osi-clp osi-sym dylp vol)
find_package(BZip2 REQUIRED)
find_package(ZLIB REQUIRED)

# vq_import_coin(library [libraries that it calls...])
function(vq_import_coin name)
  find_library(${name}_LIBRARY NAMES lib${name}.a ${name} HINTS ${coin_LIBRARY_DIRS} REQUIRED)
  add_library(Coin::${name} UNKNOWN IMPORTED)
  set_target_properties(Coin::${name} PROPERTIES IMPORTED_LOCATION ${${name}_LIBRARY})
  target_include_directories(Coin::${name} INTERFACE ${coin_INCLUDE_DIRS})
  target_link_libraries(Coin::${name} INTERFACE ${ARGN})
endfunction()

vq_import_coin(CoinUtils BZip2::BZip2 ZLIB::ZLIB lapack blas)
vq_import_coin(Osi Coin::CoinUtils)
vq_import_coin(Clp Coin::CoinUtils)
vq_import_coin(OsiClp Coin::Clp Coin::Osi)
vq_import_coin(Cgl Coin::OsiClp)
vq_import_coin(Cbc Coin::Cgl pthread)
vq_import_coin(CbcSolver Coin::Cbc)
vq_import_coin(Sym Coin::Cgl)
vq_import_coin(OsiSym Coin::Sym)
vq_import_coin(Dylp)
vq_import_coin(Vol)
