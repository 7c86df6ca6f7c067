// A shared library that loads but offers no function list.
extern "C" __attribute__((visibility("default"))) double M001(double A, double B) { return A + B; }
