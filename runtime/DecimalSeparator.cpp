#include "runtime/DecimalSeparator.h"

namespace rt {

namespace {
char currentSeparator = '.';
}

char DecimalSeparator()
{
    return currentSeparator;
}

void SetDecimalSeparator(char separator)
{
    currentSeparator = (separator == ',' || separator == '.') ? separator : '.';
}

} // namespace rt
