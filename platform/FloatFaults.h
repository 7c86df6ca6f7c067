// Turning floating-point status flags into exceptions.
//
// Hardware traps stay masked (unmasking them would crash Qt and the system libraries). A
// computation instead starts from clear flags, and its result is forced into memory before the
// flags are read: without that, the optimiser may move the arithmetic past the test.
#pragma once

#include "Exceptions.h"

#include <cfenv>

namespace fpu {

constexpr int FaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Forces a value to be computed and stored before anything that follows.
template <typename T>
inline T Settle(T Value) {
    asm volatile("" : "+m"(Value));
    return Value;
}

// Drops every pending flag, so that the next check sees only what follows. The engine clears
// the flags for every operator it applies, so this avoids the library's full save and restore
// of the floating-point environment.
inline void ClearFaults() {
#if defined(__x86_64__)
    asm volatile("fnclex");
    unsigned int Control = 0;
    asm volatile("stmxcsr %0" : "=m"(Control));
    Control &= ~0x3Fu; // the six status flags
    asm volatile("ldmxcsr %0" : : "m"(Control));
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// Raises the exception of the first fault found (invalid operation, then division by zero,
// then overflow) and leaves no flag pending; underflow and inexact never raise.
inline void RaiseFaults() {
    const int Raised = std::fetestexcept(FaultFlags);
    if (Raised == 0) return;
    ClearFaults();
    if (Raised & FE_INVALID) throw EInvalidOp();
    if (Raised & FE_DIVBYZERO) throw EZeroDivide();
    throw EOverflow();
}

// Settles a value and raises the fault its computation caused, if any.
template <typename T>
inline T Checked(T Value) {
    Value = Settle(Value);
    RaiseFaults();
    return Value;
}

} // namespace fpu
