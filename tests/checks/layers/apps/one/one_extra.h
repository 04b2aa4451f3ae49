// A second library of a program in the layer checks' test project.
#pragma once

int one_extra_value();
