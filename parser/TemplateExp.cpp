// The expression part of a template line.
#include "SysUtils.h"
#include "parser.h"

std::string GetTemplateExp(std::string_view Line) {
    const std::string Trimmed = Trim(Line);
    // A byte search: no byte of a multi-byte UTF-8 character is 32, so the first blank is the
    // first blank character, whatever the label holds.
    const std::size_t Blank = Trimmed.find(' ');
    if (Blank == std::string::npos) return std::string();
    return Trim(std::string_view(Trimmed).substr(Blank));
}
