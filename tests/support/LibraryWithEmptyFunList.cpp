// A shared library whose function list holds no operator or function at all.
#include "Strings.h"

extern "C" __attribute__((visibility("default"))) void GetFunList(TStrings* List) {
    List->Add("-----------------");
}
