// A shared library whose function list has a priority that is no number, so no registry can be
// built from it.
#include "Strings.h"

extern "C" __attribute__((visibility("default"))) void GetFunList(TStrings* List) {
    for (const char* Line : {"-----------------", "+", "F", "2", "M001", "两个数之和", "high"})
        List->Add(Line);
}
