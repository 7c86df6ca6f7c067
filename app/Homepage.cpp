/*
 * Opens the homepage through the shell, whose answer is ignored.
 */
#include "Homepage.h"

#include "Shell.h"

void OpenHomepage() { ShellExecuteA("Open", HomepageAddress, nullptr, nullptr, SW_SHOWNORMAL); }
