// What a call of the engine ended in, as one comparable value: the result, or the kind of the
// exception that left it and its message.
#pragma once

#include "NumberText.h"
#include "parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

struct Outcome {
    std::string Kind; // "value" or the exception class
    std::string Text; // the value as number text, or the exception's message

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& Out, const Outcome& O) {
        return Out << O.Kind << " \"" << O.Text << '"';
    }
};

inline Outcome Failed(std::string Kind, std::string Message = {}) {
    return {std::move(Kind), std::move(Message)};
}

// The result of a call as text: numbers in the engine's number text.
inline std::string ResultText(double V) { return FloatToStr(V); }
inline std::string ResultText(int V) { return std::to_string(V); }
inline std::string ResultText(const std::string& S) { return S; }

// Runs Call and reports what it ended in. Messages are kept only for the engine's own errors,
// whose texts are fixed, and for plain exceptions; for the faults the kind tells enough.
template <typename Fn>
Outcome Attempt(Fn&& Call) {
    try {
        if constexpr (std::is_void_v<decltype(Call())>) {
            Call();
            return {"value", ""};
        } else {
            return {"value", ResultText(Call())};
        }
    } catch (const FunError& E) {
        return Failed("FunError", E.Message);
    } catch (const EConvertError&) {
        return Failed("EConvertError");
    } catch (const EStringListError&) {
        return Failed("EStringListError");
    } catch (const EInvalidOp&) {
        return Failed("EInvalidOp");
    } catch (const EZeroDivide&) {
        return Failed("EZeroDivide");
    } catch (const EOverflow&) {
        return Failed("EOverflow");
    } catch (const EDivByZero&) {
        return Failed("EDivByZero");
    } catch (const Exception& E) {
        return Failed("Exception", E.Message);
    }
}

// "2 X + 3" as the list of its tokens; tokens never hold blanks.
inline std::vector<std::string> Words(const std::string& Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string W; In >> W;) Result.push_back(W);
    return Result;
}

inline const std::string IllegalCharacter = "字符不合法......";
inline const std::string TooManyOperands = "函数元个数超过要求值......";
inline const std::string UnknownSymbol = "字符或表达式有误......";
