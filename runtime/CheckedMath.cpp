#include "runtime/CheckedMath.h"

#include "runtime/Errors.h"

namespace rt {

void RaiseInvalidOperation()
{
    throw InvalidOperation();
}

void RaiseDivisionByZero()
{
    throw DivisionByZero();
}

void RaiseFloatOverflow()
{
    throw FloatOverflow();
}

} // namespace rt
