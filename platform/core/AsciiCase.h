// Letter case as the line lists and the function registry ignore it: only the ASCII letters
// have a case; every other byte, those of code page 936 included, stands for itself.
#pragma once

// The byte with an upper-case ASCII letter turned into its lower-case one. Two texts are equal
// without regard to letter case exactly when their folded bytes are equal.
inline constexpr unsigned char FoldedCase(char C) {
    const auto U = static_cast<unsigned char>(C);
    return (U >= 'A' && U <= 'Z') ? static_cast<unsigned char>(U + ('a' - 'A')) : U;
}
