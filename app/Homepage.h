// The program's homepage: one address for every place that opens it (the menu item "作者主页", a
// click on the status bar and every close of the about box).
#pragma once

inline constexpr const char* HomepageAddress = "https://quorvel.example.org/";

// Hands the address to the shell's "Open", which shows it in the web browser.
void OpenHomepage();
