// The program's icon, drawn once as SVG and rendered in the eight sizes of the window icon.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
