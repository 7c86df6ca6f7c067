// A second library for the tests of the library binding: it exports only M001, which
// subtracts where the function library's adds.
extern "C" __attribute__((visibility("default"))) double M001(double A, double B) { return A - B; }
