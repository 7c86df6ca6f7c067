#include "PostfixEvaluation.h"

namespace {

// The working buffers of one evaluation, kept from one call to the next.
struct Evaluation {
    engine::Conversion Postfix;
    engine::ValueBuffers Values;
};

} // namespace

void engine::NoEntryPoint(const std::string& ProcName) {
    throw Exception("The function library has no entry point " + ProcName);
}

double CalcExp(std::string_view Exp) {
    const engine::Reused<Evaluation> E;
    engine::ConvertToPostfix(Exp, E->Postfix);
    const TManageFun& Funs = engine::Registry();
    return engine::Evaluate(Funs, E->Postfix.Postfix, E->Values, [&](std::size_t I) {
        return engine::Operand(E->Postfix.Postfix[I].Text);
    });
}
