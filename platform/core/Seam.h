// A replaceable operation with a default: tests, or the window, put their own handler in its
// place, and an empty handler puts the default back.
#pragma once

#include <functional>
#include <utility>

template <typename Signature>
class TSeam {
public:
    using Handler = std::function<Signature>;

    explicit TSeam(Handler Default) : FDefault(Default), FCurrent(std::move(Default)) {}

    // A copy, so that a handler that replaces itself while it runs stays alive until it returns.
    Handler Current() const { return FCurrent; }

    // Puts Replacement in place, or the default when it is empty; gives back the one replaced.
    Handler Replace(Handler Replacement) {
        if (!Replacement) Replacement = FDefault;
        return std::exchange(FCurrent, std::move(Replacement));
    }

private:
    Handler FDefault;
    Handler FCurrent;
};
