#include "Power.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

TEST(Power, WholeExponentsAreExactProductsAndReciprocals) {
    // The C library's powl is one unit off for 10 to the -2, and exp(-ln 10) is one unit off
    // for 10 to the -1; 10 to the 27 is exact in extended, as 5^27 fits the significand.
    const struct {
        long double Base, Exponent, Expected;
    } Cases[] = {
        {10, -2, 1.0L / 100}, {10, -1, 1.0L / 10}, {10, 0, 1},        {10, 1, 10}, {10, 2, 100},
        {10, 27, 1e27L},      {-2, 3, -8},         {-2, -3, -0.125L}, {0, 0, 1},   {0, 5, 0},
        {0, 0.5L, 0},         {1.5L, 2, 2.25L},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Power(C.Base, C.Exponent), C.Expected) << C.Base << " ^ " << C.Exponent;
}

TEST(Power, FractionalExponentsGoThroughTheLogarithm) {
    EXPECT_NEAR(Power(2, 0.5L), std::sqrt(2.0L), 1e-18L);
    EXPECT_NEAR(Power(10, 2.5L), 316.22776601683793319988935444327L, 1e-15L);
    EXPECT_NEAR(Power(8, -1.0L / 3), 0.5L, 1e-18L);
}

TEST(Power, FaultsRaiseTheirOwnClass) {
    const struct {
        long double Base, Exponent;
        std::type_index Expected;
    } Cases[] = {
        {0, -1, typeid(EZeroDivide)},
        {-8, 1.0L / 3, typeid(EInvalidOp)},
        {10, 5000, typeid(EOverflow)},
        {10, -5000, typeid(EOverflow)}, // the positive power overflows before its reciprocal
    };
    for (const auto& C : Cases) {
        try {
            Power(C.Base, C.Exponent);
            ADD_FAILURE() << C.Base << " ^ " << C.Exponent << ": no fault";
        } catch (const EMathError& E) {
            EXPECT_EQ(std::type_index(typeid(E)), C.Expected) << C.Base << " ^ " << C.Exponent;
        }
    }
    // No fault stays pending after one was raised.
    EXPECT_EQ(Power(10, 3), 1000);
}
