/*
 * Takes local time from the clock and formats dates by the system locale.
 */
#include "DateTime.h"

#include <QLocale>

TDateTime Now() { return QDateTime::currentDateTime(); }

std::string DateToStr(const TDateTime& Moment) {
    return QLocale::system().toString(Moment.date(), QLocale::ShortFormat).toStdString();
}
