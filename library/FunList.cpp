// The list of operators and functions that expressions may use.
#include "Exports.h"

namespace {

// Writes the table of operators and functions into the caller's string list as flat text, seven
// lines to a record: a separator, then the six fields in the order of the struct. Counts and
// priorities are held as text too, so one pass over the constant table appends everything without
// conversion. The position of a line within its group of seven is all that tells what it means, so
// the order of the Add calls is the format.
struct FunRecord {
    const char* Symbol;
    const char* Kind; // "F" operator, "T" function
    const char* OperandCount;
    const char* EntryPoint;
    const char* Description;
    // Runs from 0 for the comparisons, through 1 for "+", "-" and "or" and 2 for "*", "/", "mod",
    // "\" and "and", to 3 for "^" and every "T" record.
    const char* Priority;
};

constexpr const char* FunListSeparator = "-----------------";

// The entry point, not the symbol, identifies a row: "round" stands twice, under M020 and M036.
constexpr FunRecord FunRecords[] = {
    {"+", "F", "2", "M001", "两个数之和", "1"},
    {"-", "F", "2", "M002", "两个数之差", "1"},
    {"*", "F", "2", "M003", "两个数之积", "2"},
    {"/", "F", "2", "M004", "两个数之商", "2"},
    {"mod", "F", "2", "M005", "取余数", "2"},
    {"\\", "F", "2", "M006", "求整数商", "2"},
    {"=", "F", "2", "M007", "判断是否相等，相等返回1，不等返回0", "0"},
    {">", "F", "2", "M008", "判断大小", "0"},
    {"<", "F", "2", "M009", "判断大小", "0"},
    {">=", "F", "2", "M010", "判断大小", "0"},
    {"<=", "F", "2", "M011", "判断大小", "0"},
    {"<>", "F", "2", "M012", "不等于", "0"},
    {"and", "F", "2", "M013", "取逻辑与", "2"},
    {"or", "F", "2", "M014", "取逻辑或", "1"},
    {"not", "T", "1", "M015", "取反", "3"},
    {"max", "T", "2", "M016", "取两个数中的较大数", "3"},
    {"min", "T", "2", "M017", "取两个数中的较小数", "3"},
    {"sqr", "T", "1", "M018", "求平方", "3"},
    {"sqrt", "T", "1", "M019", "求平方", "3"},
    {"round", "T", "1", "M020", "取整", "3"},
    {"abs", "T", "1", "M021", "绝对值", "3"},
    {"cos", "T", "1", "M022", "余弦", "3"},
    {"sin", "T", "1", "M023", "正弦", "3"},
    {"bai", "T", "1", "M024", "取百位", "3"},
    {"shi", "T", "1", "M025", "取十位", "3"},
    {"ge", "T", "1", "M026", "取个位", "3"},
    {"^", "F", "2", "M027", "乘方", "3"},
    {"tg", "T", "1", "M028", "正切", "3"},
    {"ctg", "T", "1", "M029", "余切", "3"},
    {"tan", "T", "1", "M030", "正切", "3"},
    {"cot", "T", "1", "M031", "余切", "3"},
    {"arctan", "T", "1", "M032", "反正切", "3"},
    {"arccot", "T", "1", "M033", "反余切", "3"},
    {"exp", "T", "1", "M034", "e的X次方", "3"},
    {"ln", "T", "1", "M035", "自然对数", "3"},
    {"round", "T", "1", "M036", "四舍五入取整", "3"},
    {"log", "T", "2", "M037", "对数", "3"},
    {"trunc", "T", "1", "M038", "取整", "3"},
};

} // namespace

extern "C" void GetFunList(TStrings* List) {
    // One append per line, through the caller's own list; nothing is read, kept or freed.
    for (const FunRecord& Record : FunRecords) {
        // Opens each record, so none follows the last. In a list that was empty, "/" (index 3) has
        // its separator at 3 * 7 = 21 and M004 at 25.
        List->Add(FunListSeparator);
        List->Add(Record.Symbol);
        List->Add(Record.Kind);
        List->Add(Record.OperandCount);
        List->Add(Record.EntryPoint);
        List->Add(Record.Description);
        List->Add(Record.Priority);
    }
}
