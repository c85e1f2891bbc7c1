/*
 * Rethrows the exception being handled so that its type selects the wording.
 */
#include "solvers/Failure.h"

#include <CoinError.hpp>

#include <exception>
#include <new>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/Text.h"

namespace vq {

std::string messageOfCurrentFailure() {
  try {
    // With no exception in flight this would end the program.
    throw;
  } catch (const ErrorClass& error) {
    return error.message;
  } catch (const CoinError& error) {
    return concat("Coin Solver Error: ", error.message(), "\n see method ", error.methodName(),
                  " in class ", error.className());
  } catch (const std::bad_alloc&) {
    // Has to precede std::exception, its base class, which would otherwise catch it.
    return "there is not enough memory";
  } catch (const std::exception& error) {
    return concat("a library failed: ", error.what());
  } catch (...) {
    return "a library failed without giving a reason";
  }
}

}  // namespace vq
