#include "solvers/Failure.h"

#include <CoinError.hpp>

#include <exception>
#include <new>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {

std::string messageOfCurrentFailure() {
  try {
    throw;
  } catch (const ErrorClass& error) {
    return error.message;
  } catch (const CoinError& error) {
    return concat("Coin Solver Error: ", error.message(), "\n see method ", error.methodName(),
                  " in class ", error.className());
  } catch (const std::bad_alloc&) {
    return "the solver ran out of memory";
  } catch (const std::exception& error) {
    return concat("the solver failed: ", error.what());
  } catch (...) {
    return "the solver failed without giving a reason";
  }
}

}  // namespace vq
