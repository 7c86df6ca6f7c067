// The value of the expression box's expression at the X of its box.
#include "MainForm.h"

#include "Messages.h"
#include "NumberText.h"
#include "Texts.h"
#include "parser.h"

namespace {

const char* const NoXText = "没有X的值以供计算......";
const char* const ValueErrorText = "表达式解析错误，可能是X取值有误或表达式不规范......";

} // namespace

void TForm1::BitBtn2Click(QObject*) {
    const std::string XText = ToStd(edtXvalue->text());
    if (XText.empty()) {
        ShowMessage(NoXText);
        return;
    }
    try {
        // Both texts go in as they stand: the number reader skips blanks around the number,
        // and the engine the blanks of the expression.
        const double X = StrToDouble(XText);
        const double Value = CalcExp(ReplaceX(ToStd(Edit1->text()), X));
        edtResult->setText(ToQt(FloatToStr(Value)));
    } catch (const Exception&) {
        ShowMessage(ValueErrorText);
    }
}
