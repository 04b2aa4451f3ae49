// A program's library in the layer checks' test project.
int one_value() { return 4; }
