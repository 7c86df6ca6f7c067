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

// Widens an operand exactly, settled: a computation that starts from clear flags widens its
// operands after the clearing, so that none of its arithmetic can run before it. The operand
// is settled first as well: loading a signalling NaN raises a fault, and the clearing, a few
// instructions of the unit's own, would not keep the load behind it otherwise.
inline long double Widen(double Value) { return Settle(static_cast<long double>(Settle(Value))); }

// The fault flags raised since they were last cleared.
inline int PendingFaults() {
#if defined(__x86_64__)
    // The x87 status word and the SSE control register keep their flags in the same bits,
    // which are also the values of FE_INVALID, FE_DIVBYZERO and FE_OVERFLOW.
    static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);
    unsigned short Status = 0;
    unsigned int Control = 0;
    asm volatile("fnstsw %0" : "=m"(Status));
    asm volatile("stmxcsr %0" : "=m"(Control));
    return static_cast<int>((Status | Control) & FaultFlags);
#else
    return std::fetestexcept(FaultFlags);
#endif
}

// Drops every pending flag of both units.
inline void DropFlags() {
#if defined(__x86_64__)
    // fnclex clears the x87 flags in place, where feclearexcept stores and reloads the whole
    // x87 environment, which costs several times more; the SSE flags are the low six bits of
    // its control register.
    unsigned int Control = 0;
    asm volatile("fnclex" : : : "memory");
    asm volatile("stmxcsr %0" : "=m"(Control) : : "memory");
    Control &= ~0x3Fu;
    asm volatile("ldmxcsr %0" : : "m"(Control) : "memory");
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// Drops every pending fault flag, so that the next check sees only what follows. Every
// operator of every plotted point passes here, so the flags are read first and cleared only
// when a fault is pending, which is rare: the clearing instructions cost several times more
// than the reads. Inexact and underflow may stay raised; nothing reads them.
inline void ClearFaults() {
    if (PendingFaults() != 0) DropFlags();
}

// Raises the exception of the first fault found (invalid operation, then division by zero,
// then overflow) and leaves no flag pending; underflow and inexact never raise.
inline void RaiseFaults() {
    const int Raised = PendingFaults();
    if (Raised == 0) return;
    DropFlags();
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
