#pragma once
// The return-file generator under the tests' namespace.
#include "dda/gerador/GeradorRetorno.h"

namespace kalve::test {
using namespace kalve::gerador;
} // namespace kalve::test
