// A second library of a program in the layer checks' test project.
#include "apps/one/one_extra.h"

int one_extra_value() { return 6; }
