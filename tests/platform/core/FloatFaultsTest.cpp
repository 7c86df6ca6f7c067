/*
 * Checks how pending floating-point flags become exceptions: fpu::Checked throws the class that
 * fits the fault and leaves no fault flag set. The flags stay set until something clears them, so
 * the tests call ClearFaults before the checks that depend on a clean state.
 */
#include "FloatFaults.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <typeindex>

namespace {

// Operands the optimiser cannot see through.
volatile long double Zero = 0.0L;
volatile long double One = 1.0L;
volatile long double Huge = LDBL_MAX;
volatile long double Tiny = LDBL_MIN;
volatile double BigDouble = 1e308;

TEST(FloatFaults, EachFaultOfAComputationRaisesItsOwnClassAndIsCleared) {
    struct Case {
        const char* What;
        long double (*Compute)();
        std::type_index Expected;
    };
    const Case Cases[] = {
        {"0/0", [] { return Zero / Zero; }, typeid(EInvalidOp)},
        {"sqrt(-1)", [] { return std::sqrt(-One); }, typeid(EInvalidOp)},
        {"1/0", [] { return One / Zero; }, typeid(EZeroDivide)},
        {"log(0)", [] { return std::log(Zero); }, typeid(EZeroDivide)},
        {"max*2", [] { return Huge * 2.0L; }, typeid(EOverflow)},
        {"rounded to double",
         [] {
             // The product, 1e309, fits an extended long double; the overflow arises only when it
             // is narrowed to double.
             return static_cast<long double>(fpu::Settle(static_cast<double>(BigDouble * 10.0L)));
         },
         typeid(EOverflow)},
    };
    for (const Case& C : Cases) {
        fpu::ClearFaults();
        try {
            fpu::Checked(C.Compute());
            ADD_FAILURE() << C.What << ": no fault raised";
        } catch (const Exception& E) {
            // Through the reference, typeid yields the thrown class, so catching the base still
            // tells the faults apart.
            EXPECT_EQ(std::type_index(typeid(E)), C.Expected) << C.What << ": " << E.Message;
        }
        EXPECT_EQ(std::fetestexcept(fpu::FaultFlags), 0) << C.What << ": flag left pending";
    }
}

TEST(FloatFaults, UnderflowAndInexactNeverRaise) {
    fpu::ClearFaults();
    EXPECT_NO_THROW(fpu::Checked(Tiny * Tiny));
    EXPECT_NO_THROW(fpu::Checked(One / 3.0L));
    EXPECT_NO_THROW(fpu::Checked(static_cast<double>(Tiny)));
}

TEST(FloatFaults, ClearingDropsWhatAnEarlierComputationLeft) {
    fpu::Settle(One / Zero);
    // Proves that a fault is really pending; otherwise the check after ClearFaults would show
    // nothing.
    ASSERT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    fpu::ClearFaults();
    EXPECT_NO_THROW(fpu::Checked(One + One));
}

} // namespace
