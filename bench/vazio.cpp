// An empty C++ program: the floor against which quovara-calc's whole run is
// measured (process start, the C++ run-time library loaded, exit).
#include <iostream>

int main() { return 0; }
