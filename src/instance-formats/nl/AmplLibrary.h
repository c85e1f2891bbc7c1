// The headers of the AMPL Solver Library. Include this last: they define hundreds of lower-case
// macros. Our code writes out the library's fields rather than reach them through those macros.
#pragma once

#include <ampl-netlib-solvers/asl.h>
#include <ampl-netlib-solvers/nlp.h>
