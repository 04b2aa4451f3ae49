// The upper library of the layer checks' test project.
#pragma once

int upper_value();
int upper_second_value();
