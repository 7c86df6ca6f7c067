// Texts between the program (UTF-8 std::string) and Qt (QString).
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString ToQt(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string ToStd(const QString& Text) { return Text.toStdString(); }
