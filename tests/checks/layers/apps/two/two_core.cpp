// Another program's library in the layer checks' test project.
int two_value() { return 5; }
