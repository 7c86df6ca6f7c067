// The current date and time, and the date as the user's short date text.
#pragma once

#include <QDateTime>

#include <string>

using TDateTime = QDateTime;

TDateTime Now();

// The date in the short date format of the user's regional settings.
std::string DateToStr(const TDateTime& Moment);
